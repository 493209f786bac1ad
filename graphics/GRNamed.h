// Named groups, component pictures and framed groups.
//
// GRNamed: a group kept under a name in one program-wide register, defined
// once (by the layout files) and copied wherever it is used. It has no
// parent. The register never hands out a destroyed group: a named group
// leaves it when it goes.
//
// GRModel: the picture of one line component, bound to the component's
// record (a structure with the fields TYPEID and KOMPID), which it owns. It
// is made from a symbol group or a symbol file, can be dragged from the
// component palette onto the component list, and then picks the model of its
// type that suits the recommended size.
//
// GRFrameGroup: a group that fills the area behind its children with its
// style, a margin around them.
#pragma once

#include "BVHashList.h"
#include "BVStr.h"
#include "GRGroup.h"

class BVStruct;

class GRNamed : public GRGroup {
public:
    // A group without parent at (0, 0), entered in the register under the
    // name (a name registered already is reported as a duplicate key; the
    // first group stays the one found). A group without a name could never
    // be found and is not entered: its maker deletes it.
    explicit GRNamed(const BVStr& name);
    ~GRNamed() override;

    int classId() const override;
    const char* getName() const override;
    // A plain group at the same origin holding copies of the children; it is
    // not registered.
    GRComp* copyComp(GRGroup* newParent) override;

    // The named group, or null. With report, a missing name is written to
    // standard output with the list of known names, and reported (FATAL
    // "Not found").
    static GRNamed* lookup(const BVStr& name, int report);
    // A copy of the named group made in the parent; null (nothing made)
    // when the name is not registered.
    static GRComp* copyInto(GRGroup* parent, const BVStr& name);
    // The register, in order of creation.
    static const BVHashList<GRNamed>& getRegistry();

private:
    BVStr name_;
};

class GRModel : public GRGroup {
public:
    // The record (may be null) is owned by the model.
    GRModel(GRGroup* parent, int x, int y, BVStruct* record);
    ~GRModel() override;

    int classId() const override;
    // The record's name, else the full id.
    const char* getName() const override;
    // A model at the same origin with copies of the children; a record is
    // duplicated into the record's own parent structure under the copy's
    // full id, so two pictures never share one.
    GRComp* copyComp(GRGroup* newParent) override;
    BVStruct* getStruct() const override;
    // Dropped on the component list: takes the model of its type that suits
    // the recommended size (GLOBVAR.REC_SIZE) while that holds a size, else
    // the one that suits 20.
    void dropped() override;

    // Lets go of the record without destroying it: a model that shows a
    // record kept elsewhere (a listed component) gives it up before it goes.
    // Answers the record.
    BVStruct* releaseRecord();

    virtual void reservedC(int a);
    // KOMPID becomes the best model of the record's type for the size; no
    // change when there is none.
    virtual void resize(double size);

    // A model in the parent at the origin of the source's enclosing groups,
    // holding copies of the source's children. With fromFile, the layout file
    // "SYMETRIC$" + the record's TYPEID is read, normalised and fitted to
    // 40 x 40 and stands in for the source when it gives anything. A null
    // source is reported (FATAL "Null source") and gives null.
    static GRModel* createModel(GRGroup* parent, GRGroup* source, BVStruct* record, int fromFile);

    // While one exists, createModel reads each type's layout file once and
    // makes the later models of that type from what it read: a rebuild of a
    // list of many components of few types reads few files.
    class FileScope {
    public:
        FileScope();
        ~FileScope();
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;
    };

private:
    BVStruct* record_;
};

class GRFrameGroup : public GRGroup {
public:
    // A null style means "NORMAL". Margin 4; the word is kept for the caller.
    GRFrameGroup(GRGroup* parent, int x, int y, UIProp* style, int word);

    // A frame group of the same origin, style, margin and word holding
    // copies of the children.
    GRComp* copyComp(GRGroup* newParent) override;
    // The children's box widened by the margin to the left and top and by
    // twice the margin to the right and bottom.
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;
    // In mode 0 the box filled in the style, then the children.
    void draw(GuiDC* dc) override;

    virtual void setMargin(int margin);
    virtual void setExtraWord(int word);

    int getMargin() const { return margin_; }
    int getExtraWord() const { return extraWord_; }

private:
    int extraWord_;
    int margin_ = 4;
};
