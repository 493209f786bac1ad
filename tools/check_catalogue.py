#!/usr/bin/env python3
"""Check the shipped component catalogue (data/*.dba) the way the program reads it.

    python3 tools/check_catalogue.py [data-dir]

Reads the eleven database sheets with the tab-delimited rules of the sheet
reader, replays what the component database does while it loads them (header
keys, the component types and their sizes, the check-valve, refrigerant and
plant-module sheets, the DN table, filling a component structure from a row)
and reports every inconsistency it would report. On top of that it checks what
the calculation needs of the data (kv curves, expansion stages, spring data,
safety-valve data, correction factors) and that every type name that the
calculation classifies is in the catalogue.

It reads only the sheets, not the generator, so it checks the files as shipped.
Prints one line per problem and ends with a count; the exit status is 1 when
there are errors. A developer's aid: the build and CI do not run it.
"""

import math
import os
import sys

SHEETS = ["types", "refrig", "kontra", "mod-dry", "mod-grav", "mod-pump", "dntable",
          "co-valve", "co-tube", "co-bend", "co-fit"]
HEADER_LINE = {"types": 1, "refrig": 1, "kontra": 3, "mod-dry": 1, "mod-grav": 1,
               "mod-pump": 1, "co-valve": 1, "co-tube": 1, "co-bend": 1, "co-fit": 1}
COMPONENT_SHEETS = ["co-valve", "co-tube", "co-bend", "co-fit"]

REFRIGERANTS = ["R12", "R22", "R134A", "R404A", "R407C", "R502", "R507", "R717", "R23",
                "R123", "R123A", "R124", "R125", "R508B", "R290", "R600", "R600A", "R1270",
                "R410A", "R744"]

# Column labels of the plant-module sheets, columns 1 to 9 (line indices 1 to 9).
LINE_LABELS = ["Liquid with", "Liquid without", "Wetsuction", "Drysuction", "Discharge",
               "By-pass/defrost", "Ext.safety", "pres.control", "Int.safety"]
VARIANTS = {"B2": 1, "B3": 2, "B4": 3, "B5": 4, "B6": 5, "B7": 6}

# Members of the component template: name -> (kind, minimum, maximum, choices).
# kind: "s" text, "n" number, "e" enumeration.
def _m(kind, lo=None, hi=None, choices=None):
    return (kind, lo, hi, choices)


MEMBERS = {name: _m("s") for name in
           ["KOMPID", "TYPEID", "DN", "INCH", "SYMBOL", "FIGURE", "STATUS", "INFO", "MAXOMDR",
            "DN1", "DN2", "INFO_MAXREC", "SP_TURN"]}
MEMBERS.update({name: _m("n") for name in
                ["DP_MINLOAD", "DT_MINLOAD", "IN_VEL_MINLOAD", "OUT_VEL_MINLOAD", "IN_T_MINLOAD",
                 "OUT_T_MINLOAD", "IN_P_MINLOAD", "OUT_P_MINLOAD", "IN_X_MINLOAD",
                 "OUT_X_MINLOAD", "IN_RHO_MINLOAD", "OUT_RHO_MINLOAD", "IN_DV_MINLOAD",
                 "OUT_DV_MINLOAD", "KV", "DP_REL", "DP_MAXLOAD", "DT_MAXLOAD", "IN_VEL_MAXLOAD",
                 "OUT_VEL_MAXLOAD", "IN_T_MAXLOAD", "OUT_T_MAXLOAD", "IN_P_MAXLOAD",
                 "OUT_P_MAXLOAD", "IN_H_MAXLOAD", "OUT_H_MAXLOAD", "IN_X_MAXLOAD",
                 "OUT_X_MAXLOAD", "IN_RHO_MAXLOAD", "OUT_RHO_MAXLOAD", "IN_DV_MAXLOAD",
                 "OUT_DV_MAXLOAD", "ERR", "ERR_REFRIG", "KJI", "MAXDP", "MINDP", "MAXP", "MINP",
                 "MAXT", "MINT", "MAXTA", "MINTA", "KVMAX", "KVMIN", "DP0", "DP100", "K", "K1",
                 "K2", "K3", "K4", "K5", "KL", "KTS", "KVS", "KHG", "DI", "SMAX", "AK", "AF", "AH",
                 "AE", "CDF", "CDH", "CDE", "KEGLENR", "MASKE", "CFJED", "DO", "RAD", "ANGLE",
                 "LEN", "KKONTRA"]})
