/*
 * Writes opaque colours straight into a cairo image's memory, and turns shapes rasterised by cairo
 * into runs of pixels that can be painted again elsewhere. A caller fills a fresh key and asks the
 * thread's cache for spans. It paints them between begin() and end() once they prove usable and
 * fit the target, while a null answer leaves the drawing to cairo. Spans carry no colour, so that
 * is chosen at each painting.
 */
#include "GuiRaster.h"

#include <algorithm>
#include <cstring>

namespace {

// Shapes kept: at most this many, each within this many scratch pixels (a
// larger shape's pixels outweigh cairo's fixed cost).
constexpr std::size_t kMaxShapes = 4096;
// The margins count too: a 158 x 158 shape with margin 1 needs exactly 160 x 160 and is still
// accepted.
constexpr long long kMaxScratchPixels = 160 * 160;

// Red 255, green 128, blue 0 gives 0xFFFF8000.
std::uint32_t opaqueWord(const GuiColor& c)
{
    // What cairo stores for an opaque colour on a 32-bit RGB image.
    return 0xFF000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

}  // namespace

// Without anti-aliasing a pixel is either covered or untouched, which is what lets rasterise()
// take any non-zero word as covered.
void guiPixelExactDefaults(cairo_t* cr)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// --- target -----------------------------------------------------------------------

std::unique_ptr<GuiPixelTarget> GuiPixelTarget::forSurface(cairo_surface_t* surface)
{
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return nullptr;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return nullptr;
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(surface, &ox, &oy);
    cairo_surface_get_device_scale(surface, &sx, &sy);
    // Pixels are addressed by device coordinates directly, so these must match image coordinates
    // one to one.
    if (ox != 0 || oy != 0 || sx != 1 || sy != 1) return nullptr;
    if (!cairo_image_surface_get_data(surface)) return nullptr;
    std::unique_ptr<GuiPixelTarget> t(new GuiPixelTarget);
    t->surface_ = surface;
    t->data_ = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    t->width_ = cairo_image_surface_get_width(surface);
    t->height_ = cairo_image_surface_get_height(surface);
    // The stride is in bytes and may exceed the width, so rows are stepped by it, in 4-byte words.
    t->strideWords_ = cairo_image_surface_get_stride(surface) / 4;
    return t;
}

bool GuiPixelTarget::live() const
{
    // A finished surface has let go of its pixels.
    return cairo_image_surface_get_data(surface_) != nullptr;
}

void GuiPixelTarget::begin()
{
    cairo_surface_flush(surface_);
}

void GuiPixelTarget::end()
{
    cairo_surface_mark_dirty(surface_);
}

void GuiPixelTarget::fillRect(long long x0, long long y0, long long x1, long long y1,
                              const GuiColor& c)
{
    // Clipping happens in 64 bits, before any narrowing. On an image 8 wide, columns -5 to 10
    // become 0 to 8; a box wholly outside ends up empty or reversed and is dropped.
    x0 = std::max(x0, 0LL);
    y0 = std::max(y0, 0LL);
    x1 = std::min(x1, static_cast<long long>(width_));
    y1 = std::min(y1, static_cast<long long>(height_));
    if (x1 <= x0 || y1 <= y0) return;
    const std::uint32_t w = opaqueWord(c);
    for (long long y = y0; y < y1; ++y) {
        std::uint32_t* r = row(static_cast<int>(y));
        std::fill(r + x0, r + x1, w);
    }
}

// --- spans ------------------------------------------------------------------------

bool GuiSpans::fitsAt(const GuiPixelTarget& t, long long ox, long long oy) const
{
    if (runs_.empty()) return true;
    // The extent is inclusive, hence the strict comparison: with maxX_ 9 and ox 90 the last pixel
    // is 99, which fits a width of 100.
    return ox + minX_ >= 0 && oy + minY_ >= 0 && ox + maxX_ < t.width() &&
           oy + maxY_ < t.height();
}

// Nothing is clipped here, so fitsAt() must have answered true for the same target and origin.
void GuiSpans::paint(GuiPixelTarget& t, int ox, int oy, const GuiColor& c) const
{
    const std::uint32_t w = opaqueWord(c);
    for (const Run& r : runs_) {
        std::uint32_t* p = t.row(oy + r.y) + ox;
        std::fill(p + r.x0, p + r.x1, w);
    }
}

// --- cache ------------------------------------------------------------------------

std::size_t GuiSpanCache::KeyHash::operator()(const std::vector<int>& k) const
{
    std::uint64_t h = 1469598103934665603ULL;
    for (int v : k) {
        // The cast keeps a negative value from sign-extending over the upper half of the hash.
        h ^= static_cast<std::uint32_t>(v);
        h *= 1099511628211ULL;
    }
    // Multiplication carries only upwards, so the high bits are folded back into the low ones.
    return static_cast<std::size_t>(h ^ (h >> 29));
}

GuiSpanCache& GuiSpanCache::forThisThread()
{
    static thread_local GuiSpanCache cache;
    return cache;
}

GuiSpanCache::GuiSpanCache() = default;

GuiSpanCache::~GuiSpanCache()
{
    if (scratchCr_) cairo_destroy(scratchCr_);
    if (scratch_) cairo_surface_destroy(scratch_);
}

void GuiSpanCache::trim()
{
    // Clearing invalidates every pointer find() has returned. It stays out of find() because one
    // drawing may hold several spans, and inserting into the map does not move them.
    if (shapes_.size() >= kMaxShapes) shapes_.clear();
}

const GuiSpans* GuiSpanCache::find(int w, int h, int margin, const Painter& paint)
{
    auto it = shapes_.find(key_);
    // A shape found unusable is also returned here, so it is not rasterised again; the caller must
    // check usable().
    if (it != shapes_.end() && it->second.rasterised_) return &it->second;
    const long long sw = static_cast<long long>(w) + 2LL * margin;
    const long long sh = static_cast<long long>(h) + 2LL * margin;
    if (w < 0 || h < 0 || margin < 1 || sw * sh > kMaxScratchPixels) return nullptr;
    if (it == shapes_.end()) {
        // Drawn once, a shape costs less through cairo on the target; only
        // a shape that comes again is worth its spans.
        shapes_.emplace(key_, GuiSpans());
        return nullptr;
    }
    rasterise(it->second, static_cast<int>(sw), static_cast<int>(sh), margin, paint);
    it->second.rasterised_ = true;
    return &it->second;
}

void GuiSpanCache::rasterise(GuiSpans& out, int sw, int sh, int margin, const Painter& paint)
{
    // Each side only grows: 100 x 20 followed by 30 x 80 gives a 100 x 80 scratch image.
    if (sw > scratchW_ || sh > scratchH_) {
        if (scratchCr_) cairo_destroy(scratchCr_);
        if (scratch_) cairo_surface_destroy(scratch_);
        scratchW_ = std::max(sw, scratchW_);
        scratchH_ = std::max(sh, scratchH_);
        scratch_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, scratchW_, scratchH_);
        scratchCr_ = cairo_create(scratch_);
        guiPixelExactDefaults(scratchCr_);
    }
    cairo_surface_flush(scratch_);
    unsigned char* data = cairo_image_surface_get_data(scratch_);
    const int stride = cairo_image_surface_get_stride(scratch_);
    // Only the part scanned below is cleared; pixels of earlier shapes may remain outside it.
    for (int y = 0; y < sh; ++y) std::memset(data + static_cast<std::ptrdiff_t>(y) * stride, 0, sw * 4u);
    cairo_surface_mark_dirty(scratch_);

