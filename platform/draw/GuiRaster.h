// Direct pixel work for the pixel-exact contexts.
//
// Cairo's fixed cost per fill or stroke (path set-up, scan conversion,
// compositor choice) outweighs the few hundred pixels a component's shape
// covers. So an opaque, pixel-aligned area is written straight into the image
// memory, and a shape whose pixels cairo decides (a polygon's fill, an
// ellipse, a rounded rectangle, a stroked outline) is rasterised by cairo once,
// on a small scratch image, into rows of covered pixels that are then copied
// wherever the same shape is drawn again. Cairo's pixel-exact rasterisation
// of a path moved by whole pixels covers the same pixels moved by as much, so
// the copies are the pixels cairo would draw there.
#pragma once

#include "GuiStyle.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// An RGB image surface written directly. Areas are half-open device boxes,
// cut to the image.
class GuiPixelTarget {
public:
    // Null when the surface cannot be written directly (not an image, not
    // 32-bit RGB, offset or scaled device space).
    static std::unique_ptr<GuiPixelTarget> forSurface(cairo_surface_t* surface);

    int width() const { return width_; }
    int height() const { return height_; }

    // Whether the surface still holds its pixels.
    bool live() const;

    // Brackets direct writes: cairo's own state of the surface is settled
    // before them and told about them after.
    void begin();
    void end();

    void fillRect(long long x0, long long y0, long long x1, long long y1, const GuiColor& c);

private:
    friend class GuiSpans;
    cairo_surface_t* surface_ = nullptr;  // the context holds a reference
    std::uint32_t* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int strideWords_ = 0;
    std::uint32_t* row(int y) const { return data_ + static_cast<std::ptrdiff_t>(y) * strideWords_; }
};

// The pixels of a shape as runs on rows, relative to the shape's origin.
class GuiSpans {
public:
    struct Run {
        int y;
        int x0;  // first pixel
        int x1;  // one past the last
    };

    // False when the shape reached the scratch image's margin: then it is
    // drawn by cairo on the target itself.
    bool usable() const { return usable_; }
    // Whether all pixels land on the target with the origin at (ox, oy).
    bool fitsAt(const GuiPixelTarget& t, long long ox, long long oy) const;
    void paint(GuiPixelTarget& t, int ox, int oy, const GuiColor& c) const;

private:
    friend class GuiSpanCache;
    std::vector<Run> runs_;
    bool usable_ = true;
    bool rasterised_ = false;
    int minX_ = 0, minY_ = 0, maxX_ = -1, maxY_ = -1;  // inclusive extent of the runs
};

// Spans of shapes by a key that describes the shape apart from its position
// (one per thread; the drawing contexts of a thread share it).
class GuiSpanCache {
public:
    // Builds and fills or strokes a path on the scratch context, with the
    // shape's origin at (ox, oy) there, in the white that is set (the scratch
    // image is black where nothing is drawn).
    using Painter = std::function<void(cairo_t* cr, int ox, int oy)>;

    static GuiSpanCache& forThisThread();

    // Forgets every shape once too many are kept. Call it before the look-ups
    // of one drawing: the spans found stay valid until it is called again.
    void trim();

    // The key of the next look-up, empty, for the caller to fill.
    std::vector<int>& newKey()
    {
        key_.clear();
        return key_;
    }

    // Spans of the shape under the key, rasterised by `paint` the second time
    // the shape is asked for. The shape is expected within w x h pixels from
    // its origin, `margin` pixels around it are watched. Null the first time
    // and when the shape is too large to keep: the caller draws it by cairo.
    const GuiSpans* find(int w, int h, int margin, const Painter& paint);

    GuiSpanCache();
    ~GuiSpanCache();
    GuiSpanCache(const GuiSpanCache&) = delete;
    GuiSpanCache& operator=(const GuiSpanCache&) = delete;

private:
    struct KeyHash {
        std::size_t operator()(const std::vector<int>& k) const;
    };
    void rasterise(GuiSpans& out, int w, int h, int margin, const Painter& paint);

    std::vector<int> key_;
    std::unordered_map<std::vector<int>, GuiSpans, KeyHash> shapes_;
    cairo_surface_t* scratch_ = nullptr;
    cairo_t* scratchCr_ = nullptr;
    int scratchW_ = 0;
    int scratchH_ = 0;
};

// Line settings shared by a context and the scratch image: pixel-exact
// coverage, butt caps, mitred joins.
void guiPixelExactDefaults(cairo_t* cr);