MEMBERS.update({
    "KINDID": _m("e", choices=["VALVE", "OTHER"]),
    "SPRING_TYPE": _m("e", choices=["SOFT", "HARD"]),
    "LOCKED": _m("e", choices=["UNLOCKED", "LOCKED"]),
    "TUBELEN": _m("n", 0, None), "DPOPEN": _m("n", 0, None), "OPENING": _m("n", 0, 100),
    "Q_MINREC": _m("n", 0, 100), "OPEN_USED": _m("n", 0, 100),
    "KVX_PMAX": _m("n", 1, 6), "KVX_OFFSET": _m("n", 0, 6),
})
assert len(MEMBERS) == 97

# Type names the calculation tells apart by name.
STOP_VALVES = ["TUW straight", "TUW angle", "TYB", "TOQ straight", "TOQ angle",
               "TOQ/TUW straight", "JQ", "WOZ", "WEX", "TOQ/TUW angle"]
FILTERS = ["XE", "NUP", "NUP straight", "NUP angle", "TAJ straight", "TAJ angle",
           "NUP/TAJ straight", "NUP/TAJ angle"]
REGULATING = ["MUV-L", "MUV-V", "MUV straight", "MUV angle", "MUV"]
PRESSURE_REGULATORS = ["DUL", "DUP", "DUR"]
MAIN_VALVES = ["BQ", "BQ+CUZS", "OWD", "OWD+CUZS"]
SAFETY_FAMILY = {"QAT": 1, "QAT+QEN": 2, "QEN+QAT": 2, "QEN": 2, "RYM": 3}
DESIGN_DP_TYPES = ["PEW", "PEWA", "LYB", "LUK", "BQ", "BQ+CUZS", "BQL", "BQLX", "FEM", "NAJA",
                   "NAJAT", "NAJA+CUZS", "NAJAT+CUZS", "OWD", "OWD+CUZS", "OWDL", "OWDLX",
                   "DUL", "DUP", "DUR", "GIR", "GIRS", "CUZ", "CUZA", "NAJ", "NAJS", "NAJST",
                   "BQ-YIP", "BQ-EXT", "OWD-YIP", "OWD-EXT"]
ENGINE_VALVE_NAMES = sorted(set(STOP_VALVES + FILTERS + REGULATING + PRESSURE_REGULATORS
                                + MAIN_VALVES + list(SAFETY_FAMILY) + DESIGN_DP_TYPES
                                + ["BQFL", "ZOH"]))
# Patterns of the other element kinds; each must be matched by some type.
KIND_PATTERNS = ["BEND", "FITUP", "FITDN", "C-REDUCER", "E-REDUCER", "TUBH", "H-PIPE",
                 "TUBUP", "VU-PIPE", "TUBDN", "VD-PIPE"]
SHEET_KINDS = {"co-valve": {1}, "co-tube": {5, 6, 7}, "co-bend": {2}, "co-fit": {3, 4}}


def comp_kind(typeid):
    t = typeid or ""
    if "BEND" in t:
        return 2
    if "FITUP" in t:
        return 3
    if "FITDN" in t or "C-REDUCER" in t or "E-REDUCER" in t:
        return 4
    if "TUBH" in t or "H-PIPE" in t:
        return 5
    if "TUBUP" in t or "VU-PIPE" in t:
        return 6
    if "TUBDN" in t or "VD-PIPE" in t:
        return 7
    return 1


def check_class(typeid, dn):
    if typeid == "ZOH":
        return 2 if dn < 50 else 3
    if "CUZ" in typeid:
        return 1
    return 0


# --------------------------------------------------------------------------
class Report:
    def __init__(self):
        self.errors = 0
        self.warnings = 0

    def error(self, text):
        self.errors += 1
        print("ERROR   " + text)

    def warning(self, text):
        self.warnings += 1
        print("WARNING " + text)


