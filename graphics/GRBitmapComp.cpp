/*
 * Shows a picture found by name and keeps a small two-layer value grid that describes it. The grid
 * supplies the name to load, then receives the size of the loaded bitmap, and from then on the
 * component's box is computed from the grid and not from the bitmap. Drawing therefore works the
 * same with or without a picture, as the grid has a size in both cases.
 */
#include "GRBitmapComp.h"

#include "GuiDC.h"

// --- pixel grid ------------------------------------------------------------------------

GRPixelGrid::GRPixelGrid(int width, int height)
    : width_(width), height_(height), name_("***NotSet***")
{
}

GRPixelGrid::~GRPixelGrid() = default;

bool GRPixelGrid::inside(int x, int y, int layer) const
{
    return layer >= 0 && layer < 2 && x >= 0 && y >= 0 && x < width_ && y < height_;
}

int GRPixelGrid::get(int x, int y, int layer) const
{
    if (!inside(x, y, layer)) return -1;
    const std::vector<int>& l = layers_[layer];
    if (l.empty()) return layer == 0 ? 0 : -1;
    // Row-major index: in a grid 10 wide, (3, 2) is entry 2 * 10 + 3 = 23.
    return l[static_cast<std::size_t>(y) * width_ + x];
}

void GRPixelGrid::set(int x, int y, int layer, int value)
{
    if (!inside(x, y, layer)) return;
    // Both layers are filled together, so testing layer 0 is enough here and in overlay(). The
    // fill values 0 and -1 are what get() answered before, so making the layers changes no
    // reading.
    if (layers_[0].empty()) {
        const std::size_t n = static_cast<std::size_t>(width_) * height_;
        layers_[0].assign(n, 0);
        layers_[1].assign(n, -1);
    }
    layers_[layer][static_cast<std::size_t>(y) * width_ + x] = value;
}

void GRPixelGrid::overlay()
{
    if (layers_[0].empty()) return;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            if (layers_[1][i] != -1) layers_[0][i] = layers_[1][i];
        }
    }
}

int GRPixelGrid::getWidth() const
{
    return width_;
}

int GRPixelGrid::getHeight() const
{
    return height_;
}

void GRPixelGrid::setSize(int width, int height)
{
    width_ = width;
    height_ = height;
    // Entries are indexed by the old width and would land on other cells under a new one; empty
    // layers make the next set() allocate for the new size.
    layers_[0].clear();
    layers_[1].clear();
}

GRPixelGrid* GRPixelGrid::byName(const char* name)
{
    GRPixelGrid* grid = new GRPixelGrid(10, 10);
    grid->setName(name);
    return grid;
}

// --- bitmap component ---------------------------------------------------------------------

GRBitmapComp::GRBitmapComp(GRGroup* parent, int x, int y, GRPixelGrid* descriptor)
    : GRComp(parent), x_(x), y_(y), descriptor_(descriptor)
{
    // The base constructor has already added the component to its parent. Without a descriptor it
    // has no box, so draw() shows nothing.
    if (!descriptor_) return;
    if (bitmap_.load(descriptor_->getName())) {
        descriptor_->setSize(bitmap_.width(), bitmap_.height());
    } else {
        descriptor_->setSize(20, 20);
    }
}

GRBitmapComp::~GRBitmapComp() = default;

GRBitmapComp* GRBitmapComp::create(GRGroup* parent, int x, int y, const char* name)
{
    GRPixelGrid* descriptor = GRPixelGrid::byName(name);
    if (!descriptor) return nullptr;
    return new GRBitmapComp(parent, x, y, descriptor);
}

GRComp* GRBitmapComp::copyComp(GRGroup*)
{
    fatal("copyComp", "Not implemented for this class");
    return nullptr;
}

GRComp* GRBitmapComp::moveBy(int dx, int dy)
{
    x_ += dx;
    y_ += dy;
    return this;
}

int GRBitmapComp::getLocalBBox(int& x1, int& y1, int& x2, int& y2)
{
    if (!descriptor_) return 0;
    x1 = x_;
    y1 = y_;
    // The far edges are position plus size: a 20 x 20 box at (5, 7) answers (5, 7, 25, 27).
    x2 = x_ + descriptor_->getWidth();
    y2 = y_ + descriptor_->getHeight();
    return 1;
}

void GRBitmapComp::draw(GuiDC* dc)
{
    if (!dc || getMode() != 0) return;
    int ax1, ay1, ax2, ay2;
    if (!getAbsBBox(ax1, ay1, ax2, ay2)) return;
    if (!bitmap_.isLoaded()) {
        // The box first, so that a filling brush cannot hide the cross.
        dc->drawRectangle(ax1, ay1, ax2 - ax1, ay2 - ay1);
        dc->drawLine(ax1, ay1, ax2, ay2);
        dc->drawLine(ax1, ay2, ax2, ay1);
        return;
    }
    GuiDC* target = getPrinterDC() ? getPrinterDC() : dc;
    target->drawBitmap(bitmap_, ax1, ay1, ax2 - ax1, ay2 - ay1);
}
