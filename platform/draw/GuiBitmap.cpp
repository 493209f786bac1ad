/*
 * Turns a bare picture name into an in-memory cairo image that the object owns. load() drops the
 * previous picture, checks the name, looks for a matching file in a directory shared by the whole
 * program, and flattens the decoded PNG onto white. The surface pointer is set as the last step,
 * so non-null means a finished picture; moves hand that pointer over.
 */
#include "GuiBitmap.h"

#include <dirent.h>

#include <cctype>
#include <cstring>

namespace {

#ifndef VELOMAR_DATA_DIR
#define VELOMAR_DATA_DIR "data"
#endif

// A function-local static is built on first use, so other static initialisers can call this too.
std::string& directory()
{
    static std::string dir = VELOMAR_DATA_DIR "/bitmaps";
    return dir;
}

std::string lowered(const std::string& s)
{
    std::string out(s);
    // tolower() is undefined for negative values other than EOF, which a plain char may hold for
    // bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool safeName(const char* name)
{
    if (!name || !*name) return false;
    return !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..");
}

// The file of the directory whose name equals the wanted one, ignoring case;
// an exact match wins.
std::string findFile(const std::string& dir, const std::string& wanted)
{
    DIR* d = opendir(dir.c_str());
    if (!d) return std::string();
    const std::string key = lowered(wanted);
    std::string found;
    while (dirent* e = readdir(d)) {
        const std::string entry = e->d_name;
        if (entry == wanted) {
            found = entry;
            break;
        }
        // The first caseless match is kept while the scan goes on, since an exact one may still
        // follow.
        if (found.empty() && lowered(entry) == key) found = entry;
    }
    closedir(d);
    return found.empty() ? std::string() : dir + "/" + found;
}

}  // namespace

GuiBitmap::GuiBitmap(GuiBitmap&& other) noexcept : surface_(other.surface_)
{
    other.surface_ = nullptr;
}

GuiBitmap& GuiBitmap::operator=(GuiBitmap&& other) noexcept
{
    // On a self-move, release() would destroy the very surface about to be taken.
    if (this != &other) {
        release();
        surface_ = other.surface_;
        other.surface_ = nullptr;
    }
    return *this;
}

GuiBitmap::~GuiBitmap()
{
    release();
}

void GuiBitmap::release()
{
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
}

int GuiBitmap::width() const
{
    return surface_ ? cairo_image_surface_get_width(surface_) : 0;
}

int GuiBitmap::height() const
{
    return surface_ ? cairo_image_surface_get_height(surface_) : 0;
}

bool GuiBitmap::load(const char* name)
{
    release();
    if (!safeName(name)) return false;
    const std::string path = findFile(directory(), std::string(name) + ".png");
    if (path.empty()) return false;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through an error surface, not null, and that surface still has to be
    // destroyed.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return false;
    }
    // Kept as RGB on white, whatever the file's own format.
    const int w = cairo_image_surface_get_width(png);
    const int h = cairo_image_surface_get_height(png);
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    if (cairo_surface_status(rgb) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(rgb);
        return false;
    }
    surface_ = rgb;
    return true;
}

void GuiBitmap::setDirectory(const char* dir)
{
    directory() = dir ? dir : "";
}

const std::string& GuiBitmap::getDirectory()
{
    return directory();
}