class Sheet:
    """A sheet read with the rules of the tab-delimited reader."""

    TRIM = " \t\n\v\f\r"

    def __init__(self, name, raw):
        self.name = name
        text = raw.decode("cp1252").replace("\r\n", "\n")
        lines = []
        for line in text.split("\n"):
            cells = []
            for c in line.split("\t"):
                c = c.strip(self.TRIM)
                cells.append(c if c else None)
            lines.append(cells)
        while lines and all(c is None for c in lines[-1]):
            lines.pop()
        self.ncol = max((len(l) for l in lines), default=0)
        self.cells = [l + [None] * (self.ncol - len(l)) for l in lines]
        self.nlin = len(self.cells)
        self.colkey = {}
        self.linekey = {}
        self.header = None

    def cell(self, i, j):
        if 0 <= i < self.nlin and 0 <= j < self.ncol:
            return self.cells[i][j]
        return None

    def set_header(self, h, upper, rep):
        self.header = h
        if not 0 <= h < self.nlin:
            return
        for j in range(self.ncol):
            c = self.cells[h][j]
            if c is None:
                continue
            if upper:
                c = "".join(ch.upper() if "a" <= ch <= "z" else ch for ch in c)
                self.cells[h][j] = c
            if c in self.colkey:
                rep.warning("Duplicate column key, sheet=%s, cell=%s" % (self.name, c))
            else:
                self.colkey[c] = j
        for i in range(h, self.nlin):
            c = self.cells[i][0]
            if c is None:
                continue
            if c in self.linekey:
                rep.warning("Duplicate line key, sheet=%s, cell=%s" % (self.name, c))
            else:
                self.linekey[c] = i

    def by_keys(self, line, col):
        i = self.linekey.get(line)
        j = self.colkey.get(col)
        if i is None or j is None:
            return None
        return self.cells[i][j]


def to_int(text):
    """utilStrToInt: (value, status)."""
    if text is None or text == "":
        return 0, 0
    try:
        v = int(text, 10)
    except ValueError:
        return 2000000000, -1
    if abs(v) >= 2000000000:
        return 2000000000, -2
    return v, 0


def to_double(text):
    if text is None:
        return 1e300, -1
    if text == "":
        return 0.0, 0
    try:
        v = float(text)
    except ValueError:
        return 1e300, -1
    if math.isnan(v) or abs(v) > 1e300:
        return 1e300, -2
    return v, 0


def num(text):
    v, st = to_double(text)
    return v if st == 0 and text is not None else None


def poly(k, x):
    return sum(c * x ** i for i, c in enumerate(k))


# --------------------------------------------------------------------------
def read_files(folder, rep):
    sheets = {}
    for name in SHEETS:
        path = os.path.join(folder, name + ".dba")
        if not os.path.exists(path):
            rep.error("Error reading file %s" % path)
            sheets[name] = Sheet(name, b"")
            continue
        raw = open(path, "rb").read()
        if b"\r" in raw:
            rep.error("%s: carriage return in the file (the shipped files use LF)" % path)
        if b"\0" in raw:
            rep.error("%s: NUL byte" % path)
        for b in (0x81, 0x8D, 0x8F, 0x90, 0x9D):
            if bytes([b]) in raw:
                rep.error("%s: byte 0x%02X is not a Windows-1252 character" % (path, b))
        try:
            raw.decode("utf-8")
            utf8_multi = any(c > 0x7F for c in raw)
        except UnicodeDecodeError:
            utf8_multi = False
        if utf8_multi:
            rep.warning("%s: bytes above 127 that read as UTF-8; the sheets are Windows-1252"
                        % path)
        sh = Sheet(name, raw)
        # header checksum cell: integer text, sheet of at least two columns
        if sh.nlin < 1 or sh.ncol < 2:
            rep.error("%s: too small for a header checksum" % name)
        else:
            v, st = to_int(sh.cell(0, 0))
            if sh.cell(0, 0) is None or st != 0:
                rep.error("%s: checksum cell (line 0, column 0) is not an integer: %r"
                          % (name, sh.cell(0, 0)))
        sheets[name] = sh
    return sheets


