#!/usr/bin/env python3
"""Writes the component figures into data/: one layout file per symbol of
the types sheet ("fig_<symbol>.flg", e.g. SYM_STOP_ANGLE -> fig_stop_angle.flg)
and "nofigure.flg", read when a named figure gives nothing.

A figure shows the type's symbol large, on a piece of line: the symbol
(comp.flg: 40 x 20 units, flow left to right, pipe ends at y 10) placed at
(35, 35) with the width 80, so its pipe ends lie at (35, 55) and (115, 55);
pipe stubs out to x 0 and 150, a flow arrow below the inlet, and above the
body what drives the family: handwheel, lever, gear box, motor, coil, pilot,
float chamber, spring bonnet; tubes and fittings get their dimensions. The
drawings use the component styles COMPONENT_NORMAL (lines, white fills) and
COMPONENT_FILLED (solid parts) and stay within 150 x 100, the box the pages
fit them into, so every symbol is drawn at the same scale.

    python3 tools/make_figures.py         # writes the 34 files into data/

The types sheet names a figure by the base name (tools/make_catalogue.py
derives it from the symbol with figure_name below).
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

N = "COMPONENT_NORMAL"
F = "COMPONENT_FILLED"

# Where the symbol stands: template x -> 35 + 2 x, template y -> 35 + 2 y.
PORT_Y = 55


def figure_name(symbol):
    """The figure file's base name of a symbol: SYM_STOP -> fig_stop."""
    return "fig_" + symbol[len("SYM_"):].lower()


def sx(x):
    return 35 + 2 * x


def line(*points, prop=N):
    return "line %s %s" % (prop, " ".join(str(p) for p in points))


def polygon(*points, prop=N):
    return "polygon %s %s" % (prop, " ".join(str(p) for p in points))


def rect(x0, y0, x1, y1, prop=N):
    return "rectangle %s %d %d %d %d" % (prop, x0, y0, x1, y1)


def oval(x0, y0, x1, y1, prop=N):
    return "oval %s %d %d %d %d" % (prop, x0, y0, x1, y1)


def text(x, y, key):
    return "use_ling %d %d %s" % (x, y, key)


def spring(cx, bottom, top, half=5):
    """A zigzag spring on the axis cx from bottom up to top."""
    pts = [cx, bottom]
    y = bottom - 3
    side = -1
    while y - 3 > top:
        pts += [cx + side * half, y]
        side = -side
        y -= 3
    pts += [cx, top]
    return line(*pts)


# --- what every figure has -------------------------------------------------

def line_stubs():
    """Single-line pipe stubs and the flanges at the valve's ends."""
    return [
        line(0, PORT_Y, 35, PORT_Y),
        line(115, PORT_Y, 150, PORT_Y),
        line(35, PORT_Y - 7, 35, PORT_Y + 7),
        line(115, PORT_Y - 7, 115, PORT_Y + 7),
    ]


def tube_stubs(left_top, left_bottom, right_top, right_bottom):
    """Tube walls continuing the ends of a tube or fitting."""
    return [
        line(0, left_top, 35, left_top),
        line(0, left_bottom, 35, left_bottom),
        line(115, right_top, 150, right_top),
        line(115, right_bottom, 150, right_bottom),
    ]


def flow_arrow():
    return [line(8, 86, 38, 86), polygon(38, 81, 48, 86, 38, 91, prop=F)]


# --- drives and details of the families ------------------------------------

def handwheel(cx):
    """Gland, spindle and a handwheel seen from the side."""
    return [
        rect(cx - 5, 31, cx + 5, 38),
        line(cx, 31, cx, 16),
        oval(cx - 18, 9, cx + 18, 21),
        rect(cx - 3, 12, cx + 3, 18, F),
    ]


def lever(cx):
    """The lever drawn out from the symbol's short one, with its knob."""
    return [
        rect(cx + 16, 39, cx + 46, 43, F),
        oval(cx + 44, 35, cx + 54, 47),
    ]


