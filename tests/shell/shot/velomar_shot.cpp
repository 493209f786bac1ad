// A picture of a window of the X display, for the window tests.
//
//   velomar_shot WINDOW-ID FILE.ppm   the window's content as a binary PPM
//   velomar_shot WINDOW-ID --pane     prints "x y width height" of the page
//                                     shown in the drawing pane
//   velomar_shot WINDOW-ID --pane FILE.ppm   that part alone as a PPM
// A FILE named *.png gets a PNG picture instead.
//
// The page is found by its canvas's frame: the longest run of dark pixels
// down the window's column 1 (the pane starts at the window's left edge),
// at least 300 pixels long.
// Exits 1 when the window cannot be read, 2 when no page is shown.
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    int stride = 0;
    int channels = 0;
    const guchar* pixels = nullptr;
    GdkPixbuf* shot = nullptr;

    const guchar* at(int x, int y) const { return pixels + y * stride + x * channels; }
    bool dark(int x, int y) const
    {
        const guchar* p = at(x, y);
        return p[0] < 80 && p[1] < 80 && p[2] < 80;
    }
};

// Rows [top, top + rows) of column 1 that are dark, the longest such run.
bool findPage(const Picture& picture, int& top, int& rows)
{
    top = rows = 0;
    int start = -1;
    for (int y = 0; y <= picture.height; ++y) {
        const bool dark = y < picture.height && picture.width > 1 && picture.dark(1, y);
        if (dark && start < 0) start = y;
        if (!dark && start >= 0) {
            if (y - start > rows) {
                top = start;
                rows = y - start;
            }
            start = -1;
        }
    }
    return rows >= 300;
}

bool endsWith(const char* text, const char* end)
{
    const std::size_t n = std::strlen(text), m = std::strlen(end);
    return n >= m && std::strcmp(text + n - m, end) == 0;
}

// A file named *.png gets a PNG picture, any other a binary PPM.
bool writePpm(const char* path, const Picture& picture, int x0, int y0, int width, int height)
{
    if (endsWith(path, ".png")) {
        GdkPixbuf* part = gdk_pixbuf_new_subpixbuf(picture.shot, x0, y0, width, height);
        const bool saved = part && gdk_pixbuf_save(part, path, "png", nullptr, nullptr);
        if (part) g_object_unref(part);
        return saved;
    }
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) std::fwrite(picture.at(x, y), 1, 3, out);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW-ID FILE.ppm | --pane [FILE.ppm]\n", argv[0]);
        return 1;
    }
    gdk_set_allowed_backends("x11");
    if (!gdk_init_check(&argc, &argv)) {
        std::fputs("velomar_shot: no display\n", stderr);
        return 1;
    }
    const unsigned long id = std::strtoul(argv[1], nullptr, 0);
    GdkWindow* window = gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), id);
    if (!window) {
        std::fprintf(stderr, "velomar_shot: no window %s\n", argv[1]);
        return 1;
    }
    GdkPixbuf* shot =
        gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
    if (!shot) {
        std::fprintf(stderr, "velomar_shot: cannot read window %s\n", argv[1]);
        return 1;
    }
    Picture picture;
    picture.width = gdk_pixbuf_get_width(shot);
    picture.height = gdk_pixbuf_get_height(shot);
    picture.stride = gdk_pixbuf_get_rowstride(shot);
    picture.channels = gdk_pixbuf_get_n_channels(shot);
    picture.pixels = gdk_pixbuf_get_pixels(shot);
    picture.shot = shot;

    int status = 0;
    if (std::strcmp(argv[2], "--pane") == 0) {
        int top = 0, rows = 0;
        if (!findPage(picture, top, rows)) {
            status = 2;
        } else if (argc > 3) {
            status = writePpm(argv[3], picture, 0, top, picture.width, rows) ? 0 : 1;
        } else {
            std::printf("0 %d %d %d\n", top, picture.width, rows);
        }
    } else {
        status = writePpm(argv[2], picture, 0, 0, picture.width, picture.height) ? 0 : 1;
    }
    g_object_unref(shot);
    g_object_unref(window);
    return status;
}