def check_dntable(sh, rep):
    dns = []
    prev = -9997.0
    for i in range(1, sh.nlin):
        t = sh.cell(i, 1)
        n, st = to_int(t or "")
        if st != 0:
            rep.error("dntable.dba: Integer expected at (%d, 2):%s" % (i + 1, t))
        d, st = to_double(sh.cell(i, 2) or "")
        if st != 0 or d <= 0:
            rep.error("dntable.dba: Double expected at (%d, 3):%s" % (i + 1, sh.cell(i, 2)))
        if t is None:
            rep.error("Empty cell %s, at line %d" % ("dntable.dba", i + 1))
        v, st = to_double(t)
        if st != 0:
            rep.error("Error in dntable.dba, at line %d, number error: %s" % (i + 1, t))
        if v <= prev:
            rep.error("Error in dntable.dba, at line %d, Not increasing: %s" % (i + 1, t))
        prev = v
        dns.append((n, d))
    for (n1, d1), (n2, d2) in zip(dns, dns[1:]):
        if d2 <= d1:
            rep.error("dntable: inner diameter of DN%d not above DN%d" % (n2, n1))
    if not dns:
        rep.error("dntable: no sizes")
    return dict(dns)


def load_types(sheets, rep):
    """Replays building the component types from the component sheets."""
    types_sheet = sheets["types"]
    kompid_type = {}
    types = {}          # name -> dict(sheet, fields, rows[], group)
    order = []
    valve_names = []
    for sname in COMPONENT_SHEETS:
        sh = sheets[sname]
        sh.set_header(1, 1, rep)
        for key in sh.colkey:
            if key not in MEMBERS:
                rep.error("%s: column %s is no member of the component template (its cells "
                          "would be reported as unknown fields)" % (sname, key))
        if "TYPEID" not in sh.colkey or "KOMPID" not in sh.colkey:
            rep.error("Column missing in sheet %s: TYPEID or KOMPID" % sname)
            continue
        if sh.colkey["KOMPID"] != 0:
            rep.error("%s: KOMPID is not the first column" % sname)
        jt = sh.colkey["TYPEID"]
        for i in range(2, sh.nlin):
            tname = sh.cells[i][jt]
            if not tname:
                if any(c is not None for c in sh.cells[i]):
                    rep.warning("%s line %d: row without TYPEID is ignored" % (sname, i))
                continue
            kompid = sh.cells[i][0]
            if kompid is None:
                rep.error("No KOMPID specified, type=%s" % tname)
                continue
            if kompid in kompid_type:
                rep.error("KOMPID twice: %s" % kompid)
            for bad in ' "\t':
                if bad in kompid:
                    rep.error("KOMPID %r holds %r" % (kompid, bad))
            present = [sh.cells[0 + 1][j] for j in range(sh.ncol) if sh.cells[i][j] is not None]
            t = types.get(tname)
            if t is None:
                group = types_sheet.by_keys(tname, "GroupID")
                if group is None:
                    rep.error("Group not in type database, type=%s" % tname)
                t = {"sheet": sname, "fields": present, "rows": [], "group": group}
                types[tname] = t
                order.append(tname)
            else:
                if t["sheet"] != sname:
                    rep.error("%s found in another sheet: %s!=%s" % (tname, sname, t["sheet"]))
                for j in range(sh.ncol):
                    key = sh.cells[1][j]
                    if key is None:
                        continue
                    has = sh.cells[i][j] is not None
                    if has and key not in t["fields"]:
                        rep.error("Missing field, ilin=%d: field=%s, component=%s, sheet=%s, "
                                  "type=%s" % (i, key, kompid, sname, tname))
                    if not has and key in t["fields"]:
                        rep.error("Superfluous field, ilin=%d: field=%s, component=%s, sheet=%s,"
                                  " type=%s" % (i, key, kompid, sname, tname))
            size_col = "DN1" if sname == "co-fit" else "DN"
            size_text = sh.by_keys(kompid, size_col) or ""
            if len(size_text) < 3:
                rep.error("%s: %s has no size in %s" % (sname, kompid, size_col))
                size_text = "DN0"
            if not size_text.startswith("DN"):
                rep.error("%s: size text %r of %s does not begin with DN"
                          % (sname, size_text, kompid))
            size, st = to_double(size_text[2:])
            if st != 0:
                rep.error("Error in %s, number error: %s" % (sname, size_text[2:]))
            row = {sh.cells[1][j]: sh.cells[i][j] for j in range(sh.ncol)
                   if sh.cells[1][j] is not None and sh.cells[i][j] is not None}
            row["_size"] = size
            row["_line"] = i
            t["rows"].append(row)
            kompid_type[kompid] = tname
            if sname == "co-valve":
                valve_names.append(tname)
            # the structure filled from this row: every value must be accepted
            for key, text in row.items():
                if key.startswith("_"):
                    continue
                kind, lo, hi, choices = MEMBERS.get(key, ("s", None, None, None))
                if kind == "n":
                    v, st = to_double(text)
                    if st != 0:
                        rep.error("%s %s: %s=%r is not a number" % (sname, kompid, key, text))
                    elif (lo is not None and v < lo) or (hi is not None and v > hi):
                        rep.error("%s %s: %s=%s outside %s..%s" % (sname, kompid, key, text,
                                                                   lo, hi))
                elif kind == "e" and text not in choices:
                    rep.error("%s %s: %s=%r is not one of %s" % (sname, kompid, key, text,
                                                                choices))
                elif kind == "s" and '"' in text and key not in ("KOMPID", "TYPEID"):
                    rep.error("%s %s: %s=%r holds a double quote (breaks the project file)"
                              % (sname, kompid, key, text))
    # sizes in ascending order within a type keep the DN list unique and ascending
    for tname in order:
        sizes = [r["_size"] for r in types[tname]["rows"]]
        if sizes != sorted(sizes):
            rep.error("type %s: rows not in ascending size order" % tname)
    return types, order, set(valve_names), kompid_type


