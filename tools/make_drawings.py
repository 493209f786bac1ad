#!/usr/bin/env python3
"""Writes the plant drawings and the button pictures into data/:

    buttons.flg            the drawing properties of the plant schematics and
                           the named pictures of the task and plant buttons
                           (G_BUTTON_TASK_SERIES, _SINGLE, _SAFETY,
                           G_BUTTON_SYSTEM_DRY, _FLOOD, _GFLOOD)
    sys01.flg .. sys03.flg the dry expansion plant, the flooded plant with
                           pump circulation and the gravity-flooded plant
    hlogp01 .. hlogp03.flg their legends: equipment and selectable lines

Every line the user can select is drawn by named "line" commands
(":LINE_SUCTION_WET line ..."), which the plant pages read with the plant's
prefix ("FLOOD.LINE_SUCTION_WET"), together with an invisible named band
along each straight piece, so that a click near the line hits it. The same
names in the legend make its line samples select the lines too. The button
pictures are the plants drawn again without names, bands and texts.

Run from the repository root; regenerating changes nothing.
"""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

# Half the width of the band that makes a line easy to hit.
HIT = 3

PROPERTIES = """\
# Drawing properties of the plant schematics (the plant pages, their
# legends and the task and plant buttons). The selectable lines use the
# pipe property "PIPE" of the page styles.
#   vessels, condenser and evaporator: black outline, light grey
property enabled normal PLANT_EQUIPMENT BLACK LIGHTGRAY BLACK
#   compressor and pump: black outline, white
property enabled normal PLANT_MACHINE BLACK FILLED BLACK
#   coils of condenser and evaporator
property enabled normal PLANT_COIL DIMBLUE TRANSPARENT DIMBLUE
#   refrigerant liquid in the vessels
property enabled normal PLANT_LIQUID DIMCYAN DIMCYAN DIMCYAN
#   valve bodies and flow arrows: black
property enabled normal PLANT_SOLID BLACK LAMPE_BLACK BLACK
#   pipes of the pictures that cannot be selected
property enabled normal PLANT_PIPE BLACK TRANSPARENT BLACK
#   the band along a selectable line: drawn white on white, so only hit
property enabled normal PLANT_HIT WHITE TRANSPARENT WHITE
"""


class Drawing:
    """The commands of one layout file. With names off (the button
    pictures) selectable lines are drawn as plain pipes."""

    def __init__(self, names=True, scale=1.0):
        self.names = names
        self.scale = scale
        self.bands = []
        self.body = []

    def p(self, v):
        return str(round(v * self.scale, 1)).rstrip("0").rstrip(".")

    def pts(self, points):
        return " ".join(self.p(x) + " " + self.p(y) for x, y in points)

    def cmd(self, text):
        self.body.append(text)

    def rect(self, kind, prop, x0, y0, x1, y1):
        self.cmd("%s %s %s" % (kind, prop, self.pts([(x0, y0), (x1, y1)])))

    def poly(self, prop, points):
        self.cmd("polygon %s %s" % (prop, self.pts(points)))

    def line(self, prop, points, name=None):
        prefix = ":%s " % name if name and self.names else ""
        self.cmd("%sline %s %s" % (prefix, prop, self.pts(points)))

    def pipe(self, points, name=None):
        """A pipe through the points; a named one is selectable."""
        if not (name and self.names):
            self.line("PLANT_PIPE", points)
            return
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.bands.append(":%s rectangle PLANT_HIT %s" % (name, self.pts(
                [(min(xa, xb) - HIT, min(ya, yb) - HIT), (max(xa, xb) + HIT, max(ya, yb) + HIT)])))
            self.line("PIPE", [(xa, ya), (xb, yb)], name)

    def text(self, x, y, key):
        self.cmd("use_ling %s %s" % (self.pts([(x, y)]), key))

    def lines(self):
        out = []
        if self.bands:
            out.append("# Bands along the selectable lines, under everything else.")
            out += self.bands
        return out + self.body


# --- Equipment -----------------------------------------------------------------


def coil(d, x0, y0, x1, y1):
    """A zigzag coil across the box, inset by 4."""
    mid = (y0 + y1) / 2
    amp = (y1 - y0) / 2 - 4
    points = [(x0 + 4, mid)]
    x, up = x0 + 7, True
    while x < x1 - 7:
        points.append((x, mid - amp if up else mid + amp))
        x += 6
        up = not up
    points.append((x1 - 4, mid))
    d.line("PLANT_COIL", points)


def heat_exchanger(d, x0, y0, x1, y1):
    d.rect("rectangle", "PLANT_EQUIPMENT", x0, y0, x1, y1)
    coil(d, x0, y0, x1, y1)


