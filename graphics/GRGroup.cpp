/*
 * Keeps the ordered children of a component tree and passes operations down to them. Children's
 * coordinates are relative to the group's origin, so moving a group changes two numbers, while
 * scaling and normalising must visit the children. Insertion and removal go through insertComp()
 * and removeAt(), which keep the list, the child's parent pointer and the canvas bindings in step.
 * Copying a tree shares one record among the nested calls, so that tags can be completed once all
 * the copies exist.
 */
#include "GRGroup.h"

#include "GRBindingHooks.h"
#include "GRTag.h"

#include <unordered_map>
#include <vector>

namespace {

int scaled(int value, int mult, int div)
{
    // The product is formed in 64 bits so that it cannot overflow before the division, which drops
    // the fraction towards zero: 7 * 1 / 2 gives 3, and -7 gives -3.
    return static_cast<int>(static_cast<long long>(value) * mult / div);
}

}  // namespace

GRGroup::GRGroup(GRGroup* parent, int x, int y) : GRComp(parent), originX_(x), originY_(y) {}

GRGroup::~GRGroup()
{
    deleteAll();
}

int GRGroup::classId() const
{
    return GR_GROUP;
}

GRComp* GRGroup::copyComp(GRGroup* newParent)
{
    return copyChildrenInto(new GRGroup(newParent, originX_, originY_));
}

namespace {

// The copy of a tree under way: what each component was copied to, and the
// tags met, which take the copies of their members once the tree is copied.
struct TreeCopy {
    std::unordered_map<const GRComp*, GRComp*> copies;
    std::vector<GRTag*> tags;
};

// Not null only while a copy is under way; nested copyChildren() calls find the outermost call's
// record through it.
TreeCopy* treeCopy = nullptr;

}  // namespace

void GRGroup::copyChildren(const GRGroup* source, GRGroup* into)
{
    TreeCopy whole;
    const bool outermost = treeCopy == nullptr;
    if (outermost) treeCopy = &whole;
    for (int i = 0; i < source->count(); ++i) {
        GRComp* child = source->getComp(i);
        if (child->classId() == GR_TAG) {
            // The tag's members may not have been copied yet, so it waits in the list until the
            // tree is done.
            treeCopy->tags.push_back(static_cast<GRTag*>(child));
        } else if (GRComp* copy = child->copyComp(into)) {
            treeCopy->copies[child] = copy;
        }
    }
    if (!outermost) return;
    // The record is a local of this call, so the pointer must be cleared before it goes; otherwise
    // the next copy would use a dead object.
    treeCopy = nullptr;
    for (GRTag* tag : whole.tags) {
        // The count is taken before adding, so the loop covers the original members and not the
        // copies that join.
        const int members = tag->count();
        for (int m = 0; m < members; ++m) {
            const auto found = whole.copies.find(tag->getComp(m));
            // A member outside the copied tree has no entry and is passed over.
            if (found != whole.copies.end()) tag->addComp(found->second);
        }
    }
}

GRComp* GRGroup::copyChildrenInto(GRGroup* copy)
{
    copyChildren(this, copy);
    return copy;
}

GRComp* GRGroup::setState(int state)
{
    GRComp::setState(state);
    for (int i = 0; i < count(); ++i) getComp(i)->setState(state);
    return this;
}

GRComp* GRGroup::setFashion(int fashion)
{
    GRComp::setFashion(fashion);
    for (int i = 0; i < count(); ++i) getComp(i)->setFashion(fashion);
    return this;
}

GRComp* GRGroup::replaceStyle(UIProp* oldProp, UIProp* newProp)
{
    GRComp::replaceStyle(oldProp, newProp);
    for (int i = 0; i < count(); ++i) getComp(i)->replaceStyle(oldProp, newProp);
    return this;
}

GRComp* GRGroup::moveBy(int dx, int dy)
{
    originX_ += dx;
    originY_ += dy;
    return this;
}

GRComp* GRGroup::moveTo(int x, int y)
{
    originX_ = x;
    originY_ = y;
    return this;
}

GRComp* GRGroup::scale(int mult, int div)
{
    if (div == 0) return this;
    originX_ = scaled(originX_, mult, div);
    originY_ = scaled(originY_, mult, div);
    for (int i = 0; i < count(); ++i) getComp(i)->scale(mult, div);
    return this;
}

int GRGroup::normalise()
{
    int x1, y1, x2, y2;
    if (getLocalBBox(x1, y1, x2, y2)) {
        // A local box starting at (30, 10) moves each child by (-30, -10). The group's origin
        // stays, so the picture shifts in its parent as well.
        for (int i = 0; i < count(); ++i) getComp(i)->moveBy(-x1, -y1);
    }
    return 0;
}