def check_types_sheet(sh, types, order, rep):
    for col in ["GroupID", "Symbol", "Figure", "Series", "Single", "Safety"]:
        if col not in sh.colkey:
            rep.error("types: column %s missing" % col)
    langs = [k for k in sh.colkey if len(k.encode("cp1252")) == 2]
    if "UK" not in langs:
        rep.error("types: no language column UK (the language sheet reader would ask)")
    for tname in order:
        if tname not in sh.linekey or sh.linekey[tname] < 2:
            rep.error("types: no line for type %s" % tname)
            continue
        for flag in ["Series", "Single", "Safety"]:
            v = sh.by_keys(tname, flag)
            if v not in ("0", "1"):
                rep.error("types: %s of %s is %r, not 0 or 1" % (flag, tname, v))
        if sh.by_keys(tname, "UK") is None:
            rep.error("types: no UK text for %s" % tname)
    for key, i in sh.linekey.items():
        if i >= 2 and key not in types:
            rep.warning("types: line %s names no component type" % key)
    safety = [t for t in order if sh.by_keys(t, "Safety") == "1"]
    if sorted(safety) != sorted(SAFETY_FAMILY):
        rep.error("types: Safety flag set on %s, expected the safety valves %s"
                  % (safety, sorted(SAFETY_FAMILY)))
    for task in ["Series", "Single"]:
        if not any(sh.by_keys(t, task) == "1" for t in order):
            rep.error("types: no type offered for the task %s" % task)


def check_refrig(sh, order, rep):
    sh.set_header(1, 0, rep)
    cols = [sh.cell(1, j) for j in range(1, sh.ncol)]
    if cols != REFRIGERANTS:
        rep.error("refrig: refrigerant columns %s differ from the offered refrigerants" % cols)
    for tname in order:
        i = next((i for i in range(2, sh.nlin) if sh.cell(i, 0) == tname), None)
        if i is None:
            rep.error("refrig: no line for %s (the calculation would flag ERR_REFRIG 6)" % tname)
            continue
        codes = []
        for j in range(1, sh.ncol):
            v, st = to_int(sh.cell(i, j) or "0")
            if st != 0 or not 0 <= v <= 6:
                rep.error("refrig: code %r for %s/%s" % (sh.cell(i, j), tname, sh.cell(1, j)))
            codes.append(v)
        if 1 not in codes:
            rep.error("refrig: %s suits no refrigerant" % tname)
        if sh.cell(i, REFRIGERANTS.index("R717") + 1) != "1":
            rep.warning("refrig: %s does not suit R717, the default refrigerant" % tname)


