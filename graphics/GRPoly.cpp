/*
 * Stores a chain of points in two parallel arrays and draws it as separate segments or as one
 * filled shape. The arrays are sized to the capacity, not to the number of points, so the loops
 * stop at count_. Drawing adds the enclosing groups' origin to points that are stored relative to
 * it.
 */
#include "GRPoly.h"

#include "GRDrawBuffers.h"
#include "GuiDC.h"
#include "UIProp.h"

#include <cstdio>

GRPoly::GRPoly(GRGroup* parent, int n, UIProp* style) : GRComp(parent)
{
    capacity_ = n < 3 ? 3 : n;
    // Room for 10 points gives a step of 4, as 10 / 4 is only 2; room for 40 gives 10.
    growthStep_ = capacity_ / 4 < 4 ? 4 : capacity_ / 4;
    if (capacity_ > 9999) fatal("GRPoly", "Current limitation: 10000 points");
    xs_.resize(static_cast<std::size_t>(capacity_));
    ys_.resize(static_cast<std::size_t>(capacity_));
    setStyle(style ? style : UIProp::getNormal());
}

int GRPoly::classId() const
{
    return GR_POLY;
}

GRComp* GRPoly::copyComp(GRGroup* newParent)
{
    GRPoly* copy = new GRPoly(newParent, count_, getStyle());
    for (int i = 0; i < count_; ++i) copy->addPoint(xs_[i], ys_[i]);
    copy->closed_ = closed_;
    return copy;
}

int GRPoly::addPoint(int x, int y)
{
    // Both arrays grow together, keeping one index valid for x and y. Made for 3 points, the
    // fourth raises the room to 7.
    if (count_ >= capacity_) {
        capacity_ += growthStep_;
        xs_.resize(static_cast<std::size_t>(capacity_));
        ys_.resize(static_cast<std::size_t>(capacity_));
    }
    xs_[count_] = x;
    ys_[count_] = y;
    return ++count_;
}

void GRPoly::close()
{
    closed_ = 1;
}

GRComp* GRPoly::moveBy(int dx, int dy)
{
    for (int i = 0; i < count_; ++i) {
        xs_[i] += dx;
        ys_[i] += dy;
    }
    return this;
}

GRComp* GRPoly::scale(int mult, int div)
{
    if (div == 0) return this;
    for (int i = 0; i < count_; ++i) {
        // Multiplied as long long so that the product does not overflow int before the division.
        // The division drops the fraction, so 7 scaled by 1/2 gives 3, and scaling back by 2 gives
        // 6.
        xs_[i] = static_cast<int>(static_cast<long long>(xs_[i]) * mult / div);
        ys_[i] = static_cast<int>(static_cast<long long>(ys_[i]) * mult / div);
    }
    return this;
}

int GRPoly::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    // The four results stay untouched here, so callers must check the answer before using them.
    if (count_ == 0) return 0;
    int a = xs_[0], b = ys_[0], c = xs_[0], d = ys_[0];
    for (int i = 1; i < count_; ++i) {
        if (xs_[i] < a) a = xs_[i];
        if (xs_[i] > c) c = xs_[i];
        if (ys_[i] < b) b = ys_[i];
        if (ys_[i] > d) d = ys_[i];
    }
    x1 = a;
    y1 = b;
    x2 = c;
    y2 = d;
    return 1;
}

bool GRPoly::hasCoordinates() const
{
    return count_ > 0;
}

void GRPoly::draw(GuiDC* dc)
{
    if (!dc || getMode() != 0) return;
    applyStyle(dc);
    int ox, oy;
    getParentsOrigin(ox, oy);
    if (closed_) {
        if (count_ > 0) {
            GuiPoint* p = grPointBuffer(count_ + 1);
            for (int i = 0; i < count_; ++i) p[i] = {xs_[i] + ox, ys_[i] + oy};
            // Repeats the first point to close the outline, which is why the buffer is asked for
            // one more than count_.
            p[count_] = p[0];
            dc->drawPolygon(p, count_ + 1, GUI_FILL_EVEN_ODD);
        }
    } else if (count_ > 1) {
        GuiLine* l = grLineBuffer(count_ - 1);
        for (int i = 0; i + 1 < count_; ++i) {
            l[i] = {xs_[i] + ox, ys_[i] + oy, xs_[i + 1] + ox, ys_[i + 1] + oy};
        }
        dc->drawLines(l, count_ - 1);
    }
    restoreStyle(dc);
}

void GRPoly::printPoints()
{
    std::printf("GRPoly:%s(%d)", getName(), count_);
    for (int i = 0; i < count_; ++i) std::printf(" %d %d", xs_[i], ys_[i]);
    std::printf("\n");
    std::fflush(stdout);
}
