// Drawing contexts: one class over a cairo surface.
//
// What a context offers
// ---------------------
// * State: pen (lines and outlines), brush (fills and the text cell), font,
//   background colour (used by clear() only), translation and scale. Setters
//   copy the value given; getters answer the copy.
// * Geometry: every coordinate given to a drawing operation becomes
//       device = translation + coordinate * mult / div     (integer, truncating)
//   The scale changes no pen width and no font size. copyFrom() works on raw
//   device pixels and ignores translation and scale on both sides.
// * Shapes (memory and screen contexts are pixel-exact, not anti-aliased):
//   - rectangle (x, y, w, h) covers pixels x..x+w-1, y..y+h-1; the brush
//     fills it, the pen's outline lies on the outermost pixels (a pen n wide
//     takes the n outermost rows and columns);
//   - ellipse and rounded rectangle (x, y, w, h) stay in that same box; the
//     rounded rectangle's corner is a c x c ellipse;
//   - a line covers its pixels from the first point up to, not including,
//     the last; a 1-px line is one full-colour pixel wide;
//   - a polygon is filled with the brush by the even-odd rule when the fill
//     rule is GUI_FILL_EVEN_ODD (12), else by the winding rule, and outlined;
//   - a hollow brush fills nothing; a dashed pen is 1 pixel wide.
//   On an RGB image these contexts write rectangles and lines straight into
//   the pixels and copy the other shapes from what cairo rasterised for the
//   same shape before (GuiRaster.h): the pixels are cairo's own.
// * Text: Windows-1252 bytes, one line, never wrapped. textHeight() answers
//   ascent + descent of the current font in whole units (both also out);
//   textWidth() the rounded logical advance. Memory and screen contexts place
//   a text by its lower edge (y = baseline + descent), the printer by its
//   baseline. A solid brush first paints the text cell (width x height) in
//   its colour, a hollow brush paints nothing; the glyphs are in the pen's
//   colour. Fonts: 96 units per inch on memory and screen contexts, 76.2 on
//   the printer (one unit is a third of a millimetre there).
// * Bitmaps: drawBitmap() copies the bitmap's pixels into the box (x, y, w, h)
//   from its top-left corner, cut to the bitmap's size.
//
// Tests may derive from a context and override the virtual operations to
// record the calls. The window layer wraps the pane's image surface in a
// GuiDC (screen kind).
#pragma once

#include "GuiStyle.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

class GuiBitmap;
class GuiPixelTarget;
class GuiTextEngine;

constexpr int GUI_FILL_EVEN_ODD = 12;
constexpr int GUI_FILL_WINDING = 0;

struct GuiPoint {
    int x;
    int y;
};

struct GuiLine {
    int x;
    int y;
    int x1;
    int y1;
};

enum class GuiDCKind {
    screen,   // image surface, pixels, texts by their lower edge
    printer,  // vector surface, thirds of a millimetre, texts by their baseline
};

class GuiDC {
public:
    // Draws on the surface (a reference is taken; null draws nothing). A
    // screen-kind context needs an image surface.
    explicit GuiDC(cairo_surface_t* surface, GuiDCKind kind = GuiDCKind::screen);
    GuiDC(const GuiDC&) = delete;
    GuiDC& operator=(const GuiDC&) = delete;
    virtual ~GuiDC();

    // Style state.
    virtual void setPen(const GuiPen& pen);
    virtual void setBrush(const GuiBrush& brush);
    virtual void setFont(const GuiFont& font);
    virtual void setBackgroundColor(const GuiColor& color);
    const GuiPen& getPen() const { return pen_; }
    const GuiBrush& getBrush() const { return brush_; }
    const GuiFont& getFont() const { return font_; }
    const GuiColor& getBackgroundColor() const { return background_; }

    // Geometry state.
    virtual void setTranslation(int x, int y);
    // A divisor of 0 or less is taken as 1.
    virtual void setScale(int mult, int div);
    int getTranslationX() const { return tx_; }
    int getTranslationY() const { return ty_; }
    int getScaleMult() const { return mult_; }
    int getScaleDiv() const { return div_; }

    // The whole surface in the background colour (no translation).
    virtual void clear();

    // Shapes.
    virtual void drawPoint(int x, int y);
    virtual void drawLine(int x, int y, int x1, int y1);
    virtual void drawLines(const GuiLine* lines, int count);
    virtual void drawPolygon(const GuiPoint* points, int count, int fillRule);
    virtual void drawRectangle(int x, int y, int w, int h);
    virtual void drawEllipse(int x, int y, int w, int h);
    virtual void drawRoundedRect(int x, int y, int w, int h, int corner);