def compressor(d, cx, cy, r):
    d.rect("oval", "PLANT_MACHINE", cx - r, cy - r, cx + r, cy + r)
    d.line("PLANT_PIPE", [(cx - 0.75 * r, cy - 0.55 * r), (cx + 0.75 * r, cy - 0.25 * r)])
    d.line("PLANT_PIPE", [(cx - 0.75 * r, cy + 0.55 * r), (cx + 0.75 * r, cy + 0.25 * r)])


def pump(d, cx, cy, r):
    """A pump delivering to the left."""
    d.rect("oval", "PLANT_MACHINE", cx - r, cy - r, cx + r, cy + r)
    d.poly("PLANT_SOLID", [(cx + 0.45 * r, cy - 0.55 * r), (cx + 0.45 * r, cy + 0.55 * r),
                           (cx - 0.6 * r, cy)])


def vessel(d, x0, y0, x1, y1, level):
    """A vessel filled with liquid up to the fraction `level` of its height."""
    d.rect("roundedrect", "PLANT_EQUIPMENT", x0, y0, x1, y1)
    top = y1 - (y1 - y0) * level
    d.rect("rectangle", "PLANT_LIQUID", x0 + 2, top, x1 - 2, y1 - 2)


def valve(d, cx, cy, size=8):
    """A valve in a horizontal line: two triangles tip to tip, with its
    actuator (a stem and a cap) above."""
    h = size * 0.6
    d.poly("PLANT_SOLID", [(cx - size, cy - h), (cx, cy), (cx - size, cy + h)])
    d.poly("PLANT_SOLID", [(cx + size, cy - h), (cx, cy), (cx + size, cy + h)])
    d.line("PLANT_PIPE", [(cx, cy), (cx, cy - size)])
    d.rect("rectangle", "PLANT_SOLID", cx - size * 0.5, cy - size - 2, cx + size * 0.5, cy - size)


def arrow(d, x, y, direction, size=4):
    """A filled flow arrow pointing right, left, up or down, tip at (x, y)."""
    s, w = size, size * 0.6
    shapes = {
        "right": [(x, y), (x - s, y - w), (x - s, y + w)],
        "left": [(x, y), (x + s, y - w), (x + s, y + w)],
        "up": [(x, y), (x - w, y + s), (x + w, y + s)],
        "down": [(x, y), (x - w, y - s), (x + w, y - s)],
    }
    d.poly("PLANT_SOLID", shapes[direction])


# --- Plants ----------------------------------------------------------------------


def high_side(d, comp_x):
    """Compressor, discharge line, condenser, receiver: the part every plant
    shares. The compressor stands at (comp_x, 50)."""
    d.pipe([(comp_x, 37), (comp_x, 19), (110, 19)], "LINE_DISCHARGE")
    arrow(d, 150, 19, "left")
    d.pipe([(50, 28), (50, 42)])
    heat_exchanger(d, 30, 10, 110, 28)
    vessel(d, 30, 42, 90, 56, 0.5)
    compressor(d, comp_x, 50, 13)


def plant_dry(d):
    high_side(d, 190)
    d.pipe([(40, 56), (40, 140), (64, 140)], "LINE_LIQUID_WITH")
    arrow(d, 40, 100, "down")
    d.pipe([(80, 140), (100, 140)])
    valve(d, 72, 140)
    d.pipe([(170, 135), (190, 135), (190, 63)], "LINE_SUCTION_DRY")
    arrow(d, 190, 95, "up")
    heat_exchanger(d, 100, 125, 170, 170)


def plant_flood(d):
    high_side(d, 205)
    d.pipe([(40, 56), (40, 88), (64, 88)], "LINE_LIQUID_WITH")
    arrow(d, 40, 75, "down")
    d.pipe([(80, 88), (140, 88)], "LINE_LIQUID_WITH")
    valve(d, 72, 88)
    d.pipe([(155, 72), (155, 50), (192, 50)], "LINE_SUCTION_DRY")
    arrow(d, 178, 50, "right")
    d.pipe([(155, 132), (155, 164)])
    d.pipe([(147, 172), (95, 172)], "LINE_LIQUID_WITHOUT")
    arrow(d, 115, 172, "left")
    d.pipe([(95, 154), (120, 154), (120, 115), (140, 115)], "LINE_SUCTION_WET")
    arrow(d, 120, 130, "up")
    vessel(d, 140, 72, 170, 132, 0.4)
    pump(d, 155, 172, 8)
    heat_exchanger(d, 20, 148, 95, 178)