def check_mod(sheets, valve_names, types, rep):
    for name in ("mod-dry", "mod-grav", "mod-pump"):
        sh = sheets[name]
        sh.set_header(1, 0, rep)
        labels = [sh.cell(1, j) for j in range(1, 10)]
        if labels != LINE_LABELS:
            rep.error("%s: line labels %s, expected %s" % (name, labels, LINE_LABELS))
        if sh.ncol > 10:
            rep.error("%s: more than ten columns" % name)
        for tname in sorted(valve_names):
            i = next((i for i in range(0, sh.nlin) if sh.cell(i, 0) == tname), None)
            if i is None:
                rep.error("%s: no line for valve type %s" % (name, tname))
                continue
            for j in range(1, 10):
                c = sh.cell(i, j)
                if c is not None and c not in VARIANTS:
                    rep.error("%s: %s on %s holds %r, no variant code"
                              % (name, tname, LINE_LABELS[j - 1], c))
        for key, i in sh.linekey.items():
            if i >= 2 and key not in valve_names:
                rep.warning("%s: line %s names no valve type" % (name, key))


def variants_of(sheets, tname):
    out = set()
    for name in ("mod-dry", "mod-grav", "mod-pump"):
        sh = sheets[name]
        i = sh.linekey.get(tname)
        if i is None:
            continue
        for j in range(1, 10):
            c = sh.cell(i, j)
            if c:
                out.add(c)
    return out


def check_kontra(sh, types, kompid_type, rep):
    sh.set_header(3, 0, rep)
    offers = {}
    for j in range(1, sh.ncol):
        key = sh.cell(3, j)
        v, st = to_double(key)
        if key is None or st != 0 or v < 0:
            rep.error("kontra: column %d key %r is not an opening pressure" % (j, key))
    for i in range(4, sh.nlin):
        kompid = sh.cell(i, 0)
        if kompid is None:
            continue
        tname = kompid_type.get(kompid)
        if tname is None:
            rep.error("kontra: %s is no component" % kompid)
            continue
        if check_class(tname, 50) == 0:
            rep.error("kontra: %s (%s) is no check valve" % (kompid, tname))
        cols = []
        for j in range(1, sh.ncol):
            c = sh.cell(i, j)
            if c is None:
                continue
            v, st = to_double(c)
            if st != 0 or v <= 0:
                rep.error("kontra: KKONTRA %r of %s is not a positive number" % (c, kompid))
            cols.append(float(sh.cell(3, j)))
        if not cols:
            rep.error("kontra: %s offers no opening pressure" % kompid)
        offers[kompid] = cols
    for tname, t in types.items():
        if check_class(tname, 50) == 0:
            continue
        for r in t["rows"]:
            if r["KOMPID"] not in offers:
                rep.error("kontra: check valve %s (%s) has no line" % (r["KOMPID"], tname))
    return offers


