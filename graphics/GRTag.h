// GRTag: one name for a set of components that may lie anywhere in the
// component tree, so that code can switch them together: enable, disable or
// select them, highlight them, hide or show them, swap their style, or make
// the whole set one click target. The layout-file reader tags every element
// a layout file names; page builders tag the parts of drawn lines.
//
// A tag is a component of the group of its first member. It draws nothing
// and takes no part in layout (it has no coordinates); it passes state,
// fashion and style changes on to its members (itself first) and answers
// for their common box in canvas coordinates. It has no box of its own in
// its group: its members may lie in other groups with other origins, so
// their union would be meaningless there and would widen the group.
//
// All tags are kept by name in one registry for the program's run. The
// registry never hands out a destroyed tag: a tag leaves it when it goes.
// A component that is destroyed leaves every tag it is a member of.
#pragma once

#include "BVHashList.h"
#include "BVList.h"
#include "BVStr.h"
#include "GRComp.h"

class GRTag : public GRComp {
public:
    // A tag of that name in the group of the first member, with that one
    // member, entered in the registry. A name already registered is reported
    // (FATAL) and entered all the same; use add() instead.
    GRTag(const BVStr& name, GRComp* first);
    ~GRTag() override;

    int classId() const override;
    const char* getName() const override;
    // A tag is not copied on its own: a copy of the group that holds it
    // adds the copies of its members to it (GRGroup::copyChildren). Asked
    // directly: reported (FATAL "not implemented for this class"), null.
    GRComp* copyComp(GRGroup* newParent) override;
    GRComp* setState(int state) override;
    GRComp* setFashion(int fashion) override;
    GRComp* replaceStyle(UIProp* oldProp, UIProp* newProp) override;
    // Nothing: the members are drawn by their own groups.
    void draw(GuiDC* dc) override;
    // Each member's feedback, in member order.
    void drawFeedback(GuiDC* dc) override;
    // 1 when a member meets the rectangle.
    int intersects(int x1, int y1, int x2, int y2) override;
    // None: the tag has no box in its group.
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;
    int getBBox(int& x1, int& y1, int& x2, int& y2) override;
    // The union of the members' absolute boxes; 0 (outputs untouched) when
    // no member has a box.
    int getAbsBBox(int& x1, int& y1, int& x2, int& y2) override;
    bool hasCoordinates() const override;

    virtual int count() const;
    // Removes the first occurrence; nothing when absent.
    virtual void removeComp(GRComp* comp);
    // 0 <= index < count().
    virtual void removeAt(int index);
    // Appends, duplicates included.
    virtual void addComp(GRComp* comp);
    // 0 <= index < count().
    virtual GRComp* getComp(int index) const;

    // Appends c1 (required) to the tag of that name, or makes the tag with
    // it, then appends each of c2 .. c9 that is not null. Answers the tag;
    // null only for a null c1.
    static GRTag* add(const BVStr& name, GRComp* c1, GRComp* c2 = nullptr, GRComp* c3 = nullptr,
                      GRComp* c4 = nullptr, GRComp* c5 = nullptr, GRComp* c6 = nullptr,
                      GRComp* c7 = nullptr, GRComp* c8 = nullptr, GRComp* c9 = nullptr);
    // The tag of that name or null, without a message.
    static GRTag* lookup(const BVStr& name);
    // The tag's own state and every member's; null (nothing done) when no
    // tag has that name.
    static GRTag* setStateByName(const BVStr& name, int state);
    static GRTag* setFashionByName(const BVStr& name, int fashion);
    // Every member's mode; the tag's own mode stays.
    static GRTag* setModeByName(const BVStr& name, int mode);

    // The registry, by name, in order of creation.
    static const BVHashList<GRTag>& getRegistry();
    // Takes a component that is being destroyed out of every tag.
    static void forgetMember(GRComp* comp);

private:
    BVStr name_;
    BVList<GRComp*> members_;
};
