/*
 * Groups components under a name and forwards state, fashion, style and feedback calls to them.
 * Tags enter a shared registry when constructed and leave it when destroyed, and the static
 * functions find them there by name. Each entry in the member list is matched by one count in the
 * component's tagged_ field, so a change to the list must change the count too. forgetMember
 * relies on that count to know when a dying component has left its last tag.
 */
#include "GRTag.h"

#include "GRGroup.h"

#include <initializer_list>

namespace {

// Kept to the end of the program; it refers to the tags and owns none.
BVHashList<GRTag>& registry()
{
    // Never deleted, so that a tag destroyed during program exit can still take itself out of the
    // list.
    static BVHashList<GRTag>* tags = new BVHashList<GRTag>;
    return *tags;
}

}  // namespace

GRTag::GRTag(const BVStr& name, GRComp* first)
    : GRComp(first ? first->getParent() : nullptr), name_(name)
{
    if (first) addComp(first);
    if (registry().find(name_)) {
        fatal("GRTag", "Name %s already defined, use the add method instead!", name_.getCValue());
    }
    registry().add(this, name_);
}

GRTag::~GRTag()
{
    registry().removeElement(this, name_);
    // Lowered once per entry, so a component listed twice loses two counts. The components
    // themselves stay alive.
    for (int i = 0; i < members_.count(); ++i) members_.getAt(i)->tagged_ -= 1;
}

int GRTag::classId() const
{
    return GR_TAG;
}

const char* GRTag::getName() const
{
    return name_.getCValue();
}

GRComp* GRTag::copyComp(GRGroup*)
{
    fatal("copyComp", "not implemented for this class");
    return nullptr;
}

GRComp* GRTag::setState(int state)
{
    GRComp::setState(state);
    for (int i = 0; i < count(); ++i) getComp(i)->setState(state);
    return this;
}

GRComp* GRTag::setFashion(int fashion)
{
    GRComp::setFashion(fashion);
    for (int i = 0; i < count(); ++i) getComp(i)->setFashion(fashion);
    return this;
}

GRComp* GRTag::replaceStyle(UIProp* oldProp, UIProp* newProp)
{
    GRComp::replaceStyle(oldProp, newProp);
    for (int i = 0; i < count(); ++i) getComp(i)->replaceStyle(oldProp, newProp);
    return this;
}

void GRTag::draw(GuiDC*) {}

void GRTag::drawFeedback(GuiDC* dc)
{
    for (int i = 0; i < count(); ++i) getComp(i)->drawFeedback(dc);
}

int GRTag::intersects(int x1, int y1, int x2, int y2)
{
    for (int i = 0; i < count(); ++i) {
        if (getComp(i)->intersects(x1, y1, x2, y2)) return 1;
    }
    return 0;
}

int GRTag::getLocalBBox(int&, int&, int&, int&)
{
    return 0;
}

int GRTag::getBBox(int&, int&, int&, int&)
{
    return 0;
}

int GRTag::getAbsBBox(int& x1, int& y1, int& x2, int& y2)
{
    GRBoxUnion box;
    for (int i = 0; i < count(); ++i) {
        int a, b, c, d;
        // The four values are read only after a nonzero answer, so a member without a box cannot
        // bring unset numbers into the union.
        if (getComp(i)->getAbsBBox(a, b, c, d)) box.add(a, b, c, d);
    }
    if (!box.any) return 0;
    box.writeTo(x1, y1, x2, y2);
    return 1;
}

bool GRTag::hasCoordinates() const
{
    return false;
}

int GRTag::count() const
{
    return members_.count();
}

void GRTag::removeComp(GRComp* comp)
{
    const int index = members_.indexOf(comp);
    if (index >= 0) removeAt(index);
}

void GRTag::removeAt(int index)
{
    members_.removeAt(index)->tagged_ -= 1;
}

void GRTag::addComp(GRComp* comp)
{
    if (!comp) return;
    members_.append(comp);
    comp->tagged_ += 1;
}

GRComp* GRTag::getComp(int index) const
{
    return members_.getAt(index);
}

GRTag* GRTag::add(const BVStr& name, GRComp* c1, GRComp* c2, GRComp* c3, GRComp* c4,
                  GRComp* c5, GRComp* c6, GRComp* c7, GRComp* c8, GRComp* c9)
{
    if (!c1) return nullptr;
    GRTag* tag = lookup(name);
    // An existing tag is extended, not constructed again, since the constructor reports a name
    // already in use.
    if (tag) {
        tag->addComp(c1);
    } else {
        tag = new GRTag(name, c1);
    }
    for (GRComp* c : {c2, c3, c4, c5, c6, c7, c8, c9}) {
        if (c) tag->addComp(c);
    }
    return tag;
}

GRTag* GRTag::lookup(const BVStr& name)
{
    return registry().find(name);
}

GRTag* GRTag::setStateByName(const BVStr& name, int state)
{
    GRTag* tag = lookup(name);
    if (tag) tag->setState(state);
    return tag;
}

GRTag* GRTag::setFashionByName(const BVStr& name, int fashion)
{
    GRTag* tag = lookup(name);
    if (tag) tag->setFashion(fashion);
    return tag;
}

GRTag* GRTag::setModeByName(const BVStr& name, int mode)
{
    GRTag* tag = lookup(name);
    if (!tag) return nullptr;
    for (int i = 0; i < tag->count(); ++i) tag->getComp(i)->setMode(mode);
    return tag;
}

const BVHashList<GRTag>& GRTag::getRegistry()
{
    return registry();
}

void GRTag::forgetMember(GRComp* comp)
{
    BVHashList<GRTag>& tags = registry();
    // An untagged component skips the registry altogether, and the search ends once the last entry
    // is gone.
    for (int i = 0; i < tags.count() && comp->tagged_ > 0; ++i) {
        GRTag* tag = tags.getAt(i);
        // Backwards, because a removal shifts the later entries down. With members c, d, c and a
        // count of 2, index 2 goes first, then index 0, leaving d and a count of 0.
        for (int j = tag->members_.count() - 1; j >= 0; --j) {
            if (tag->members_.getAt(j) == comp) tag->removeAt(j);
        }
    }
}
