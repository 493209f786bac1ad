#!/usr/bin/env python3
"""Generate the shipped component catalogue (the database sheets in data/).

Every number in the sheets follows from the rules in this file; data/README.md
explains them. Run from anywhere:

    python3 tools/make_catalogue.py            # writes data/*.dba
    python3 tools/make_catalogue.py --out DIR  # writes into another folder

The sheets are tab-delimited, Windows-1252, LF line ends. The first cell of
every sheet (line 0, column 0) is the header checksum; it is written as the
placeholder CHECKSUM_PLACEHOLDER and is stamped afterwards by the stamping tool.
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_figures import figure_name  # noqa: E402  (the figure of each symbol)

CHECKSUM_PLACEHOLDER = "0"

# --------------------------------------------------------------------------
# Standard sizes: seamless carbon-steel tube, normal wall (outer diameter and
# wall in mm). The inner diameter of each size is the DN table's exact
# diameter and the bore used for valves, tubes, bends and fittings.
# --------------------------------------------------------------------------
STEEL_TUBE = [
    # DN, OD, wall
    (10, 17.2, 1.8),
    (15, 21.3, 2.0),
    (20, 26.9, 2.3),
    (25, 33.7, 2.6),
    (32, 42.4, 2.6),
    (40, 48.3, 2.6),
    (50, 60.3, 2.9),
    (65, 76.1, 2.9),
    (80, 88.9, 3.2),
    (100, 114.3, 3.6),
    (125, 139.7, 4.0),
    (150, 168.3, 4.5),
    (200, 219.1, 6.3),
    (250, 273.0, 6.3),
    (300, 323.9, 7.1),
]
DN_LIST = [row[0] for row in STEEL_TUBE]
OD = {dn: od for dn, od, _ in STEEL_TUBE}
DI = {dn: round(od - 2 * s, 1) for dn, od, s in STEEL_TUBE}

# Nominal pipe size in inches for each DN.
NPS = {
    10: (3, 8), 15: (1, 2), 20: (3, 4), 25: (1, 1), 32: (5, 4), 40: (3, 2),
    50: (2, 1), 65: (5, 2), 80: (3, 1), 100: (4, 1), 125: (5, 1), 150: (6, 1),
    200: (8, 1), 250: (10, 1), 300: (12, 1),
}

# Stainless tube: same outer diameters, wall from the pressure rule below.
STAINLESS_WALLS = [1.6, 2.0, 2.3, 2.6, 2.9, 3.2, 3.6, 4.0, 4.5, 5.0, 5.6, 6.3, 7.1]
STAINLESS_PS_MPA = 5.2      # 52 bar
STAINLESS_F_MPA = 150.0     # allowable stress, austenitic steel at 50 degC
STAINLESS_TOL = 0.875       # 12.5 % minus tolerance on the wall


def stainless_wall(od):
    need = STAINLESS_PS_MPA * od / (2 * STAINLESS_F_MPA + STAINLESS_PS_MPA) / STAINLESS_TOL
    least = 1.6 if od < 42.4 else (2.0 if od <= 88.9 else 2.6)
    need = max(need, least)
    for s in STAINLESS_WALLS:
        if s >= need - 1e-9:
            return s
    raise ValueError("no stainless wall for OD %g" % od)


def inch_text(dn):
    """Nominal pipe size in inches, without the inch sign: INCH is stored in
    project files between double quotes, so it must not hold one itself."""
    num, den = NPS[dn]
    whole, rest = divmod(num, den)
    if rest == 0:
        return "%d" % whole
    if whole == 0:
        return "%d/%d" % (rest, den)
    return "%d %d/%d" % (whole, rest, den)


def dn_range(lo, hi):
    return [dn for dn in DN_LIST if lo <= dn <= hi]


# --------------------------------------------------------------------------
# Refrigerants and pressure classes.
# Design pressure (bar gauge) that a component must stand: the saturation
# pressure at +55 degC (bubble point for blends); for the refrigerants whose
# critical temperature lies below 55 degC (low-temperature circuits with
# standstill pressure control) the saturation pressure at +15 degC, or the
# critical pressure when that lies below +15 degC.
# --------------------------------------------------------------------------
REFRIGERANTS = [
    # name, design pressure bar gauge
    ("R12", 12.6),
    ("R22", 20.7),
    ("R134A", 13.9),
    ("R404A", 24.8),
    ("R407C", 23.8),
    ("R502", 22.1),
    ("R507", 25.4),
    ("R717", 22.1),
    ("R23", 35.8),
    ("R123", 1.5),
    ("R123A", 1.5),
    ("R124", 7.8),
    ("R125", 27.4),
    ("R508B", 37.2),
    ("R290", 18.1),
    ("R600", 4.6),
    ("R600A", 6.7),
    ("R1270", 21.8),
    ("R410A", 33.4),
    ("R744", 49.9),
]

# Lines in the column order of the plant-module sheets (column 0 is the type).
LINE_LABELS = ["Liquid with", "Liquid without", "Wetsuction", "Drysuction",
               "Discharge", "By-pass/defrost", "Ext.safety", "pres.control",
               "Int.safety"]

# Valve family of a line when nothing else is said: 1 liquid with gas and
# 2 liquid without gas are liquid (B2), 3 wet suction is wet (B6), 4 dry
# suction is dry gas (B5), 5 discharge and 6 by-pass/defrost are hot gas (B4);
# 7, 8 and 9 (safety and pressure-control lines) are listed but not computed (B7).
LINE_FAMILY = {1: "B2", 2: "B2", 3: "B6", 4: "B5", 5: "B4", 6: "B4",
               7: "B7", 8: "B7", 9: "B7"}

# Lines that a plant type offers: the dry-expansion plant has no pumped-liquid
# and no wet-suction line.
PLANT_LINES = {
    "mod-dry": {1, 4, 5, 6, 7, 8, 9},
    "mod-pump": set(range(1, 10)),
    "mod-grav": set(range(1, 10)),
}


def fmt(v, digits=12):
    """A number as the cell text: integers without a point, else %g."""
    if isinstance(v, str):
        return v
    if abs(v - round(v)) < 1e-12 and abs(v) < 1e12:
        return "%d" % int(round(v))
    return ("%%.%dg" % digits) % v


def round_kv(kv):
    """Flow coefficient rounded the way a catalogue lists it."""
    if kv < 10:
        return round(kv, 1) if kv >= 1 else round(kv, 2)
    if kv < 100:
        return float(round(kv))
    if kv < 1000:
        return float(5 * round(kv / 5))
    return float(10 * round(kv / 10))


def sig(v, n=3):
    if v == 0:
        return 0.0
    return round(v, n - 1 - int(math.floor(math.log10(abs(v)))))


def zeta_of_size(zeta50, dn):
    """Loss coefficient at a size: the type's value at DN 50, a little higher
    for small valves and a little lower for large ones."""
    return zeta50 * (50.0 / dn) ** 0.15


def kv_from_zeta(di, zeta):
    """kv (m3/h) of a valve with loss coefficient zeta in a bore di (mm):
    kv = 3600 A sqrt(2 * 1e5 / (1000 zeta)), i.e. 0.03999 di^2 / sqrt(zeta)."""
    area = math.pi / 4 * (di / 1000.0) ** 2
    return 3600.0 * area * math.sqrt(200.0 / zeta)


def zeta_from_kv(di, kv):
    area = math.pi / 4 * (di / 1000.0) ** 2
    return 200.0 * (3600.0 * area / kv) ** 2


# --------------------------------------------------------------------------
# Polynomials: the engine evaluates K + K1 x + ... + K5 x^5 in the units of x
# (per cent of opening, bar of pressure drop or offset, or a pressure ratio).
# The shapes are written over a normalised variable u = (x - x0) / (x1 - x0)
# and expanded here into powers of x.
# --------------------------------------------------------------------------
def poly_mul(a, b):
    out = [0.0] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def expand(shape, x0, x1, scale):
    """shape: coefficients c_i of f(u) = sum c_i u^i. Returns six coefficients
    of scale * f((x - x0) / (x1 - x0)) as a polynomial in x."""
    a = 1.0 / (x1 - x0)
    lin = [-x0 * a, a]            # u as a polynomial in x
    result = [0.0]
    power = [1.0]
    for c in shape:
        term = [c * p for p in power]
        if len(term) > len(result):
            result += [0.0] * (len(term) - len(result))
        for i, t in enumerate(term):
            result[i] += t
        power = poly_mul(power, lin)
    result = [scale * r for r in result]
    result += [0.0] * (6 - len(result))
    return result[:6]


def poly_eval(k, x):
    return sum(c * x ** i for i, c in enumerate(k))


SMOOTHSTEP = [0.0, 0.0, 3.0, -2.0]        # 3u^2 - 2u^3: 0 at u=0, 1 at u=1

# --------------------------------------------------------------------------
# The component types.
# --------------------------------------------------------------------------
class T:
    def __init__(self, name, prefix, group, symbol, text, **kw):
        self.name = name
        self.prefix = prefix
        self.group = group
        self.symbol = symbol
        self.text = text
        self.__dict__.update(kw)


ALL_ON = {1: "B2", 2: "B2", 3: "B6", 4: "B5", 5: "B4", 6: "B4"}


def lines(*nums, **override):
    """A line map: the given line numbers with their usual family; keyword
    arguments L1=..., L3=... set a family explicitly."""
    out = {n: LINE_FAMILY[n] for n in nums}
    for key, code in override.items():
        out[int(key[1:])] = code
    return out


STOP_LINES = lines(1, 2, 3, 4, 5, 6, 7, 8, 9)
GAS_LINES = lines(3, 4, 5, 6)
LIQ_LINES = lines(1, 2)

VALVES = [
    # ---- stop valves --------------------------------------------------
    T("TUW straight", "TUWS", "GROUP_STOP", "SYM_STOP", "Stop valve TUW, straight",
      kind="stop", zeta=4.5, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=STOP_LINES),
    T("TUW angle", "TUWA", "GROUP_STOP", "SYM_STOP_ANGLE", "Stop valve TUW, angle",
      kind="stop", zeta=2.8, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=STOP_LINES),
    T("TOQ straight", "TOQS", "GROUP_STOP", "SYM_STOP", "Stop valve TOQ, straight, high pressure",
      kind="stop", zeta=5.0, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=150,
      lines=STOP_LINES),
    T("TOQ angle", "TOQA", "GROUP_STOP", "SYM_STOP_ANGLE", "Stop valve TOQ, angle, high pressure",
      kind="stop", zeta=3.0, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=150,
      lines=STOP_LINES),
    T("TOQ/TUW straight", "TOQTUWS", "GROUP_STOP", "SYM_STOP",
      "Stop valve TOQ/TUW, straight, large welded housing",
      kind="stop", zeta=4.0, sizes=dn_range(65, 300), ps=40, tmin=-60, tmax=150,
      lines=STOP_LINES),
    T("TOQ/TUW angle", "TOQTUWA", "GROUP_STOP", "SYM_STOP_ANGLE",
      "Stop valve TOQ/TUW, angle, large welded housing",
      kind="stop", zeta=2.5, sizes=dn_range(65, 300), ps=40, tmin=-60, tmax=150,
      lines=STOP_LINES),
    T("TYB", "TYB", "GROUP_STOP", "SYM_BALL", "Ball valve TYB, full bore",
      kind="stop", zeta=0.15, sizes=dn_range(15, 200), ps=52, tmin=-50, tmax=150,
      lines=STOP_LINES),
    T("JQ", "JQ", "GROUP_STOP", "SYM_BUTTERFLY", "Butterfly valve JQ",
      kind="stop", zeta=0.5, sizes=dn_range(50, 300), ps=25, tmin=-50, tmax=120,
      lines=lines(2, 3, 4, 5, 6)),
    T("WOZ", "WOZ", "GROUP_STOP", "SYM_STOP", "Service stop valve WOZ, cap-sealed",
      kind="stop", zeta=5.5, sizes=dn_range(15, 50), ps=40, tmin=-60, tmax=150,
      lines=lines(1, 2, 4, 5, 8)),
    T("WEX", "WEX", "GROUP_STOP", "SYM_STOP", "Stop valve WEX, extended spindle",
      kind="stop", zeta=3.5, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=STOP_LINES),
    # ---- filters and strainers ----------------------------------------
    T("XE", "XE", "GROUP_FILTER", "SYM_FILTER", "Strainer XE, Y-pattern",
      kind="filter", zeta=3.0, mesh=100, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=150,
      lines=lines(1, 2, 3, 4, 5, 6, 8)),
    T("NUP", "NUP", "GROUP_FILTER", "SYM_FILTER", "Liquid filter NUP, in-line",
      kind="filter", zeta=2.5, mesh=150, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=lines(1, 2, 8)),
    T("NUP straight", "NUPS", "GROUP_FILTER", "SYM_FILTER", "Liquid filter NUP, straight",
      kind="filter", zeta=2.5, mesh=150, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=LIQ_LINES),
    T("NUP angle", "NUPA", "GROUP_FILTER", "SYM_FILTER_ANGLE", "Liquid filter NUP, angle",
      kind="filter", zeta=2.0, mesh=150, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=LIQ_LINES),
    T("TAJ straight", "TAJS", "GROUP_FILTER", "SYM_FILTER", "Gas filter TAJ, straight",
      kind="filter", zeta=2.0, mesh=250, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=GAS_LINES),
    T("TAJ angle", "TAJA", "GROUP_FILTER", "SYM_FILTER_ANGLE", "Gas filter TAJ, angle",
      kind="filter", zeta=1.6, mesh=250, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=GAS_LINES),
    T("NUP/TAJ straight", "NUPTAJS", "GROUP_FILTER", "SYM_STOP_FILTER",
      "Stop valve with filter NUP/TAJ, straight",
      kind="filter", zeta=5.5, mesh=150, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=lines(1, 2, 3, 4, 5, 6)),
    T("NUP/TAJ angle", "NUPTAJA", "GROUP_FILTER", "SYM_STOP_FILTER_ANGLE",
      "Stop valve with filter NUP/TAJ, angle",
      kind="filter", zeta=4.0, mesh=150, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=lines(1, 2, 3, 4, 5, 6)),
    # ---- hand regulating valves ---------------------------------------
    T("MUV straight", "MUVS", "GROUP_REGULATING", "SYM_REG", "Regulating valve MUV, straight",
      kind="muv", zeta=9.0, cone=[0.0, 0.0, 1.0], sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=150, lines=lines(1, 2, 3, 4, 5, 6, L1="B3")),
    T("MUV angle", "MUVA", "GROUP_REGULATING", "SYM_REG_ANGLE", "Regulating valve MUV, angle",
      kind="muv", zeta=7.0, cone=[0.0, 0.0, 1.0], sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=150, lines=lines(1, 2, 3, 4, 5, 6, L1="B3")),
    T("MUV-L", "MUVL", "GROUP_REGULATING", "SYM_REG", "Regulating valve MUV-L, liquid cone",
      kind="muv", zeta=25.0, cone=[0.0, 0.0, 0.2, 0.8], sizes=dn_range(15, 80), ps=52,
      tmin=-60, tmax=150, lines=lines(1, 2, L1="B3")),
    T("MUV-V", "MUVV", "GROUP_REGULATING", "SYM_REG", "Regulating valve MUV-V, vapour cone",
      kind="muv", zeta=6.0, cone=[0.0, 0.5, 0.5], sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=150, lines=lines(3, 4, 5, 6)),
    T("MUV", "MUV", "GROUP_REGULATING", "SYM_REG", "Regulating valve MUV, compact",
      kind="muv", zeta=12.0, cone=[0.0, 0.0, 1.0], sizes=dn_range(15, 50), ps=40,
      tmin=-60, tmax=150, lines=lines(1, 2, 8, L1="B3")),
    T("PEW", "PEW", "GROUP_REGULATING", "SYM_MOTOR", "Motor valve PEW, regulating",
      kind="plain", zeta=10.0, sizes=dn_range(15, 150), ps=52, tmin=-50, tmax=100,
      ambient=True, lines=lines(1, 2, 3, 4, 5, 6, L1="B3")),
    T("PEWA", "PEWA", "GROUP_REGULATING", "SYM_MOTOR", "Motor valve PEWA, expansion",
      kind="plain", zeta=16.0, sizes=dn_range(15, 80), ps=52, tmin=-50, tmax=100,
      ambient=True, lines=lines(1, 2, L1="B3")),
    T("LYB", "LYB", "GROUP_REGULATING", "SYM_FLOAT", "High-pressure float valve LYB",
      kind="plain", zeta=8.0, sizes=dn_range(15, 100), ps=25, tmin=-50, tmax=100,
      lines=lines(1, L1="B3"), plants={"mod-pump", "mod-grav"}),
    # ---- other shut-off devices ---------------------------------------
    T("LUK", "LUK", "GROUP_STOP", "SYM_BALL", "Motor-operated ball valve LUK",
      kind="plain", zeta=0.2, sizes=dn_range(15, 200), ps=40, tmin=-40, tmax=100,
      ambient=True, lines=lines(1, 2, 3, 4, 5, 6)),
    T("FEM", "FEM", "GROUP_STOP", "SYM_SIGHTGLASS", "Sight glass FEM, flow-through",
      kind="plain", zeta=1.5, sizes=dn_range(15, 100), ps=25, tmin=-50, tmax=100,
      lines=lines(1, 2)),
    T("GIR", "GIR", "GROUP_STOP", "SYM_GASVALVE", "Gas-operated stop valve GIR",
      kind="plain", zeta=4.5, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      lines=lines(1, 2, 3, 4, 5, 6)),
    T("GIRS", "GIRS", "GROUP_STOP", "SYM_GASVALVE", "Gas-operated stop valve GIRS, solenoid pilot",
      kind="plain", zeta=5.0, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=150,
      ambient=True, lines=lines(1, 2, 3, 4, 5, 6)),
    # ---- main and servo valves ----------------------------------------
    T("BQ", "BQ", "GROUP_MAIN", "SYM_MAIN", "Servo-operated main valve BQ",
      kind="main", zeta=5.0, dp0=0.05, dp100=0.2, maxdp=28, sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=120, lines=ALL_ON),
    T("BQ+CUZS", "BQCUZS", "GROUP_MAIN", "SYM_MAIN_CHECK", "Main valve BQ with check valve",
      kind="main_check", zeta=7.0, dp0=0.07, dp100=0.18, maxdp=28, sizes=dn_range(15, 200),
      ps=40, tmin=-60, tmax=120, lines=ALL_ON),
    T("BQL", "BQL", "GROUP_MAIN", "SYM_MAIN", "Main valve BQL, externally operated, low loss",
      kind="plain", zeta=3.0, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=120,
      lines=lines(3, 4, 6)),
    T("BQLX", "BQLX", "GROUP_MAIN", "SYM_MAIN", "Main valve BQLX, externally operated, high pressure",
      kind="plain", zeta=3.0, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=120,
      lines=lines(3, 4, 6)),
    T("BQFL", "BQFL", "GROUP_MAIN", "SYM_MAIN", "Main valve BQFL, float pilot",
      kind="plain", zeta=6.0, maxdp=28, sizes=dn_range(15, 150), ps=40, tmin=-60, tmax=120,
      lines=lines(1, L1="B3"), plants={"mod-pump", "mod-grav"}),
    T("BQ-YIP", "BQYIP", "GROUP_MAIN", "SYM_MAIN", "Main valve BQ-YIP, internal pilot",
      kind="plain", zeta=5.5, dp0=0.05, maxdp=28, sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=120, lines=ALL_ON),
    T("BQ-EXT", "BQEXT", "GROUP_MAIN", "SYM_MAIN", "Main valve BQ-EXT, external pilot",
      kind="plain", zeta=3.5, sizes=dn_range(15, 200), ps=40, tmin=-60, tmax=120,
      lines=GAS_LINES),
    T("OWD", "OWD", "GROUP_MAIN", "SYM_MAIN", "Servo-operated main valve OWD, high pressure",
      kind="main", zeta=4.5, dp0=0.05, dp100=0.2, maxdp=40, sizes=dn_range(15, 200), ps=52,
      tmin=-60, tmax=120, lines=ALL_ON),
    T("OWD+CUZS", "OWDCUZS", "GROUP_MAIN", "SYM_MAIN_CHECK", "Main valve OWD with check valve",
      kind="main_check", zeta=6.5, dp0=0.07, dp100=0.18, maxdp=40, sizes=dn_range(15, 200),
      ps=52, tmin=-60, tmax=120, lines=ALL_ON),
    T("OWDL", "OWDL", "GROUP_MAIN", "SYM_MAIN", "Main valve OWDL, externally operated, low loss",
      kind="plain", zeta=2.8, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=120,
      lines=lines(3, 4, 6)),
    T("OWDLX", "OWDLX", "GROUP_MAIN", "SYM_MAIN", "Main valve OWDLX, externally operated, large bore",
      kind="plain", zeta=2.8, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=120,
      lines=lines(3, 4, 6)),
    T("OWD-YIP", "OWDYIP", "GROUP_MAIN", "SYM_MAIN", "Main valve OWD-YIP, internal pilot",
      kind="plain", zeta=5.0, dp0=0.05, maxdp=40, sizes=dn_range(15, 200), ps=52,
      tmin=-60, tmax=120, lines=ALL_ON),
    T("OWD-EXT", "OWDEXT", "GROUP_MAIN", "SYM_MAIN", "Main valve OWD-EXT, external pilot",
      kind="plain", zeta=3.2, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=120,
      lines=GAS_LINES),
    # ---- solenoid valves ----------------------------------------------
    T("NAJ", "NAJ", "GROUP_SOLENOID", "SYM_SOLENOID", "Solenoid valve NAJ, servo-operated",
      kind="plain", zeta=8.0, mindp=0.05, maxdp=21, sizes=dn_range(15, 80), ps=40,
      tmin=-40, tmax=105, ambient=True, lines=lines(1, 2, 3, 4, 5, 6, 8)),
    T("NAJS", "NAJS", "GROUP_SOLENOID", "SYM_SOLENOID", "Solenoid valve NAJS, zero differential",
      kind="plain", zeta=9.0, maxdp=14, sizes=dn_range(15, 80), ps=40,
      tmin=-40, tmax=105, ambient=True, lines=lines(1, 2, 4, 5, 6, 8)),
    T("NAJST", "NAJST", "GROUP_SOLENOID", "SYM_SOLENOID",
      "Solenoid valve NAJST, zero differential, high pressure",
      kind="plain", zeta=9.0, maxdp=30, sizes=dn_range(15, 80), ps=52,
      tmin=-40, tmax=105, ambient=True, lines=lines(1, 2, 4, 5, 6, 8)),
    T("NAJA", "NAJA", "GROUP_SOLENOID", "SYM_SOLENOID_ANGLE", "Solenoid valve NAJA, angle",
      kind="plain", zeta=6.0, mindp=0.05, maxdp=21, sizes=dn_range(15, 80), ps=40,
      tmin=-40, tmax=105, ambient=True, lines=lines(1, 2, 3, 4, 5, 6, 8)),
    T("NAJAT", "NAJAT", "GROUP_SOLENOID", "SYM_SOLENOID_ANGLE",
      "Solenoid valve NAJAT, angle, high pressure",
      kind="plain", zeta=6.0, mindp=0.05, maxdp=30, sizes=dn_range(15, 80), ps=52,
      tmin=-40, tmax=105, ambient=True, lines=lines(1, 2, 3, 4, 5, 6, 8)),
    T("NAJA+CUZS", "NAJACUZS", "GROUP_SOLENOID", "SYM_SOLENOID_CHECK",
      "Solenoid valve NAJA with check valve",
      kind="main_check", zeta=9.0, dp0=0.07, dp100=0.18, mindp=0.05, maxdp=21,
      sizes=dn_range(15, 80), ps=40, tmin=-40, tmax=105, ambient=True,
      lines=lines(1, 2, 3, 4, 5, 6)),
    T("NAJAT+CUZS", "NAJATCUZS", "GROUP_SOLENOID", "SYM_SOLENOID_CHECK",
      "Solenoid valve NAJAT with check valve, high pressure",
      kind="main_check", zeta=9.0, dp0=0.07, dp100=0.18, mindp=0.05, maxdp=30,
      sizes=dn_range(15, 80), ps=52, tmin=-40, tmax=105, ambient=True,
      lines=lines(1, 2, 3, 4, 5, 6)),
    # ---- check valves -------------------------------------------------
    T("CUZ", "CUZ", "GROUP_CHECK", "SYM_CHECK", "Non-return valve CUZ, straight",
      kind="check", zeta=4.0, dp0=0.05, dp100=0.15, sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=150, lines=lines(1, 2, 3, 4, 5, 6)),
    T("CUZA", "CUZA", "GROUP_CHECK", "SYM_CHECK_ANGLE", "Non-return valve CUZA, angle",
      kind="check", zeta=3.0, dp0=0.05, dp100=0.18, sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=150, lines=lines(1, 2, 3, 4, 5, 6)),
    T("ZOH", "ZOH", "GROUP_CHECK", "SYM_CHECK", "Spring-loaded check valve ZOH",
      kind="spring", zeta=5.0, sizes=dn_range(15, 200), ps=52, tmin=-60, tmax=150,
      lines=lines(1, 2, 3, 4, 5, 6, 8)),
    # ---- pressure regulators ------------------------------------------
    T("DUL", "DUL", "GROUP_PRESSURE", "SYM_PRESSREG", "Pressure regulator DUL, outlet pressure",
      kind="regulator", zeta=8.0, band=0.6, sizes=dn_range(15, 200), ps=28,
      tmin=-60, tmax=120, lines=lines(3, 4, 6, 8)),
    T("DUP", "DUP", "GROUP_PRESSURE", "SYM_PRESSREG", "Pressure regulator DUP, inlet pressure",
      kind="regulator", zeta=8.0, band=1.0, sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=120, lines=lines(3, 4, 5, 6, 8)),
    T("DUR", "DUR", "GROUP_PRESSURE", "SYM_PRESSREG", "Differential pressure regulator DUR",
      kind="regulator", zeta=9.0, band=1.0, sizes=dn_range(15, 200), ps=40,
      tmin=-60, tmax=120, lines=lines(1, 2, 5, 6, 8)),
    # ---- safety valves ------------------------------------------------
    T("QAT", "QAT", "GROUP_SAFETY", "SYM_SAFETY", "Safety valve QAT",
      kind="safety", bore=0.7, kd_poly=[0.76, 0.0, 0.0, -0.684, 0.0, 0.0],
      pset=(2.0, 40.0), sizes=dn_range(15, 100), tmin=-50, tmax=150, lines=lines(7)),
    T("QAT+QEN", "QATQEN", "GROUP_SAFETY", "SYM_SAFETY_DOUBLE",
      "Double safety valve QAT+QEN with change-over valve",
      kind="safety", bore=0.7, cdh=0.68, pset=(8.0, 40.0), sizes=dn_range(15, 80),
      tmin=-50, tmax=150, lines=lines(7)),
    T("QEN+QAT", "QENQAT", "GROUP_SAFETY", "SYM_SAFETY_DOUBLE",
      "Double safety valve QEN+QAT with change-over valve",
      kind="safety", bore=0.7, cdh=0.70, pset=(8.0, 40.0), sizes=dn_range(15, 80),
      tmin=-50, tmax=150, lines=lines(7)),
    T("QEN", "QEN", "GROUP_SAFETY", "SYM_SAFETY", "Safety valve QEN, balanced",
      kind="safety", bore=0.65, cdh=0.80, pset=(8.0, 52.0), sizes=dn_range(15, 50),
      tmin=-50, tmax=150, lines=lines(7, 9)),
    T("RYM", "RYM", "GROUP_SAFETY", "SYM_SAFETY", "Internal relief valve RYM",
      kind="safety", bore=0.6, cdh=0.65, pset=(2.0, 25.0), sizes=dn_range(15, 50),
      tmin=-50, tmax=120, lines=lines(9)),
]

TUBES = [
    T("TUBH", "TUBH", "GROUP_PIPE", "SYM_TUBE", "Steel tube, horizontal", material="steel"),
    T("TUBUP", "TUBUP", "GROUP_PIPE", "SYM_TUBE_UP", "Steel tube, upward", material="steel"),
    T("TUBDN", "TUBDN", "GROUP_PIPE", "SYM_TUBE_DOWN", "Steel tube, downward", material="steel"),
    T("H-PIPE", "HPIPE", "GROUP_PIPE", "SYM_TUBE", "Stainless tube, horizontal",
      material="stainless"),
    T("VU-PIPE", "VUPIPE", "GROUP_PIPE", "SYM_TUBE_UP", "Stainless tube, upward",
      material="stainless"),
    T("VD-PIPE", "VDPIPE", "GROUP_PIPE", "SYM_TUBE_DOWN", "Stainless tube, downward",
      material="stainless"),
]

BENDS = [
    T("90-BEND", "B90", "GROUP_PIPE", "SYM_BEND", "Bend 90 degrees, long radius", angle=90),
    T("45-BEND", "B45", "GROUP_PIPE", "SYM_BEND_45", "Bend 45 degrees, long radius", angle=45),
]

FITTINGS = [
    T("FITUP", "FITUP", "GROUP_PIPE", "SYM_ENLARGE", "Sudden enlargement", direction=+1,
      gradual=False),
    T("FITDN", "FITDN", "GROUP_PIPE", "SYM_CONTRACT", "Sudden contraction", direction=-1,
      gradual=False),
    T("C-REDUCER", "CRED", "GROUP_PIPE", "SYM_REDUCER", "Concentric reducer", direction=0,
      gradual=True),
    T("E-REDUCER", "ERED", "GROUP_PIPE", "SYM_REDUCER_ECC", "Eccentric reducer", direction=0,
      gradual=True),
]

# Length of a butt-welding reducer (mm) by its larger end.
REDUCER_LENGTH = {15: 38, 20: 38, 25: 51, 32: 51, 40: 64, 50: 76, 65: 89, 80: 89,
                  100: 102, 125: 127, 150: 140, 200: 152, 250: 178, 300: 203}

# Opening pressures of the check-valve sheet (bar), in column order.
KONTRA_DPOPEN = ["0.05", "0.1", "0.3"]
KONTRA_OFFER = {
    "spring": ["0.05", "0.1", "0.3"],
    "check": ["0.05"],
    "main_check": ["0.05", "0.3"],
}
RHO_REF = 10.0             # reference density for the recommended velocity, kg/m3
SPRING_BAND_LARGE = 0.2    # bar from opening to full lift, spring check valves from DN 50
SPRING_BAND_SMALL = 0.04   # the engine's fixed band below DN 50

# Regulating valves: kv at 0 per cent (one spindle turn) as a share of kvmax.
MUV_KV0 = 0.02
MUV_TURNS = {15: 4, 20: 5, 25: 5, 32: 6, 40: 7, 50: 8, 65: 9, 80: 10, 100: 12,
             125: 14, 150: 16, 200: 20}

# Expansion stages: inlet and outlet ports with the bore of the pipe.
PORT_CD = 0.9
SEAT_CD = 0.7
# orifice_m = A Cd 1.61 sqrt(rho dp) against kv sqrt(1000 rho dp): A Cd = kv sqrt(1000) / 1.61
ACD_PER_KV = math.sqrt(1000.0) / 1.61


def is_b3(t):
    return any(code == "B3" for code in t.lines.values())


# --------------------------------------------------------------------------
# Row builders
# --------------------------------------------------------------------------
def valve_rows(t):
    rows = []
    for dn in t.sizes:
        di = DI[dn]
        r = {"KOMPID": "%s-%d" % (t.prefix, dn), "TYPEID": t.name, "KINDID": "VALVE",
             "DN": "DN%d" % dn, "INCH": inch_text(dn), "DI": di}
        if t.kind == "safety":
            d0 = t.bore * dn
            r["AH"] = round(math.pi / 4 * d0 * d0, 1)
            if hasattr(t, "kd_poly"):
                for key, c in zip(["K", "K1", "K2", "K3", "K4", "K5"], t.kd_poly):
                    r[key] = c
            else:
                r["CDH"] = t.cdh
            r["DP0"], r["DP100"] = t.pset
            r["MAXP"] = t.pset[1]
            r["MINT"], r["MAXT"] = t.tmin, t.tmax
            rows.append(r)
            continue

        kv = round_kv(kv_from_zeta(di, zeta_of_size(t.zeta, dn)))
        r["KVMAX"] = kv
        r["KL"] = r["KTS"] = r["KVS"] = r["KHG"] = 1.0
        r["MAXP"] = t.ps
        r["MINT"], r["MAXT"] = t.tmin, t.tmax
        if getattr(t, "ambient", False):
            r["MINTA"], r["MAXTA"] = -40, 50
        if hasattr(t, "mindp"):
            r["MINDP"] = t.mindp
        if hasattr(t, "maxdp"):
            r["MAXDP"] = t.maxdp

        if t.kind == "filter":
            r["MASKE"] = t.mesh
        elif t.kind == "muv":
            shape = [MUV_KV0] + [(1.0 - MUV_KV0) * c for c in t.cone[1:]]
            shape[0] += (1.0 - MUV_KV0) * t.cone[0]
            k = expand(shape, 0.0, 100.0, kv)
            for key, c in zip(["K", "K1", "K2", "K3", "K4", "K5"], k):
                r[key] = c
            r["KVMIN"] = sig(poly_eval(k, 0.0), 3)
            turns = MUV_TURNS[dn]
            r["MAXOMDR"] = "%d" % turns
            r["OPENING"] = 50
            r["SP_TURN"] = turn_text(turns, 50.0)
        elif t.kind in ("main", "main_check", "check"):
            r["DP0"], r["DP100"] = t.dp0, t.dp100
            k = expand(SMOOTHSTEP, t.dp0, t.dp100, kv)
            for key, c in zip(["K", "K1", "K2", "K3", "K4", "K5"], k):
                r[key] = c
        elif t.kind == "spring":
            ds = 0.85 * di
            smax = round(ds / 4.0, 1)
            ak = round(math.pi / 4 * ds * ds)
            band = SPRING_BAND_LARGE if dn >= 50 else SPRING_BAND_SMALL
            r["SMAX"] = smax
            r["AK"] = ak
            r["CFJED"] = sig(band * ak / (10.0 * smax), 3)
            # kv over the opening in per cent: x (2 - x) with x = opening / 100
            k = expand([0.0, 2.0, -1.0], 0.0, 100.0, kv)
            for key, c in zip(["K", "K1", "K2", "K3", "K4", "K5"], k):
                r[key] = c
        elif t.kind == "regulator":
            r["DP100"] = t.band
            k = expand([0.0, 1.2, -0.2], 0.0, t.band, kv)
            for key, c in zip(["K", "K1", "K2", "K3", "K4", "K5"], k):
                r[key] = c
            r["KVMIN"] = sig(poly_eval(k, 0.05 * t.band), 3)
            if t.name == "DUL":
                r["KVX_PMAX"] = 3
            else:
                r["KVX_OFFSET"] = 0.5
        elif t.kind in ("stop", "plain"):
            if hasattr(t, "dp0"):
                r["DP0"] = t.dp0

        if is_b3(t):
            add_expansion_stages(r, di, kv)
        rows.append(r)
    return rows


def turn_text(maxomdr, op):
    turns = (maxomdr - 1) * op / 100.0 + 1
    w = int(turns)
    q = int(turns * 4) % 4
    return "%d %d/4" % (w, q) if q else "%d" % w


def add_expansion_stages(r, di, kv):
    """Three orifices in series whose combined flow equals the valve's kv:
    full-bore inlet and outlet ports and the main seat in between."""
    port = math.pi / 4 * di * di
    acd_eq = ACD_PER_KV * kv
    rest = 1.0 / acd_eq ** 2 - 2.0 / (port * PORT_CD) ** 2
    if rest <= 0:
        raise ValueError("%s: kv too large for the ports" % r["KOMPID"])
    ah = 1.0 / math.sqrt(rest) / SEAT_CD
    if ah >= port:
        raise ValueError("%s: seat larger than the bore" % r["KOMPID"])
    r["AF"] = round(port, 1)
    r["AH"] = round(ah, 1)
    r["AE"] = round(port, 1)
    r["CDF"] = PORT_CD
    r["CDH"] = SEAT_CD
    r["CDE"] = PORT_CD


def tube_rows(t):
    rows = []
    for dn in DN_LIST:
        if t.material == "steel":
            di = DI[dn]
        else:
            di = round(OD[dn] - 2 * stainless_wall(OD[dn]), 1)
        rows.append({"KOMPID": "%s-%d" % (t.prefix, dn), "TYPEID": t.name, "KINDID": "OTHER",
                     "DN": "DN%d" % dn, "INCH": inch_text(dn), "DI": di, "TUBELEN": 1})
    return rows


def bend_rows(t):
    rows = []
    for dn in DN_LIST:
        num, den = NPS[dn]
        radius = round(1.5 * 25.4 * num / den)
        rows.append({"KOMPID": "%s-%d" % (t.prefix, dn), "TYPEID": t.name, "KINDID": "OTHER",
                     "DN": "DN%d" % dn, "INCH": inch_text(dn), "DI": DI[dn], "RAD": radius,
                     "ANGLE": t.angle})
    return rows


def fitting_pairs(t):
    """(DN1, DN2) pairs of a fitting type in ascending order of DN1."""
    pairs = []
    for i, dn1 in enumerate(DN_LIST):
        steps = []
        if t.direction <= 0:
            steps += [-1, -2]
        if t.direction >= 0:
            steps += [+1, +2]
        for s in steps:
            j = i + s
            if 0 <= j < len(DN_LIST):
                pairs.append((dn1, DN_LIST[j]))
    return pairs


def fitting_rows(t):
    rows = []
    for dn1, dn2 in fitting_pairs(t):
        length = REDUCER_LENGTH[max(dn1, dn2)] if t.gradual else 0
        rows.append({"KOMPID": "%s-%dx%d" % (t.prefix, dn1, dn2), "TYPEID": t.name,
                     "KINDID": "OTHER", "DN1": "DN%d" % dn1, "DN2": "DN%d" % dn2,
                     "INCH": "%s x %s" % (inch_text(dn1), inch_text(dn2)),
                     "DI": DI[dn1], "DO": DI[dn2], "LEN": length})
    return rows


def kontra_rows():
    rows = []
    for t in VALVES:
        offer = KONTRA_OFFER.get(t.kind)
        if not offer:
            continue
        for vr in valve_rows(t):
            di = vr["DI"]
            zeta = zeta_from_kv(di, vr["KVMAX"])
            cells = {}
            for text in offer:
                dpopen = float(text)
                if t.kind == "spring":
                    dn = int(vr["DN"][2:])
                    if dn >= 50:
                        band = 10.0 * vr["CFJED"] * vr["SMAX"] / vr["AK"]
                    else:
                        band = SPRING_BAND_SMALL
                    dp_full = dpopen + band
                else:
                    dp_full = max(vr["DP100"], dpopen + SPRING_BAND_SMALL)
                v_full = math.sqrt(2.0 * dp_full * 1e5 / (zeta * RHO_REF))
                cells[text] = sig(v_full / (21.0 / RHO_REF ** 0.25 - 2.0), 3)
            rows.append((vr["KOMPID"], cells))
    return rows


# --------------------------------------------------------------------------
# Writing
# --------------------------------------------------------------------------
def cell_text(v):
    if v is None:
        return ""
    return fmt(v)


def write_sheet(path, lines_):
    out = []
    for line in lines_:
        cells = [cell_text(c) for c in line]
        while cells and cells[-1] == "":
            cells.pop()           # absent cells at the end of a line need no tabs
        out.append("\t".join(cells))
    text = "\n".join(out) + "\n"
    data = text.encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)


def table_lines(title, columns, rows):
    out = [[CHECKSUM_PLACEHOLDER, title], list(columns)]
    for r in rows:
        out.append([r.get(c) for c in columns])
    return out


def ordered_columns(rows, first):
    cols = list(first)
    for r in rows:
        for k in r:
            if k not in cols:
                cols.append(k)
    return cols


VALVE_COLUMN_ORDER = [
    "KOMPID", "TYPEID", "KINDID", "DN", "INCH", "DI", "KVMAX", "KVMIN",
    "KL", "KTS", "KVS", "KHG", "MAXP", "MINT", "MAXT", "MINTA", "MAXTA",
    "MINDP", "MAXDP", "DP0", "DP100", "K", "K1", "K2", "K3", "K4", "K5",
    "MASKE", "MAXOMDR", "OPENING", "SP_TURN", "SMAX", "AK", "CFJED",
    "AF", "AH", "AE", "CDF", "CDH", "CDE", "KVX_PMAX", "KVX_OFFSET",
]


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    all_types = VALVES + TUBES + BENDS + FITTINGS

    # types
    cols = ["TYPEID", "UK", "GroupID", "Symbol", "Figure", "Series", "Single", "Safety"]
    rows = []
    for t in all_types:
        safety = getattr(t, "kind", "") == "safety"
        fitting = t in BENDS or t in FITTINGS
        rows.append({"TYPEID": t.name, "UK": t.text, "GroupID": t.group, "Symbol": t.symbol,
                     "Figure": figure_name(t.symbol),
                     "Series": 0 if safety else 1,
                     "Single": 0 if (safety or fitting) else 1,
                     "Safety": 1 if safety else 0})
    write_sheet(os.path.join(out_dir, "types.dba"), table_lines("Component types", cols, rows))

    # refrig
    names = [n for n, _ in REFRIGERANTS]
    rows = []
    for t in all_types:
        r = {"TYPEID": t.name}
        if t in VALVES:
            ps = t.pset[1] if t.kind == "safety" else t.ps
            for n, p in REFRIGERANTS:
                r[n] = 1 if ps >= p else 0
        else:
            for n in names:
                r[n] = 1
        rows.append(r)
    write_sheet(os.path.join(out_dir, "refrig.dba"),
                table_lines("Refrigerants each component type suits (1 suits, 0 does not)",
                            ["TYPEID"] + names, rows))

    # kontra: header on line 3
    lines_ = [[CHECKSUM_PLACEHOLDER, "Check valves: velocity factor KKONTRA"],
              ["", "by opening pressure difference [bar]"],
              [],
              ["KOMPID"] + KONTRA_DPOPEN]
    for kompid, cells in kontra_rows():
        lines_.append([kompid] + [cells.get(c) for c in KONTRA_DPOPEN])
    write_sheet(os.path.join(out_dir, "kontra.dba"), lines_)

    # plant modules
    titles = {"mod-dry": "Dry expansion: valve family of each type by line",
              "mod-pump": "Flooded evaporator with pump circulation: valve family of each type by line",
              "mod-grav": "Gravity-flooded evaporator: valve family of each type by line"}
    for sheet in ("mod-dry", "mod-grav", "mod-pump"):
        lines_ = [[CHECKSUM_PLACEHOLDER, titles[sheet]], ["TYPEID"] + LINE_LABELS]
        for t in VALVES:
            allowed = PLANT_LINES[sheet]
            plants = getattr(t, "plants", None)
            line = [t.name]
            for n in range(1, 10):
                code = t.lines.get(n)
                if code is None or n not in allowed or (plants and sheet not in plants):
                    code = None
                line.append(code)
            lines_.append(line)
        write_sheet(os.path.join(out_dir, sheet + ".dba"), lines_)

    # dntable: no header line; line 0 is the title
    lines_ = [[CHECKSUM_PLACEHOLDER, "DN", "inner diameter [mm]", "tube OD x wall [mm]"]]
    for dn, od, s in STEEL_TUBE:
        lines_.append(["DN%d" % dn, dn, DI[dn], "%s x %s" % (fmt(od), fmt(s))])
    write_sheet(os.path.join(out_dir, "dntable.dba"), lines_)

    # component sheets
    rows = [r for t in VALVES for r in valve_rows(t)]
    cols = ordered_columns(rows, VALVE_COLUMN_ORDER)
    cols = [c for c in cols if any(c in r for r in rows)]
    write_sheet(os.path.join(out_dir, "co-valve.dba"), table_lines("Valves", cols, rows))

    rows = [r for t in TUBES for r in tube_rows(t)]
    cols = ["KOMPID", "TYPEID", "KINDID", "DN", "INCH", "DI", "TUBELEN"]
    write_sheet(os.path.join(out_dir, "co-tube.dba"), table_lines("Tubes", cols, rows))

    rows = [r for t in BENDS for r in bend_rows(t)]
    cols = ["KOMPID", "TYPEID", "KINDID", "DN", "INCH", "DI", "RAD", "ANGLE"]
    write_sheet(os.path.join(out_dir, "co-bend.dba"), table_lines("Bends", cols, rows))

    rows = [r for t in FITTINGS for r in fitting_rows(t)]
    cols = ["KOMPID", "TYPEID", "KINDID", "DN1", "DN2", "INCH", "DI", "DO", "LEN"]
    write_sheet(os.path.join(out_dir, "co-fit.dba"), table_lines("Fittings", cols, rows))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "data"))
    args = ap.parse_args()
    build(os.path.normpath(args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