def gearbox(cx):
    """A neck from the disc, a gear box and its handwheel edge on."""
    return [
        line(cx, 49, cx, 26),
        rect(cx - 12, 12, cx + 12, 26),
        line(cx + 12, 19, cx + 22, 19),
        oval(cx + 22, 7, cx + 28, 31),
    ]


def filter_cover(cx, top):
    """The screen's cover on top of the body and its bolts."""
    return [
        line(cx, top, cx, top - 5),
        rect(cx - 12, top - 10, cx + 12, top - 5),
        line(cx - 9, top - 10, cx - 9, top - 13),
        line(cx + 9, top - 10, cx + 9, top - 13),
    ]


def drain(cx, bottom):
    return [line(cx, bottom, cx, bottom + 6), rect(cx - 3, bottom + 6, cx + 3, bottom + 10, F)]


def scale_plate():
    """The turn scale of a regulating valve and the spindle's pointer."""
    return [
        rect(100, 8, 118, 34),
        line(100, 14, 106, 14),
        line(100, 21, 106, 21),
        line(100, 28, 106, 28),
        line(75, 24, 94, 24),
        polygon(94, 21, 100, 24, 94, 27, prop=F),
    ]


def motor():
    return [
        line(75, 36, 75, 38),
        rect(57, 12, 93, 36),
        text(70, 17, "M"),
        line(93, 24, 112, 24, 112, 12, 128, 12),
        rect(128, 9, 134, 15, F),
    ]


def float_chamber():
    return [
        rect(60, 6, 120, 36),
        line(62, 18, 118, 18),
        oval(94, 12, 110, 28, F),
        line(75, 36, 102, 20),
    ]


def sight_ring_behind():
    return [oval(51, 31, 99, 79)]


def sight_ring_bolts():
    return [
        oval(56, 36, 61, 41, F),
        oval(89, 36, 94, 41, F),
        oval(56, 69, 61, 74, F),
        oval(89, 69, 94, 74, F),
        oval(72, 52, 78, 58, F),
    ]


def gas_pilot():
    """The line of the driving gas into the diaphragm, with its needle valve."""
    return [
        line(75, 39, 75, 26, 140, 26),
        polygon(105, 21, 113, 26, 105, 31),
        polygon(121, 21, 113, 26, 121, 31),
        line(113, 26, 113, 17),
        rect(108, 14, 118, 17, F),
        polygon(90, 22, 82, 26, 90, 30, prop=F),
    ]


def main_pilot():
    """The pilot valve fed from the inlet, its spring and the line into the
    diaphragm of the main valve."""
    return [
        oval(18, 53, 22, 57, F),
        line(20, 55, 20, 22, 46, 22),
        polygon(46, 16, 56, 22, 46, 28),
        polygon(66, 16, 56, 22, 66, 28),
        spring(56, 16, 4, 4),
        line(66, 22, 75, 22, 75, 39),
    ]


def coil():
    return [
        line(75, 36, 75, 39),
        rect(59, 12, 91, 36),
        line(63, 34, 71, 14),
        line(71, 34, 79, 14),
        line(79, 34, 87, 14),
        rect(91, 18, 103, 30),
        line(103, 24, 128, 24),
    ]


def check_bonnet():
    return [
        rect(65, 14, 85, 39),
        spring(75, 39, 17),
        rect(67, 10, 83, 14, F),
    ]


def pressure_bonnet():
    return [
        polygon(63, 39, 68, 14, 82, 14, 87, 39),
        spring(75, 39, 18, 6),
        line(75, 14, 75, 6),
        rect(69, 2, 81, 6, F),
        line(130, PORT_Y, 130, 27, 85, 27),
        oval(128, PORT_Y - 2, 132, PORT_Y + 2, F),
    ]