def check_engine_data(sheets, types, offers, dn_table, rep):
    for tname, t in types.items():
        kind = comp_kind(tname)
        if kind not in SHEET_KINDS[t["sheet"]]:
            rep.error("%s sits in %s but classifies as element kind %d" % (tname, t["sheet"],
                                                                          kind))
        for r in t["rows"]:
            k = r["KOMPID"]
            if kind in (2, 5, 6, 7):
                di = num(r.get("DI"))
                if not di or di <= 0:
                    rep.error("%s: no inner diameter" % k)
                dn = int(r["_size"])
                if kind in (5, 6, 7) and r.get("TUBELEN") is None:
                    rep.warning("%s: no TUBELEN, the panel would not show the length" % k)
                if kind == 2:
                    if not num(r.get("RAD")) or not num(r.get("ANGLE")):
                        rep.error("%s: bend without RAD or ANGLE" % k)
                if dn in dn_table and t["sheet"] != "co-tube" and abs(dn_table[dn] - di) > 1e-6:
                    rep.warning("%s: DI %s differs from the DN table's %s" % (k, di, dn_table[dn]))
            if kind in (3, 4):
                for key in ("DN1", "DN2"):
                    if not (r.get(key) or "").startswith("DN"):
                        rep.error("%s: %s is not a DN text" % (k, key))
                d1, d2 = num(r.get("DI")), num(r.get("DO"))
                if not d1 or not d2:
                    rep.error("%s: fitting without DI or DO" % k)
                elif kind == 3 and not d2 > d1:
                    rep.error("%s: upward fitting that does not widen" % k)
                elif tname == "FITDN" and not d2 < d1:
                    rep.error("%s: downward fitting that does not narrow" % k)
                if num(r.get("LEN")) is None:
                    rep.error("%s: fitting without LEN" % k)
    for tname in ENGINE_VALVE_NAMES:
        if tname not in types:
            rep.error("the calculation knows the type %s; the catalogue has none" % tname)
        elif types[tname]["sheet"] != "co-valve":
            rep.error("%s is not in co-valve" % tname)
    for pat in KIND_PATTERNS:
        if not any(pat in n for n in types):
            rep.error("no type matches the element pattern %s" % pat)

    for tname, t in types.items():
        if t["sheet"] != "co-valve":
            continue
        variants = variants_of(sheets, tname)
        computed = variants & {"B2", "B3", "B4", "B5", "B6"}
        for r in t["rows"]:
            k = r["KOMPID"]
            dn = int(r["_size"])
            g = lambda key: num(r.get(key))
            if tname in SAFETY_FAMILY:
                check_safety(tname, r, rep)
                continue
            kvmax = g("KVMAX")
            if not kvmax or kvmax <= 0:
                rep.error("%s: no kvmax" % k)
                continue
            factors = {"B2": "KL", "B4": "KHG", "B5": "KTS", "B6": "KVS"}
            for code, key in factors.items():
                if code in computed and not (g(key) or 0) > 0:
                    rep.error("%s: family %s needs %s" % (k, code, key))
            if "B3" in variants:
                for key in ("AF", "AH", "AE", "CDF", "CDH", "CDE"):
                    if not (g(key) or 0) > 0:
                        rep.error("%s: expansion valve without %s" % (k, key))
            for lo, hi in (("MINT", "MAXT"), ("MINTA", "MAXTA"), ("MINDP", "MAXDP")):
                if g(lo) is not None and g(hi) is not None and not g(lo) < g(hi):
                    rep.error("%s: %s not below %s" % (k, lo, hi))
            di = g("DI")
            if not di:
                rep.error("%s: no DI" % k)
            coeff = [g(key) or 0.0 for key in ("K", "K1", "K2", "K3", "K4", "K5")]
            if tname in REGULATING:
                curve(rep, k, coeff, 0.0, 100.0, kvmax, "opening", start=None)
                turns = r.get("MAXOMDR", "")
                parts = turns.split("+")
                if not all(p.strip().isdigit() for p in parts) or sum(int(p) for p in parts) < 1:
                    rep.error("%s: MAXOMDR %r" % (k, turns))
                kvmin = g("KVMIN")
                if kvmin is not None and kvmin > poly(coeff, 0.0) * 1.0001:
                    rep.error("%s: KVMIN above the kv at 0 per cent" % k)
            if tname in MAIN_VALVES or check_class(tname, dn) == 1:
                dp0, dp100 = g("DP0"), g("DP100")
                if dp0 is None or dp100 is None or not 0 <= dp0 < dp100:
                    rep.error("%s: DP0/DP100 %s/%s" % (k, dp0, dp100))
                else:
                    curve(rep, k, coeff, dp0, dp100, kvmax, "pressure drop", start=0.0)
            if check_class(tname, dn) == 1:
                lo = min(offers.get(k) or [0.0])
                if g("DP100") is not None and g("DP100") > 2 * (lo + 0.04) + 1e-9:
                    rep.error("%s: DP100 %s beyond the search range 2 x (%s + 0.04)"
                              % (k, g("DP100"), lo))
            if tname == "ZOH":
                ak, cf, smax = g("AK"), g("CFJED"), g("SMAX")
                if not (ak and cf and smax and ak > 0 and cf > 0 and smax > 0):
                    rep.error("%s: spring data AK/CFJED/SMAX missing" % k)
                else:
                    seat = math.sqrt(4 * ak / math.pi)
                    if seat > di:
                        rep.error("%s: seat %.1f mm wider than the bore %.1f" % (k, seat, di))
                    band = 10 * cf * smax / ak
                    if not 0.01 <= band <= 1.0:
                        rep.error("%s: full lift %.3f bar above the opening pressure" % (k, band))
                curve(rep, k, coeff, 0.0, 100.0, kvmax, "opening", start=0.0)
            if tname in PRESSURE_REGULATORS:
                dp100 = g("DP100")
                if not dp100 or dp100 <= 0:
                    rep.error("%s: no DP100 (proportional band)" % k)
                else:
                    curve(rep, k, coeff, 0.0, dp100, kvmax, "offset", start=0.0)
            # kv roughly with the square of the size
            ratio = kvmax / (dn * dn)
            t.setdefault("_ratios", []).append(ratio)
        ratios = t.get("_ratios")
        if ratios and max(ratios) / min(ratios) > 2.0:
            rep.warning("%s: kv / DN^2 spreads from %.4f to %.4f" % (tname, min(ratios),
                                                                    max(ratios)))


