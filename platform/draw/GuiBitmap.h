// Bitmaps by name: "<name>.png" from the bitmap directory, found whatever the
// case of the file name. A name holding "/", "\" or ".." loads nothing, so a
// name from outside data never leaves the directory. The picture is kept as
// an RGB image (transparent parts become white).
#pragma once

#include <cairo.h>

#include <string>

class GuiBitmap {
public:
    GuiBitmap() = default;
    GuiBitmap(const GuiBitmap&) = delete;
    GuiBitmap& operator=(const GuiBitmap&) = delete;
    GuiBitmap(GuiBitmap&& other) noexcept;
    GuiBitmap& operator=(GuiBitmap&& other) noexcept;
    ~GuiBitmap();

    // Loads the named bitmap, replacing what was loaded; false (and nothing
    // loaded) when the name is refused, no file matches or it is no PNG.
    bool load(const char* name);
    bool isLoaded() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    // The RGB image, or null when nothing is loaded.
    cairo_surface_t* surface() const { return surface_; }

    // The directory searched by load(); data/bitmaps of the program's data
    // at start.
    static void setDirectory(const char* directory);
    static const std::string& getDirectory();

private:
    void release();
    cairo_surface_t* surface_ = nullptr;
};