def plant_gflood(d):
    high_side(d, 190)
    d.pipe([(40, 56), (40, 80), (64, 80)], "LINE_LIQUID_WITH")
    arrow(d, 40, 70, "down")
    d.pipe([(80, 80), (120, 80)], "LINE_LIQUID_WITH")
    valve(d, 72, 80)
    d.pipe([(165, 70), (165, 50), (177, 50)], "LINE_SUCTION_DRY")
    arrow(d, 165, 60, "up")
    d.pipe([(128, 96), (128, 115), (98, 115), (98, 178), (110, 178)], "LINE_LIQUID_WITHOUT")
    arrow(d, 98, 150, "down")
    d.pipe([(170, 150), (170, 96)], "LINE_SUCTION_WET")
    arrow(d, 170, 120, "up")
    vessel(d, 120, 70, 180, 96, 0.45)
    heat_exchanger(d, 110, 150, 190, 185)


# --- Legends ----------------------------------------------------------------------

PITCH = 12


def legend(d, button, equipment, lines):
    """The plant's pictogram (its button's picture), one row per piece of
    equipment (a small symbol and its name), then one per selectable line (a
    sample that selects the line, and its text)."""
    d.cmd("use_named %s 0 0 100" % button)
    y = 60
    for draw, key in equipment:
        draw(d, 8, y + 5)
        d.text(22, y, key)
        y += PITCH
    y += 4
    for key in lines:
        d.pipe([(0, y + 5), (16, y + 5)], key)
        d.text(22, y, key)
        y += PITCH


def mini_compressor(d, cx, cy):
    compressor(d, cx, cy, 5)


def mini_condenser(d, cx, cy):
    heat_exchanger(d, cx - 8, cy - 4, cx + 8, cy + 4)


def mini_receiver(d, cx, cy):
    vessel(d, cx - 8, cy - 4, cx + 8, cy + 4, 0.5)


def mini_valve(d, cx, cy):
    d.line("PLANT_PIPE", [(cx - 8, cy + 2), (cx + 8, cy + 2)])
    valve(d, cx, cy + 2, 5)


def mini_separator(d, cx, cy):
    vessel(d, cx - 4, cy - 5, cx + 4, cy + 5, 0.4)


def mini_pump(d, cx, cy):
    pump(d, cx, cy, 5)


def mini_evaporator(d, cx, cy):
    heat_exchanger(d, cx - 8, cy - 4, cx + 8, cy + 4)


HIGH_SIDE = [(mini_compressor, "PLANT_COMPRESSOR"), (mini_condenser, "PLANT_CONDENSER"),
             (mini_receiver, "PLANT_RECEIVER"), (mini_valve, "PLANT_EXPANSION")]

LEGENDS = {
    "hlogp01": ("G_BUTTON_SYSTEM_DRY", HIGH_SIDE + [(mini_evaporator, "PLANT_EVAPORATOR")],
                ["LINE_LIQUID_WITH", "LINE_SUCTION_DRY", "LINE_DISCHARGE"]),
    "hlogp02": ("G_BUTTON_SYSTEM_FLOOD", HIGH_SIDE + [(mini_separator, "PLANT_SEPARATOR"), (mini_pump, "PLANT_PUMP"),
                             (mini_evaporator, "PLANT_EVAPORATOR")],
                ["LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET",
                 "LINE_SUCTION_DRY", "LINE_DISCHARGE"]),
    "hlogp03": ("G_BUTTON_SYSTEM_GFLOOD", HIGH_SIDE + [(mini_separator, "PLANT_SEPARATOR"),
                             (mini_evaporator, "PLANT_EVAPORATOR")],
                ["LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT", "LINE_SUCTION_WET",
                 "LINE_SUCTION_DRY", "LINE_DISCHARGE"]),
}

PLANTS = {
    "sys01": ("dry expansion plant", plant_dry),
    "sys02": ("flooded plant with pump circulation", plant_flood),
    "sys03": ("gravity-flooded plant", plant_gflood),
}

# --- Buttons ----------------------------------------------------------------------


def compact_high_side(d):
    """Condenser, compressor and the discharge line between them."""
    d.line("PLANT_PIPE", [(170, 14), (170, 11), (80, 11)])
    arrow(d, 120, 11, "left")
    heat_exchanger(d, 10, 4, 80, 18)
    compressor(d, 170, 24, 10)


def button_dry(d):
    compact_high_side(d)
    d.line("PLANT_PIPE", [(20, 18), (20, 62), (50, 62)])
    d.line("PLANT_PIPE", [(66, 62), (90, 62)])
    valve(d, 58, 62)
    d.line("PLANT_PIPE", [(150, 62), (170, 62), (170, 34)])
    arrow(d, 170, 46, "up")
    heat_exchanger(d, 90, 50, 150, 74)