    cairo_save(scratchCr_);
    cairo_new_path(scratchCr_);
    cairo_set_source_rgb(scratchCr_, 1, 1, 1);
    paint(scratchCr_, margin, margin);
    // The path is not part of what cairo_restore() brings back, so it is dropped separately.
    cairo_new_path(scratchCr_);
    cairo_restore(scratchCr_);
    cairo_surface_flush(scratch_);

    out.runs_.clear();
    out.usable_ = true;
    for (int y = 0; y < sh && out.usable_; ++y) {
        const std::uint32_t* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        int x = 0;
        while (x < sw) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < sw && row[x]) ++x;
            // Only the outermost pixels disqualify a shape; reaching into a wider margin is
            // allowed.
            if (y == 0 || y == sh - 1 || start == 0 || x == sw) {
                // The shape may go on past the scratch image.
                out.usable_ = false;
                break;
            }
            // With margin 2, scratch row 3 covered from 2 up to 12 becomes row 1, from 0 up to 10.
            out.runs_.push_back({y - margin, start - margin, x - margin});
        }
    }
    if (!out.usable_) {
        out.runs_.clear();
        out.runs_.shrink_to_fit();
        return;
    }
    out.minX_ = out.minY_ = 0;
    out.maxX_ = out.maxY_ = -1;
    if (out.runs_.empty()) return;
    // Runs were collected top to bottom, so the first and last give the rows; the columns need a
    // full pass.
    out.minY_ = out.runs_.front().y;
    out.maxY_ = out.runs_.back().y;
    out.minX_ = out.runs_.front().x0;
    out.maxX_ = out.runs_.front().x1 - 1;
    for (const GuiSpans::Run& r : out.runs_) {
        out.minX_ = std::min(out.minX_, r.x0);
        out.maxX_ = std::max(out.maxX_, r.x1 - 1);
    }
    out.runs_.shrink_to_fit();
}