def curve(rep, k, coeff, x0, x1, kvmax, what, start):
    """A kv polynomial over [x0, x1]: starts at `start` (or anything >= 0),
    rises monotonically and ends at kvmax."""
    y0, y1 = poly(coeff, x0), poly(coeff, x1)
    if abs(y1 - kvmax) > 1e-4 * kvmax + 1e-9:
        rep.error("%s: kv curve ends at %g, kvmax is %g" % (k, y1, kvmax))
    if start is not None and abs(y0 - start) > 1e-4 * kvmax + 1e-9:
        rep.error("%s: kv curve starts at %g" % (k, y0))
    if y0 < -1e-6 * kvmax:
        rep.error("%s: kv curve negative at its start" % k)
    prev = y0
    for n in range(1, 201):
        y = poly(coeff, x0 + (x1 - x0) * n / 200.0)
        if y < prev - 1e-9 * kvmax:
            rep.error("%s: kv curve falls with the %s" % (k, what))
            break
        prev = y


def check_safety(tname, r, rep):
    k = r["KOMPID"]
    g = lambda key: num(r.get(key))
    fam = SAFETY_FAMILY[tname]
    dp0, dp100, ah = g("DP0"), g("DP100"), g("AH")
    if dp0 is None or dp100 is None or not 0 < dp0 < dp100:
        rep.error("%s: set-pressure range DP0/DP100 %s/%s" % (k, dp0, dp100))
        return
    if not ah or ah <= 0:
        rep.error("%s: no flow area AH" % k)
    if g("MAXT") is None:
        rep.warning("%s: no MAXT, the relieving temperature is clamped by the refrigerant only" % k)
    if fam == 1:
        coeff = [g(key) or 0.0 for key in ("K", "K1", "K2", "K3", "K4", "K5")]
        for n in range(0, 101):
            kd = poly(coeff, n / 100.0)
            if not 0 < kd <= 1:
                rep.error("%s: discharge coefficient %g at back-pressure ratio %g"
                          % (k, kd, n / 100.0))
                break
    else:
        cdh = g("CDH")
        if not cdh or not 0 < cdh <= 1:
            rep.error("%s: discharge coefficient CDH %s" % (k, cdh))
    if fam == 2 and dp0 <= 6.0:
        rep.error("%s: family-2 set pressures must lie above 6 bar (back pressure up to "
                  "pset - 6)" % k)
    if fam == 3 and dp100 >= 26.0:
        rep.error("%s: family-3 set pressures must stay below 26 bar (back pressure up to "
                  "26 - pset)" % k)
    di = g("DI")
    if di and ah and ah > math.pi / 4 * di * di:
        rep.error("%s: flow area larger than the inlet bore" % k)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data")
    rep = Report()
    sheets = read_files(folder, rep)
    dn_table = check_dntable(sheets["dntable"], rep)
    sheets["types"].set_header(1, 0, rep)
    types, order, valve_names, kompid_type = load_types(sheets, rep)
    check_types_sheet(sheets["types"], types, order, rep)
    check_refrig(sheets["refrig"], order, rep)
    check_mod(sheets, valve_names, types, rep)
    offers = check_kontra(sheets["kontra"], types, kompid_type, rep)
    check_engine_data(sheets, types, offers, dn_table, rep)
    nrows = sum(len(t["rows"]) for t in types.values())
    print("%d types, %d component rows, %d standard sizes" % (len(types), nrows, len(dn_table)))
    print("%d errors, %d warnings" % (rep.errors, rep.warnings))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
