// GRPoly: an open polyline or, once closed, a filled polygon of integer
// points. The point arrays start with room for max(n, 3) points and grow by
// a fixed step (a quarter of that room, at least 4) whenever they are full;
// they never shrink. A polygon is closed once and never reopened.
#pragma once

#include "GRComp.h"

#include <vector>

class GRPoly : public GRComp {
public:
    // A null style means the property "NORMAL". Room for more than 9999
    // points is reported ("Current limitation: 10000 points") and given.
    GRPoly(GRGroup* parent, int n, UIProp* style);

    int classId() const override;
    // A polygon made with room for the points it holds, the same points,
    // closed flag and style.
    GRComp* copyComp(GRGroup* newParent) override;
    GRComp* moveBy(int dx, int dy) override;
    GRComp* scale(int mult, int div) override;
    // Open: the count - 1 segments as lines; closed: the points filled by
    // the even-odd rule. Only in mode 0.
    void draw(GuiDC* dc) override;
    // The points' extent; no box without points.
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;
    // True when it holds points, whatever the mode.
    bool hasCoordinates() const override;

    // Answers the new number of points.
    virtual int addPoint(int x, int y);
    virtual void close();
    // "GRPoly:<name>(<count>)" and " x y" per point on standard output.
    virtual void printPoints();

    int count() const { return count_; }
    int capacity() const { return capacity_; }
    int growthStep() const { return growthStep_; }
    bool isClosed() const { return closed_ != 0; }
    int getX(int index) const { return xs_[index]; }
    int getY(int index) const { return ys_[index]; }

private:
    int growthStep_;
    int closed_ = 0;
    int count_ = 0;
    int capacity_;
    std::vector<int> xs_;
    std::vector<int> ys_;
};