def safety_bonnet():
    return [
        polygon(63, 39, 67, 12, 83, 12, 87, 39),
        spring(75, 39, 16, 6),
        rect(68, 6, 82, 12, F),
        line(82, 9, 104, 4),
        oval(102, 1, 108, 7, F),
    ]


def double_safety():
    parts = []
    for cx in (61, 89):
        parts += [
            polygon(cx - 6, 39, cx - 3, 18, cx + 3, 18, cx + 6, 39),
            spring(cx, 39, 20, 3),
            rect(cx - 4, 14, cx + 4, 18, F),
        ]
    parts += [line(75, 61, 75, 76), oval(63, 76, 87, 82)]
    return parts


def length_dimension():
    return [
        line(35, 45, 35, 24),
        line(115, 45, 115, 24),
        line(35, 30, 115, 30),
        polygon(35, 30, 43, 27, 43, 33, prop=F),
        polygon(115, 30, 107, 27, 107, 33, prop=F),
        text(72, 15, "L"),
    ]


def height_dimension(up):
    if up:
        arrow = polygon(136, 23, 140, 15, 144, 23, prop=F)
    else:
        arrow = polygon(136, 37, 140, 45, 144, 37, prop=F)
    return [line(140, 15, 140, 45), arrow, text(128, 2, "H")]


def bend_radius():
    return [
        line(59, 65, 76, 48),
        polygon(79, 45, 70, 49, 75, 54, prop=F),
        text(54, 44, "R"),
    ]


def diameters(left_top, left_bottom, right_top, right_bottom):
    """Diameter marks at both ends, named d1 (inlet) and d2 (outlet)."""
    return [
        line(20, left_top, 20, left_bottom),
        line(17, left_top, 23, left_top),
        line(17, left_bottom, 23, left_bottom),
        text(12, left_top - 16, "d1"),
        line(130, right_top, 130, right_bottom),
        line(127, right_top, 133, right_top),
        line(127, right_bottom, 133, right_bottom),
        text(122, right_top - 16, "d2"),
    ]


# --- the figures ------------------------------------------------------------

