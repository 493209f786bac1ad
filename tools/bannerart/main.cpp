// bannerart: draws the three bitmaps of the task-selection banner into
// data/bitmaps/ (see tools/README.md):
//
//     IDB_HORIZONBAR1.png  264 x 105   the machine room: compressor, condenser, receiver
//     IDB_HORIZONBAR2.png   77 x 107   a separator vessel with its safety valve
//     IDB_HORIZONBAR3.png  205 x  53   a line with its components in series
//
// The page shows them side by side as one banner (the first above the third,
// the second to their right), so the three share one background, frame,
// palette and pipe colours, and the pipes of the machine room run on into the
// line below it. Everything is vector drawing on whole or half pixels, so the
// small pictures stay crisp; no text, so no font enters the pixels. The files
// are 24-bit RGB PNGs without time stamps: running the tool twice writes the
// same bytes.
//
//     bannerart <output directory>
//
// Each file is written beside its target and renamed over it, so a failed
// run leaves the previous picture in place.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "textfile.h"

namespace {

// ---- palette ---------------------------------------------------------------

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned v)
{
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

const Rgb kSkyTop = hex(0xd6e7f5);
const Rgb kSkyBottom = hex(0xf6fafd);
const Rgb kFrame = hex(0x2a4a68);
const Rgb kInk = hex(0x22384f);        // outlines
const Rgb kFloor = hex(0xb9c6d2);
const Rgb kFloorEdge = hex(0x8798a9);
const Rgb kSteelLight = hex(0xf2f5f8);
const Rgb kSteelDark = hex(0x8b9cad);
const Rgb kMachine = hex(0x3f7f9f);    // painted machinery
const Rgb kMachineDark = hex(0x2b5c76);
const Rgb kHotGas = hex(0xd0452f);     // discharge line
const Rgb kLiquid = hex(0xe5a021);     // liquid line
const Rgb kSuction = hex(0x2f7ccc);    // suction line
const Rgb kValve = hex(0x2f8a5b);      // valve bodies
const Rgb kValveDark = hex(0x1f5f3e);
const Rgb kWhite = hex(0xffffff);
const Rgb kWarning = hex(0xf2c230);

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb darker(Rgb c, double t = 0.35) { return mix(c, Rgb{0, 0, 0}, t); }
Rgb lighter(Rgb c, double t = 0.45) { return mix(c, kWhite, t); }

void source(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// ---- small shapes ------------------------------------------------------------

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills the current path with a gradient across it (vertical = shading from
// top to bottom, as for a horizontal cylinder) and strokes it in ink.
void shade(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb light, Rgb dark,
           double lineWidth = 1.0)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0.0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    source(cr, kInk);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void fillStroke(cairo_t* cr, Rgb fill, Rgb line = kInk, double lineWidth = 1.0)
{
    source(cr, fill);
    cairo_fill_preserve(cr);
    source(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w = 1.0)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    source(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// The common background of the three pictures: a cold sky fading to white,
// an optional floor band from floorY down, and a one-pixel frame.
void background(cairo_t* cr, int w, int h, double floorY)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, kSkyTop.r, kSkyTop.g, kSkyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, kSkyBottom.r, kSkyBottom.g, kSkyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    if (floorY > 0) {
        cairo_rectangle(cr, 0, floorY, w, h - floorY);
        source(cr, kFloor);
        cairo_fill(cr);
        line(cr, 0, floorY + 0.5, w, floorY + 0.5, kFloorEdge);
    }
}

void frame(cairo_t* cr, int w, int h)
{
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    source(cr, kFrame);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A pipe along a polyline: a dark rim, the line's colour and a light core,
// so that it reads as a round tube even a few pixels wide.
void pipe(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, Rgb c, double width)
{
    auto path = [&] {
        cairo_move_to(cr, pts[0].first, pts[0].second);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    path();
    source(cr, darker(c, 0.45));
    cairo_set_line_width(cr, width + 2);
    cairo_stroke(cr);
    path();
    source(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    path();
    source(cr, lighter(c, 0.5));
    cairo_set_line_width(cr, std::max(1.0, width / 3));
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// The flanges of a fitting on a horizontal pipe at y: a short bar across the
// pipe at each of x0 and x1.
void flangesH(cairo_t* cr, double x0, double x1, double y, double pipeWidth)
{
    const double half = pipeWidth / 2 + 2.5;
    for (double x : {x0, x1}) {
        cairo_rectangle(cr, x - 1.5, y - half, 3, 2 * half);
        fillStroke(cr, kSteelDark, kInk, 1);
    }
}

void flangesV(cairo_t* cr, double x, double y, double pipeWidth)
{
    const double half = pipeWidth / 2 + 2.5;
    cairo_rectangle(cr, x - half, y - 1.5, 2 * half, 3);
    fillStroke(cr, kSteelDark, kInk, 1);
}

// The body of a straight-through valve on a horizontal pipe: two triangles
// meeting at (cx, cy).
void valveBody(cairo_t* cr, double cx, double cy, double half, Rgb fill)
{
    const double hh = half * 0.8;
    cairo_move_to(cr, cx - half, cy - hh);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx - half, cy + hh);
    cairo_close_path(cr);
    cairo_move_to(cr, cx + half, cy - hh);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + half, cy + hh);
    cairo_close_path(cr);
    fillStroke(cr, fill, kInk, 1);
}

// A stop valve: body, spindle and hand wheel seen edge on.
void stopValve(cairo_t* cr, double cx, double cy, double half)
{
    valveBody(cr, cx, cy, half, kValve);
    line(cr, cx + 0.5, cy, cx + 0.5, cy - half - 4, kInk, 1);
    roundedRect(cr, cx - half * 0.8, cy - half - 7, half * 1.6 + 1, 3, 1.5);
    fillStroke(cr, kValveDark, kInk, 1);
}

// A solenoid valve: body with the coil on its stem.
void solenoidValve(cairo_t* cr, double cx, double cy, double half)
{
    valveBody(cr, cx, cy, half, kValve);
    line(cr, cx + 0.5, cy, cx + 0.5, cy - half, kInk, 1);
    cairo_rectangle(cr, cx - 4.5, cy - half - 9.5, 10, 9);
    fillStroke(cr, kMachineDark, kInk, 1);
    line(cr, cx - 2, cy - half - 7, cx + 3, cy - half - 3, lighter(kMachine, 0.6), 1);
    line(cr, cx + 3, cy - half - 7, cx - 2, cy - half - 3, lighter(kMachine, 0.6), 1);
}

// A check valve: one triangle pointing downstream against a seat bar.
void checkValve(cairo_t* cr, double cx, double cy, double half)
{
    const double hh = half * 0.8;
    cairo_move_to(cr, cx - half, cy - hh);
    cairo_line_to(cr, cx + half - 2, cy);
    cairo_line_to(cr, cx - half, cy + hh);
    cairo_close_path(cr);
    fillStroke(cr, kValve, kInk, 1);
    cairo_rectangle(cr, cx + half - 2, cy - hh - 0.5, 2.5, 2 * hh + 1);
    fillStroke(cr, kValveDark, kInk, 1);
}

// A Y strainer on a horizontal pipe: a short body with its screen leg slanting down.
void strainer(cairo_t* cr, double cx, double cy, double half)
{
    cairo_move_to(cr, cx - half, cy - 4);
    cairo_line_to(cr, cx + half, cy - 4);
    cairo_line_to(cr, cx + half, cy + 4);
    cairo_line_to(cr, cx + 3, cy + 4);
    cairo_line_to(cr, cx + 8, cy + 12);
    cairo_line_to(cr, cx + 2, cy + 15);
    cairo_line_to(cr, cx - 4, cy + 4);
    cairo_line_to(cr, cx - half, cy + 4);
    cairo_close_path(cr);
    fillStroke(cr, kSteelDark, kInk, 1);
    line(cr, cx - 1, cy + 5, cx + 4, cy + 12.5, lighter(kSteelDark, 0.6), 1);
}

// A flow arrow at (x, y) pointing along (dx, dy), one of the four axis
// directions.
void flowArrow(cairo_t* cr, double x, double y, double dx, double dy, Rgb c)
{
    cairo_move_to(cr, x + dx * 5, y + dy * 5);
    cairo_line_to(cr, x - dx * 3 - dy * 4, y - dy * 3 - dx * 4);
    cairo_line_to(cr, x - dx * 3 + dy * 4, y - dy * 3 + dx * 4);
    cairo_close_path(cr);
    fillStroke(cr, lighter(c, 0.2), kInk, 1);
}

// A horizontal vessel with dished heads, shaded as a cylinder, on two saddles.
void horizontalVessel(cairo_t* cr, double x, double y, double w, double h, double floorY)
{
    const double sx[2] = {x + w * 0.22, x + w * 0.78};
    for (double s : sx) {
        cairo_move_to(cr, s - 6, floorY);
        cairo_line_to(cr, s - 4, y + h / 2);
        cairo_line_to(cr, s + 4, y + h / 2);
        cairo_line_to(cr, s + 6, floorY);
        cairo_close_path(cr);
        fillStroke(cr, kSteelDark, kInk, 1);
    }
    roundedRect(cr, x, y, w, h, h / 2);
    shade(cr, x, y, x, y + h, kSteelLight, kSteelDark);
    for (double seam : {x + h / 2, x + w - h / 2})
        line(cr, std::round(seam) + 0.5, y + 1, std::round(seam) + 0.5, y + h - 1,
             darker(kSteelLight, 0.25), 1);
}

// A vertical vessel with dished heads; on two legs down to floorY when that
// is below it.
void verticalVessel(cairo_t* cr, double x, double y, double w, double h, double floorY)
{
    if (floorY > y + h)
        for (double lx : {x + 4, x + w - 7}) {
            cairo_rectangle(cr, lx + 0.5, y + h - 6, 3, floorY - (y + h - 6));
            fillStroke(cr, kSteelDark, kInk, 1);
        }
    roundedRect(cr, x, y, w, h, w / 2.4);
    shade(cr, x, y, x + w, y, kSteelLight, kSteelDark);
    for (double seam : {y + w / 2.4, y + h - w / 2.4})
        line(cr, x + 1, std::round(seam) + 0.5, x + w - 1, std::round(seam) + 0.5,
             darker(kSteelLight, 0.25), 1);
}

// A fan seen from above: ring, hub and three blades.
void fan(cairo_t* cr, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillStroke(cr, hex(0x5d6f80), kInk, 1);
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * M_PI / 3 + 0.3;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r - 1.5, a, a + 0.9);
        cairo_close_path(cr);
        source(cr, hex(0xc6d2dd));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, 1.8, 0, 2 * M_PI);
    fillStroke(cr, kInk, kInk, 0.5);
}

// A pressure gauge: dial with a needle.
void gauge(cairo_t* cr, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillStroke(cr, kWhite, kInk, 1);
    line(cr, cx, cy, cx + r * 0.55, cy - r * 0.55, kHotGas, 1);
}

// ---- the three pictures ------------------------------------------------------

// The machine room: a screw compressor with its motor on a skid, the
// evaporative condenser above, the receiver beside it; hot gas rises from the
// compressor to the condenser, liquid drains to the receiver and leaves to
// the right, the suction line comes in from the left.
void drawMachineRoom(cairo_t* cr, int w, int h)
{
    const double floorY = 96;
    background(cr, w, h, floorY);

    // Pipes first, so that the equipment sits on their ends.
    // Suction, in from the left edge to the compressor's inlet.
    pipe(cr, {{0, 56.5}, {40.5, 56.5}, {40.5, 64}}, kSuction, 5);
    flowArrow(cr, 12, 56.5, 1, 0, kSuction);
    // Discharge, up from the compressor and across to the condenser's coil.
    pipe(cr, {{70.5, 64}, {70.5, 20.5}, {140, 20.5}}, kHotGas, 4);
    flowArrow(cr, 100, 20.5, 1, 0, kHotGas);
    // Liquid from the condenser's drain down into the receiver.
    pipe(cr, {{206.5, 50}, {206.5, 70}}, kLiquid, 3);
    // Liquid out of the receiver, up and to the right edge.
    pipe(cr, {{232.5, 72}, {232.5, 60.5}, {w, 60.5}}, kLiquid, 3);
    // Equalising line from the receiver's top back to the condenser.
    line(cr, 182.5, 70, 182.5, 50, darker(kSteelDark, 0.2), 1.5);

    // Compressor skid: base frame, motor, coupling guard, screw compressor.
    cairo_rectangle(cr, 10.5, 88.5, 98, 7);
    fillStroke(cr, hex(0x4b5b6b));
    // motor, with cooling fins
    roundedRect(cr, 12.5, 64.5, 34, 24, 3);
    shade(cr, 0, 64.5, 0, 88.5, lighter(kMachine, 0.35), kMachineDark);
    for (double fy = 68.5; fy < 86; fy += 4) line(cr, 15, fy, 44, fy, darker(kMachine, 0.3), 1);
    cairo_rectangle(cr, 8.5, 70.5, 4, 12);   // fan cowl
    fillStroke(cr, kMachineDark);
    // coupling guard
    cairo_rectangle(cr, 46.5, 71.5, 10, 10);
    fillStroke(cr, kWarning);
    // screw compressor: the rotor housing and its suction and discharge ports
    roundedRect(cr, 56.5, 62.5, 48, 26, 6);
    shade(cr, 0, 62.5, 0, 88.5, lighter(kMachine, 0.35), kMachineDark);
    line(cr, 66.5, 64, 66.5, 87, darker(kMachine, 0.35), 1);
    line(cr, 94.5, 64, 94.5, 87, darker(kMachine, 0.35), 1);
    cairo_rectangle(cr, 36.5, 61.5, 9, 4);   // suction port on the motor side
    fillStroke(cr, kSteelDark);
    cairo_rectangle(cr, 66.5, 59.5, 9, 4);   // discharge port
    fillStroke(cr, kSteelDark);
    gauge(cr, 88, 54, 5);
    line(cr, 88.5, 59, 88.5, 62.5, kInk, 1);

    // Oil separator on the discharge line.
    verticalVessel(cr, 60, 28, 21, 22, 0);

    // Evaporative condenser: casing, fan deck, coil, drain.
    cairo_rectangle(cr, 140.5, 18.5, 110, 32);
    shade(cr, 140.5, 0, 250.5, 0, kSteelLight, kSteelDark);
    cairo_rectangle(cr, 140.5, 8.5, 110, 10);  // fan deck
    fillStroke(cr, hex(0x7f91a3));
    for (double fx : {163.0, 195.5, 228.0}) fan(cr, fx, 13.5, 8.5);
    // the coil behind its louvres
    for (double ly = 25.5; ly < 48; ly += 4) line(cr, 146, ly, 245, ly, darker(kSteelLight, 0.3), 1);
    cairo_rectangle(cr, 140.5, 44.5, 110, 6);  // water basin
    fillStroke(cr, hex(0x6aa7d8));

    // Receiver on its saddles.
    horizontalVessel(cr, 168, 70, 82, 18, floorY);

    // Valves: the stop valves on the liquid outlet and the suction inlet.
    stopValve(cr, 249.5, 60.5, 5);
    stopValve(cr, 25.5, 56.5, 5);

    frame(cr, w, h);
}

// A separator vessel (surge drum) as the third task sees it: a vessel that
// carries a safety valve with its vent line rising out of the picture, a
// level gauge, wet suction in, dry suction out and liquid down to the pump.
void drawSafetyVessel(cairo_t* cr, int w, int h)
{
    const double floorY = 98;
    background(cr, w, h, floorY);

    // Dry suction leaving the top head, wet return entering the side, liquid
    // down to the pump.
    pipe(cr, {{27.5, 44}, {27.5, 16.5}, {0, 16.5}}, kSuction, 4);
    flowArrow(cr, 10, 16.5, -1, 0, kSuction);
    pipe(cr, {{w, 62.5}, {56, 62.5}}, kSuction, 4);
    flowArrow(cr, 70, 62.5, -1, 0, kSuction);
    pipe(cr, {{37.5, 88}, {37.5, 98}}, kLiquid, 3);
    // The safety valve's vent line, from its outlet to the right and up.
    pipe(cr, {{50, 28.5}, {64.5, 28.5}, {64.5, 0}}, kSteelDark, 3);
    flowArrow(cr, 64.5, 10, 0, -1, kSteelDark);

    verticalVessel(cr, 18, 38, 39, 54, floorY);

    // Level gauge on the left, and the liquid behind a window.
    line(cr, 18, 54.5, 12.5, 54.5, kInk, 1);
    line(cr, 18, 84.5, 12.5, 84.5, kInk, 1);
    cairo_rectangle(cr, 8.5, 52.5, 4, 34);
    fillStroke(cr, kWhite);
    cairo_rectangle(cr, 9, 71, 3, 15);
    source(cr, kLiquid);
    cairo_fill(cr);
    cairo_rectangle(cr, 21, 71, 33, 14);
    source(cr, mix(kLiquid, kSteelLight, 0.45));
    cairo_fill(cr);
    line(cr, 21, 70.5, 54, 70.5, darker(kLiquid, 0.2), 1);

    // Safety valve on the top head: riser with flanges, body with its
    // outlet to the side, spring bonnet and cap.
    pipe(cr, {{43.5, 40}, {43.5, 33}}, kSteelDark, 3);
    flangesV(cr, 43.5, 33.5, 3);
    roundedRect(cr, 37.5, 24.5, 13, 8, 2);
    fillStroke(cr, kHotGas);
    cairo_move_to(cr, 39.5, 24.5);
    cairo_line_to(cr, 40.5, 9.5);
    cairo_line_to(cr, 46.5, 9.5);
    cairo_line_to(cr, 47.5, 24.5);
    cairo_close_path(cr);
    fillStroke(cr, darker(kHotGas, 0.2));
    cairo_move_to(cr, 41.5, 22.5);               // the spring
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, i % 2 ? 41.5 : 45.5, 20.5 - 2 * i);
    source(cr, lighter(kHotGas, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, 39.5, 5.5, 8, 4, 1);         // cap
    fillStroke(cr, kSteelDark);

    frame(cr, w, h);
}

// A line with its components in series: the suction line of the machine
// room continues here through a stop valve, a strainer, a solenoid valve and
// a check valve, on supports, and bends up out of the picture.
void drawSeriesLine(cairo_t* cr, int w, int h)
{
    const double floorY = 47;
    background(cr, w, h, floorY);

    const double y = 28.5;
    // supports
    for (double sx : {14.5, 98.5, 150.5}) {
        line(cr, sx, y + 4, sx, floorY, hex(0x6f8193), 2);
        line(cr, sx - 4, floorY - 0.5, sx + 4, floorY - 0.5, hex(0x6f8193), 1);
    }
    pipe(cr, {{0, y}, {185.5, y}, {185.5, 0}}, kSuction, 5);
    flowArrow(cr, 8, y, 1, 0, kSuction);

    stopValve(cr, 36.5, y, 7);
    flangesH(cr, 28.5, 44.5, y, 5);
    strainer(cr, 70.5, y, 8);
    flangesH(cr, 62, 79, y, 5);
    solenoidValve(cr, 118.5, y, 7);
    flangesH(cr, 110.5, 126.5, y, 5);
    checkValve(cr, 164.5, y, 7);
    flangesH(cr, 156.5, 172.5, y, 5);

    flowArrow(cr, 185.5, 10, 0, -1, kSuction);
    frame(cr, w, h);
}

struct Picture {
    const char* name;
    int width;
    int height;
    void (*draw)(cairo_t*, int, int);
};

const Picture kPictures[] = {
    {"IDB_HORIZONBAR1", 264, 105, drawMachineRoom},
    {"IDB_HORIZONBAR2", 77, 107, drawSafetyVessel},
    {"IDB_HORIZONBAR3", 205, 53, drawSeriesLine},
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Draws one picture and writes it as "<dir>/<name>.png" through a temporary
// file renamed over the target. False, with a message, on any failure.
bool writePicture(const Picture& pic, const std::string& dir)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pic.width, pic.height);
    cairo_t* cr = cairo_create(surface);
    pic.draw(cr, pic.width, pic.height);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    std::string png;
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    const std::string target = dir + "/" + pic.name + ".png";
    std::string error;
    if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
    else if (!writeTextFile(target, png, error)) status = CAIRO_STATUS_WRITE_ERROR;
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "bannerart: %s: %s\n", target.c_str(), error.c_str());
        return false;
    }
    std::printf("%s (%d x %d)\n", target.c_str(), pic.width, pic.height);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bannerart <output directory>\n");
        return 2;
    }
    bool ok = true;
    for (const Picture& pic : kPictures) ok = writePicture(pic, argv[1]) && ok;
    return ok ? 0 : 1;
}