    // Texts (Windows-1252).
    virtual void drawText(int x, int y, const char* text);
    virtual int textWidth(const char* text);
    virtual int textHeight(int& ascent, int& descent);

    // Copies w x h device pixels of the source at (sx, sy) to (dx, dy) here.
    // The source may be this very context.
    virtual void copyFrom(const GuiDC& source, int sx, int sy, int w, int h, int dx, int dy);
    virtual void drawBitmap(const GuiBitmap& bitmap, int x, int y, int w, int h);

    // Size of the surface in device units (0 without a surface).
    virtual int width() const;
    virtual int height() const;

    // Draws on another surface from now on (the screen's after a resize),
    // keeping pen, brush, font, background, translation and scale.
    void replaceSurface(cairo_surface_t* surface);

    GuiDCKind kind() const { return kind_; }
    bool isPrinter() const { return kind_ == GuiDCKind::printer; }
    cairo_surface_t* surface() const { return surface_; }

protected:
    // For contexts that make their surface later (the printer): draws
    // nothing until attachSurface().
    explicit GuiDC(GuiDCKind kind);
    void attachSurface(cairo_surface_t* surface, double unitsToSurface);
    void detachSurface();
    // Called before every drawing operation that reaches the surface.
    virtual void willDraw() {}
    cairo_t* cairo() const { return cr_; }
    // Whether a pixel-exact context may write its shapes' pixels straight
    // into the image (on by default); off, every shape goes through cairo on
    // the surface itself, pixel for pixel the same.
    void allowDirectPixels(bool allow) { directAllowed_ = allow; }

private:
    int devX(int x) const;
    int devY(int y) const;
    bool pixelExact() const { return kind_ == GuiDCKind::screen; }
    bool ready();
    GuiPixelTarget* direct() const;  // the image, when shapes may be written into it
    void setSourceColor(const GuiColor& c);
    void fillDeviceRect(int x0, int y0, int x1, int y1, const GuiColor& c);  // half-open
    void thinLine(int x0, int y0, int x1, int y1, int& dashPhase);
    void pixelLine(int x0, int y0, int x1, int y1, int& dashPhase);
    void vectorLine(int x0, int y0, int x1, int y1);
    void outlinePath();  // strokes the current path with the pen
    void fillPolygonPixels(const GuiPoint* points, int count, int fillRule);
    bool curvedShapeDirect(int x0, int y0, int x1, int y1, int corner);
    void curvedShape(int x0, int y0, int x1, int y1, int corner);

    GuiDCKind kind_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<GuiTextEngine> text_;
    std::unique_ptr<GuiPixelTarget> pixels_;  // the image, when written directly
    bool directAllowed_ = true;
    std::vector<GuiPoint> devicePoints_;  // a polygon's corners in device pixels
    GuiPen pen_;
    GuiBrush brush_;
    GuiFont font_;
    GuiColor background_{255, 255, 255};
    int tx_ = 0;
    int ty_ = 0;
    int mult_ = 1;
    int div_ = 1;
};

// An off-screen RGB image, white at start.
class GuiMemoryDC : public GuiDC {
public:
    GuiMemoryDC(int width, int height);
    // Writes the image as a PNG file; false when it cannot be written.
    bool writePng(const char* path) const;
};

// A printer context writing a PDF file; A4 portrait, 630 x 891 units of a
// third of a millimetre. A job opens a page; beginPage() opens one only when
// none is open; endPage() ends it; endJob() ends an open page that holds
// drawing and closes the file. So n beginPage/endPage pairs give n pages, and
// a job without pairs gives one.
class GuiPrinterDC : public GuiDC {
public:
    explicit GuiPrinterDC(const char* path);
    ~GuiPrinterDC() override;

    // 1 when the file is made and the job runs; 0 when it cannot be made.
    virtual int beginJob();
    virtual void beginPage();
    virtual void endPage();
    virtual void endJob();
    int getPageWidth() const { return 630; }
    int getPageHeight() const { return 891; }

    int width() const override { return getPageWidth(); }
    int height() const override { return getPageHeight(); }

    // Pages ended so far in the running or last job.
    int pagesEnded() const { return pages_; }
    // Whether the last job ended with its whole file written; false while
    // a job runs and before the first.
    bool jobSucceeded() const { return jobOk_; }

protected:
    void willDraw() override;
    // The finished job did not reach its destination after all.
    void markJobFailed() { jobOk_ = false; }

private:
    std::string path_;
    bool inJob_ = false;
    bool pageOpen_ = false;
    bool pageDrawn_ = false;
    int pages_ = 0;
    bool jobOk_ = false;
};