# symbol -> (title, parts drawn behind the symbol, parts drawn over it,
#            stubs); the flow arrow is added to every figure.
def figures():
    valves = line_stubs()
    return {
        "SYM_STOP": ("stop valve: handwheel on its spindle", [], handwheel(75), valves),
        "SYM_STOP_ANGLE": ("angle stop valve: handwheel", [], handwheel(75), valves),
        "SYM_BALL": ("ball valve: quarter-turn lever", [], lever(75), valves),
        "SYM_BUTTERFLY": ("butterfly valve: gear box with handwheel", [], gearbox(75), valves),
        "SYM_FILTER": ("strainer: screen cover and drain plug", [],
                       filter_cover(75, 39) + drain(75, 71), valves),
        "SYM_FILTER_ANGLE": ("angle strainer: screen cover", [], filter_cover(65, 39), valves),
        "SYM_STOP_FILTER": ("stop valve with strainer: handwheel and screen cover", [],
                            handwheel(sx(11)) + filter_cover(sx(30), sx(3)), valves),
        "SYM_STOP_FILTER_ANGLE": ("angle stop valve with strainer", [],
                                  handwheel(sx(11)) + filter_cover(sx(30), sx(3)), valves),
        "SYM_REG": ("regulating valve: handwheel and turn scale", [],
                    handwheel(75) + scale_plate(), valves),
        "SYM_REG_ANGLE": ("angle regulating valve: handwheel and turn scale", [],
                          handwheel(75) + scale_plate(), valves),
        "SYM_MOTOR": ("motor valve: the motor and its cable", [], motor(), valves),
        "SYM_FLOAT": ("float valve: the float chamber", [], float_chamber(), valves),
        "SYM_SIGHTGLASS": ("sight glass: flange ring, bolts, indicator", sight_ring_behind(),
                           sight_ring_bolts(), valves),
        "SYM_GASVALVE": ("gas-operated valve: driving gas with needle valve", [], gas_pilot(),
                         valves),
        "SYM_MAIN": ("main valve: pilot fed from the inlet", [], main_pilot(), valves),
        "SYM_MAIN_CHECK": ("main valve with check function: pilot", [], main_pilot(), valves),
        "SYM_SOLENOID": ("solenoid valve: coil and terminal box", [], coil(), valves),
        "SYM_SOLENOID_ANGLE": ("angle solenoid valve: coil", [], coil(), valves),
        "SYM_SOLENOID_CHECK": ("solenoid valve with check function: coil", [], coil(), valves),
        "SYM_CHECK": ("check valve: spring under its cover", [], check_bonnet(), valves),
        "SYM_CHECK_ANGLE": ("angle check valve: spring under its cover", [], check_bonnet(),
                            valves),
        "SYM_PRESSREG": ("pressure regulator: spring bonnet, set screw, sensing line", [],
                         pressure_bonnet(), valves),
        "SYM_SAFETY": ("safety valve: spring bonnet and lifting lever", [], safety_bonnet(),
                       valves),
        "SYM_SAFETY_DOUBLE": ("two safety valves on a change-over valve", [], double_safety(),
                              valves),
        "SYM_TUBE": ("tube: its length", [], length_dimension(), tube_stubs(49, 61, 49, 61)),
        "SYM_TUBE_UP": ("rising tube: length and height", [],
                        length_dimension() + height_dimension(True), tube_stubs(49, 61, 49, 61)),
        "SYM_TUBE_DOWN": ("falling tube: length and height", [],
                          length_dimension() + height_dimension(False),
                          tube_stubs(49, 61, 49, 61)),
        "SYM_BEND": ("90 degree bend: its radius", [], bend_radius(), valves),
        "SYM_BEND_45": ("45 degree bend: its radius", [], bend_radius(), valves),
        "SYM_ENLARGE": ("sudden enlargement: both diameters", [], diameters(49, 61, 41, 69),
                        tube_stubs(49, 61, 41, 69)),
        "SYM_CONTRACT": ("sudden contraction: both diameters", [], diameters(41, 69, 49, 61),
                         tube_stubs(41, 69, 49, 61)),
        "SYM_REDUCER": ("concentric reducer: both diameters", [], diameters(41, 69, 49, 61),
                        valves),
        "SYM_REDUCER_ECC": ("eccentric reducer: both diameters", [], diameters(41, 69, 41, 57),
                            valves),
    }


HEADER = """# The figure of the component types drawn with %s (%s), written by
# tools/make_figures.py: the symbol at width 80 on its piece of line, within
# 150 x 100. Read after comp.flg, which defines the symbol.
"""


def figure_text(symbol, title, behind, over, stubs):
    lines = [HEADER % (symbol, title)]
    lines += behind
    lines += stubs
    lines.append("use_named %s 35 35 80" % symbol)
    lines += over
    lines += flow_arrow()
    return "\n".join(lines) + "\n"


NOFIGURE = """# The picture shown when a component's figure cannot be read: a framed
# sign, a crossed-out picture and the text "No picture". Written by
# tools/make_figures.py.
rectangle NORMAL 0 0 150 100
rectangle NORMAL 45 12 105 62
polygon NORMAL 49 58 66 36 77 48 86 40 101 58
oval NORMAL 88 18 98 28
line NORMAL 45 12 105 62
line NORMAL 45 62 105 12
use_ling 48 72 TXT_NO_FIGURE
"""


def main():
    for symbol, (title, behind, over, stubs) in figures().items():
        path = os.path.join(DATA, figure_name(symbol) + ".flg")
        with open(path, "w", encoding="cp1252", newline="\n") as f:
            f.write(figure_text(symbol, title, behind, over, stubs))
    with open(os.path.join(DATA, "nofigure.flg"), "w", encoding="cp1252", newline="\n") as f:
        f.write(NOFIGURE)


if __name__ == "__main__":
    main()
