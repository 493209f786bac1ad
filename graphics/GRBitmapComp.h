// Bitmap pictures by name (the program's bitmaps, see GuiBitmap) and their
// descriptor.
//
// GRPixelGrid describes a picture: its name, its size and two layers of
// width x height values, row-major. The bitmap component uses the name and,
// once loaded, the size. The layers are made at the first set(); until then
// get() answers 0 from layer 0 and -1 from layer 1, and overlay() has
// nothing to do.
//
// GRBitmapComp shows the named bitmap with its top-left corner at (x, y).
// A name without a bitmap gives a 20 x 20 crossed box.
#pragma once

#include "BVStr.h"
#include "GRComp.h"
#include "GuiBitmap.h"

#include <memory>
#include <vector>

class GRPixelGrid {
public:
    GRPixelGrid(int width, int height);
    virtual ~GRPixelGrid();

    // Layer 0 or 1 at (x, y); -1 outside the grid or the layers.
    virtual int get(int x, int y, int layer) const;
    // Nothing outside the grid or the layers.
    virtual void set(int x, int y, int layer, int value);
    // Every value of layer 1 that is not -1 onto layer 0.
    virtual void overlay();
    virtual int getWidth() const;
    virtual int getHeight() const;

    // A new 10 x 10 grid of that name.
    static GRPixelGrid* byName(const char* name);

    const char* getName() const { return name_.getCValue(); }
    void setName(const char* name) { name_ = name; }
    // A new size drops the layers.
    void setSize(int width, int height);

private:
    bool inside(int x, int y, int layer) const;

    int width_;
    int height_;
    std::vector<int> layers_[2];
    BVStr name_;
};

class GRBitmapComp : public GRComp {
public:
    // Takes the descriptor and loads the bitmap of its name; the
    // descriptor's size becomes the bitmap's, 20 x 20 when none loads.
    GRBitmapComp(GRGroup* parent, int x, int y, GRPixelGrid* descriptor);
    ~GRBitmapComp() override;

    // A bitmap component is not copied: reported, null answered.
    GRComp* copyComp(GRGroup* newParent) override;
    GRComp* moveBy(int dx, int dy) override;
    // Only in mode 0: the bitmap copied into the box, onto the printing
    // context while one is set; without a bitmap, the box with its
    // diagonals in the context's present pen and brush.
    void draw(GuiDC* dc) override;
    int getLocalBBox(int& x1, int& y1, int& x2, int& y2) override;

    static GRBitmapComp* create(GRGroup* parent, int x, int y, const char* name);

    GRPixelGrid* getDescriptor() const { return descriptor_.get(); }
    bool hasBitmap() const { return bitmap_.isLoaded(); }

private:
    int x_;
    int y_;
    std::unique_ptr<GRPixelGrid> descriptor_;
    GuiBitmap bitmap_;
};