int GRGroup::getInnerBBox(int& x1, int& y1, int& x2, int& y2)
{
    if (count() == 0) return 0;
    GRBoxUnion box;
    // A first child without a box leaves the out-values alone, so the union keeps its starting
    // values and the other children decide.
    const bool first = getComp(0)->getInnerBBox(box.x1, box.y1, box.x2, box.y2) != 0;
    const bool others = widenByChildren(box, 1);
    // Without any box among the children there is nothing to answer.
    if (!first && !others) return 0;
    box.writeTo(x1, y1, x2, y2);
    return 1;
}

int GRGroup::getOrigin(int& x, int& y) const
{
    x = originX_;
    y = originY_;
    return 1;
}

int GRGroup::layout()
{
    int moved = 0;
    for (int i = 0; i < count(); ++i) {
        if (getComp(i)->layout()) moved = 1;
    }
    markLaidOut();
    return moved;
}

void GRGroup::draw(GuiDC* dc)
{
    // Comes before the null check, so drawing with no context still brings the layout up to date.
    layoutIfNeeded();
    if (!dc) return;
    for (int i = 0; i < count(); ++i) getComp(i)->draw(dc);
}

int GRGroup::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    GRBoxUnion box;
    if (!widenByChildren(box, 0)) return 0;
    box.writeTo(x1, y1, x2, y2);
    return 1;
}

bool GRGroup::widenByChildren(GRBoxUnion& box, int from)
{
    bool found = false;
    for (int i = from; i < count(); ++i) {
        int cx1, cy1, cx2, cy2;
        if (!getComp(i)->getBBox(cx1, cy1, cx2, cy2)) continue;
        box.add(cx1, cy1, cx2, cy2);
        found = true;
    }
    return found;
}

int GRGroup::getLocalBBoxWithMargin(int margin, int& x1, int& y1, int& x2, int& y2)
{
    int a, b, c, d;
    // The qualified call bypasses overrides, so a subclass can build its own getLocalBBox() on
    // this method without endless recursion.
    if (!GRGroup::getLocalBBox(a, b, c, d)) return 0;
    x1 = a - margin;
    y1 = b - margin;
    x2 = c + 2 * margin;
    y2 = d + 2 * margin;
    return 1;
}

int GRGroup::getBBox(int& x1, int& y1, int& x2, int& y2)
{
    int a, b, c, d;
    if (!getLocalBBox(a, b, c, d)) return 0;
    x1 = a + originX_;
    y1 = b + originY_;
    x2 = c + originX_;
    y2 = d + originY_;
    return 1;
}

bool GRGroup::hasCoordinates() const
{
    for (int i = 0; i < count(); ++i) {
        if (getComp(i)->hasCoordinates()) return true;
    }
    // An empty group ends here too, so a GRFlow gives it no place on the line.
    return false;
}

void GRGroup::debugPrint(std::FILE* file, int indent)
{
    if (!file) return;
    GRComp::debugPrint(file, indent);
    std::fprintf(file, ", size=%d, x=%d, y=%d\n", count(), originX_, originY_);
    for (int i = 0; i < count(); ++i) {
        getComp(i)->debugPrint(file, indent + 1);
        std::fprintf(file, "...(%d)\n", i);
    }
}

// --- children -------------------------------------------------------------------

int GRGroup::count() const
{
    return children_.count();
}

GRComp* GRGroup::insertComp(GRComp* comp, int index)
{
    if (!comp) return nullptr;
    // Removal comes before the clamping because it may shorten this very list. With children A, B,
    // C, adding A again asks for index 3, finds two children left and inserts at 2, the end.
    if (GRGroup* old = comp->getParent()) old->removeComp(comp);
    comp->parent_ = this;
    if (index < 0) index = 0;
    if (index > count()) index = count();
    children_.insertAt(comp, index);
    grBindingHooks()->attachToCanvas(comp);
    return comp;
}

GRComp* GRGroup::addComp(GRComp* comp)
{
    return insertComp(comp, count());
}

GRComp* GRGroup::removeAt(int index)
{
    GRComp* comp = children_.removeAt(index);
    // The parent pointer is still set during this call, so the hook can tell which group the child
    // is leaving.
    grBindingHooks()->detachFromCanvas(comp);
    comp->parent_ = nullptr;
    return comp;
}

void GRGroup::removeComp(GRComp* comp)
{
    const int index = children_.indexOf(comp);
    if (index >= 0) removeAt(index);
}

void GRGroup::replaceComp(GRComp* oldComp, GRComp* newComp)
{
    if (!oldComp || !newComp) return;
    const int index = children_.indexOf(oldComp);
    if (index < 0) return;
    removeAt(index);
    insertComp(newComp, index);
}

void GRGroup::removeAll()
{
    // Going from the end keeps the remaining indexes valid as the list shrinks.
    for (int i = count() - 1; i >= 0; --i) removeAt(i);
}

void GRGroup::deleteAll()
{
    // removeAt() has cleared the child's parent by the time it is deleted, so its destructor has
    // no group left to leave.
    for (int i = count() - 1; i >= 0; --i) delete removeAt(i);
}

GRComp* GRGroup::getComp(int index) const
{
    return children_.getAt(index);
}

GRComp* GRGroup::getFirst() const
{
    return children_.first();
}