def button_flood(d):
    compact_high_side(d)
    d.line("PLANT_PIPE", [(20, 18), (20, 40), (44, 40)])
    d.line("PLANT_PIPE", [(60, 40), (110, 40)])
    valve(d, 52, 40)
    d.line("PLANT_PIPE", [(120, 28), (120, 24), (160, 24)])
    d.line("PLANT_PIPE", [(120, 66), (120, 72)])
    d.line("PLANT_PIPE", [(114, 78), (70, 78)])
    d.line("PLANT_PIPE", [(70, 70), (90, 70), (90, 50), (110, 50)])
    vessel(d, 110, 28, 130, 66, 0.4)
    pump(d, 120, 78, 6)
    heat_exchanger(d, 10, 66, 70, 86)


def button_gflood(d):
    compact_high_side(d)
    d.line("PLANT_PIPE", [(20, 18), (20, 36), (44, 36)])
    d.line("PLANT_PIPE", [(60, 36), (100, 36)])
    valve(d, 52, 36)
    d.line("PLANT_PIPE", [(140, 28), (140, 24), (160, 24)])
    d.line("PLANT_PIPE", [(108, 46), (108, 56), (86, 56), (86, 80), (96, 80)])
    d.line("PLANT_PIPE", [(142, 66), (142, 46)])
    vessel(d, 100, 28, 150, 46, 0.45)
    heat_exchanger(d, 96, 66, 160, 86)


def task_series(d):
    d.line("PLANT_PIPE", [(2, 24), (132, 24)])
    valve(d, 24, 24, 11)
    # A strainer: a box with its screen drawn across.
    d.rect("rectangle", "PLANT_EQUIPMENT", 48, 13, 72, 35)
    d.line("PLANT_COIL", [(51, 32), (69, 16)])
    # A check valve: the flow's triangle against a seat.
    d.poly("PLANT_SOLID", [(88, 14), (106, 24), (88, 34)])
    d.rect("rectangle", "PLANT_SOLID", 106, 13, 109, 35)
    arrow(d, 132, 24, "right", 8)


def task_single(d):
    d.line("PLANT_PIPE", [(10, 36), (124, 36)])
    for x in (30, 104):
        d.rect("rectangle", "PLANT_SOLID", x - 1, 28, x + 1, 44)
    d.poly("PLANT_SOLID", [(49, 24), (67, 36), (49, 48)])
    d.poly("PLANT_SOLID", [(85, 24), (67, 36), (85, 48)])
    d.line("PLANT_PIPE", [(67, 36), (67, 12)])
    d.rect("rectangle", "PLANT_SOLID", 53, 8, 81, 12)


def task_safety(d):
    vessel(d, 10, 36, 100, 62, 0.45)
    # Safety valve on the vessel: inlet from below, outlet to the right, the
    # spring above.
    d.line("PLANT_PIPE", [(70, 36), (70, 28)])
    d.poly("PLANT_SOLID", [(63, 28), (77, 28), (70, 18)])
    d.poly("PLANT_SOLID", [(80, 11), (80, 25), (70, 18)])
    d.line("PLANT_COIL", [(70, 18), (66, 15), (74, 12), (66, 9), (74, 6), (70, 3)])
    d.line("PLANT_PIPE", [(80, 18), (120, 18), (120, 6)])
    arrow(d, 120, 1, "up", 6)


BUTTONS = [
    ("G_BUTTON_TASK_SERIES", "Components in series on a line", task_series, 1.0),
    ("G_BUTTON_TASK_SINGLE", "One valve", task_single, 1.0),
    ("G_BUTTON_TASK_SAFETY", "A safety valve on a vessel", task_safety, 1.0),
    ("G_BUTTON_SYSTEM_DRY", "Dry expansion plant", button_dry, 1.0),
    ("G_BUTTON_SYSTEM_FLOOD", "Flooded plant, pump circulation", button_flood, 1.0),
    ("G_BUTTON_SYSTEM_GFLOOD", "Gravity-flooded plant", button_gflood, 1.0),
]

# --- Files ------------------------------------------------------------------------


def write(name, lines):
    with open(os.path.join(DATA, name + ".flg"), "w", encoding="cp1252", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    header = "# Written by tools/make_drawings.py; change the script, not this file."
    buttons = [header, ""] + PROPERTIES.splitlines() + [""]
    buttons.append("# The pictures of the task and plant buttons, scaled to the buttons' width.")
    for name, text, draw, scale in BUTTONS:
        d = Drawing(names=False, scale=scale)
        draw(d)
        buttons += ["begin_named " + name, 'create_ling "%s"' % text] + d.lines() + ["end_named", ""]
    write("buttons", buttons[:-1])

    for name, (title, draw) in PLANTS.items():
        d = Drawing()
        draw(d)
        write(name, [header, "# The " + title + "."] + d.lines())

    for name, (button, equipment, lines) in LEGENDS.items():
        d = Drawing()
        legend(d, button, equipment, lines)
        write(name, [header, "# Legend of " + PLANTS["sys" + name[-2:]][0] + "."] + d.lines())


if __name__ == "__main__":
    main()
