// GRGroup: the inner node of every component tree, an ordered list of
// children with an origin (where the group's own coordinates start in its
// parent's). It owns its children and deletes them, last to first, when it
// goes; a removed child is handed back without parent and is not deleted.
// Children are drawn in list order, so a later child covers an earlier one.
// Moves, scales and changes of state, fashion and style pass down the tree;
// the group's box is the union of its children's boxes.
//
// Children coming and going tell the canvas bindings (GRBindingHooks).
#pragma once

#include "BVList.h"
#include "GRComp.h"

class GRGroup : public GRComp {
public:
    GRGroup(GRGroup* parent, int x, int y);
    ~GRGroup() override;

    int classId() const override;
    // A new group at the same origin holding copies of the children; its own
    // style and words are the defaults.
    GRComp* copyComp(GRGroup* newParent) override;
    GRComp* setState(int state) override;
    GRComp* setFashion(int fashion) override;
    GRComp* replaceStyle(UIProp* oldProp, UIProp* newProp) override;
    GRComp* moveBy(int dx, int dy) override;
    // Sets the origin (not the box's corner).
    GRComp* moveTo(int x, int y) override;
    GRComp* scale(int mult, int div) override;
    // Moves the children so that the local box starts at (0, 0).
    int normalise() override;
    // The first child's inner box widened by the further children's boxes.
    int getInnerBBox(int& x1, int& y1, int& x2, int& y2) override;
    int getOrigin(int& x, int& y) const override;
    // Lays out every child, flagged or not; 1 when one of them moved.
    int layout() override;
    // Lays the group out when flagged, then draws every child, whatever the
    // group's own mode.
    void draw(GuiDC* dc) override;
    // The union of the children's boxes in the group's coordinates.
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;
    int getBBox(int& x1, int& y1, int& x2, int& y2) override;
    // True when some child has coordinates.
    bool hasCoordinates() const override;
    void debugPrint(std::FILE* file, int indent) override;

    virtual int count() const;
    // Takes the component out of its present group first, clamps the index
    // to 0..count() and inserts it there. Answers the component.
    virtual GRComp* insertComp(GRComp* comp, int index);
    virtual GRComp* addComp(GRComp* comp);
    // 0 <= index < count(); answers the child, now without parent.
    virtual GRComp* removeAt(int index);
    // Nothing when the component is not a child.
    virtual void removeComp(GRComp* comp);
    // The new component takes the old one's place; the old one is handed
    // back to no one and not deleted.
    virtual void replaceComp(GRComp* oldComp, GRComp* newComp);
    virtual void removeAll();
    virtual void deleteAll();
    // 0 <= index < count().
    virtual GRComp* getComp(int index) const;
    virtual GRComp* getFirst() const;

    // Copies of the source's children, in order, made in the target group.
    // A tag among them is not copied itself: when the whole copy is made,
    // the copies of its members join it, so that a name given to a piece
    // of a template names that piece in every copy of the template too.
    static void copyChildren(const GRGroup* source, GRGroup* into);

protected:
    // Copies of every child, in order, made in the copy of this group (a
    // group of the same class at the same origin); answers the copy.
    GRComp* copyChildrenInto(GRGroup* copy);
    // The group's own box widened by the margin to the left and top and by
    // twice the margin to the right and bottom; 0 without children's boxes.
    int getLocalBBoxWithMargin(int margin, int& x1, int& y1, int& x2, int& y2);

private:
    // Widens the box by the boxes in parent coordinates of the children from
    // that index on; true when one of them had a box.
    bool widenByChildren(GRBoxUnion& box, int from);

    BVList<GRComp*> children_;
    int originX_;
    int originY_;
};
