/*
 * Gathers reference constants from text tables, runs a command over one record or all of them, and
 * turns results into text: a Markdown summary of deviations and the C++ statements of a record.
 * The emitters append to a stream the caller owns and together write one function: emitRecordHead
 * opens it and declares `r`, emitRecordBody fills further fields, and emitRecordEnd in the header
 * returns `r` and closes the brace. They must therefore run in that order, with any transport fits
 * in between.
 */
#include "recordtool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string targetSummary(const std::string& title, const std::string& intro,
                          const std::vector<DeviationReport>& reports)
{
    // One column of the table. `rows` must match DevRow::property character for character, since a
    // name that matches nothing is silently passed over; `limit` is in per cent.
    struct Target {
        const char* label;
        std::vector<const char*> rows;
        double limit;
    };
    const std::vector<Target> targets = {
        {"saturation pressure", {"bubble pressure", "dew pressure"}, 0.3},
        {"liquid density", {"saturated-liquid density"}, 1.0},
        {"enthalpy of vaporisation", {"enthalpy of vaporisation"}, 1.0},
        {"superheated enthalpy", {"superheated enthalpy"}, 1.0},
        {"transport fits", {"liquid viscosity", "vapour viscosity", "liquid conductivity", "vapour conductivity"}, 5.0},
    };
    std::ostringstream o;
    o << "\n## " << title << "\n\n" << intro << " A value above its target is marked **missed**.\n\n"
      << "| record | tables | working range degC |";
    for (const Target& t : targets) o << " " << t.label << " (" << t.limit << ") |";
    o << "\n| --- | --- | --- |";
    for (size_t i = 0; i < targets.size(); ++i) o << " --- |";
    o << "\n";
    for (const DeviationReport& r : reports) {
        char range[64];
        std::snprintf(range, sizeof range, "%g..%g", r.wlo, r.whi);
        o << "| " << r.record << " | " << r.table << " | " << range << " |";
        for (const Target& t : targets) {
            // Deviations are stored as absolute values, so 0 is a real result and -1 can stand for
            // "no data". Such a cell still gets a dash, which keeps the row aligned with the
            // header.
            double worst = -1.0;
            for (const char* name : t.rows)
                for (const DevRow& row : r.rows)
                    if (row.property == name && row.work.n > 0) worst = std::max(worst, row.work.max);
            if (worst < 0) {
                o << " - |";
                continue;
            }
            char buf[48];
            // The unrounded value is tested, so 0.304 against a limit of 0.3 prints as "0.30
            // **missed**".
            std::snprintf(buf, sizeof buf, "%.2f%s", worst, worst > t.limit ? " **missed**" : "");
            o << " " << buf << " |";
        }
        o << "\n";
    }
    return o.str();
}

int runRecordCommand(const std::vector<std::string>& names, const std::string& record, bool all,
                     const std::string& out,
                     const std::function<bool(const std::string& name, std::string& error)>& one,
                     const std::function<bool(const std::string& path, std::string& error)>& write)
{
    for (const std::string& name : all ? names : std::vector<std::string>{record}) {
        std::string error;
        if (!one(name, error)) {
            std::fprintf(stderr, "propfit: %s: %s\n", name.c_str(), error.c_str());
            return 1;
        }
    }
    // Reached only when every requested record succeeded, so a failed run never replaces the
    // output file.
    if (!out.empty()) {
        std::string error;
        if (!write(out, error)) {
            std::fprintf(stderr, "propfit: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", out.c_str());
    }
    return 0;
}

bool readCriticalPoint(const std::string& path, const char* fluid, double& tc, double& pc, std::string& error)
{
    std::ifstream in(path);
    std::string header, line;
    if (!in || !std::getline(in, header)) {
        error = "cannot read " + path;
        return false;
    }
    auto cells = [](const std::string& s) {
        std::vector<std::string> out;
        std::istringstream ss(s);
        std::string c;
        while (std::getline(ss, c, ',')) out.push_back(c);
        return out;
    };
    const std::vector<std::string> names = cells(header);
    // A column that is not in the header yields names.size(), one past the last valid index.
    const auto index = [&names](const char* n) {
        return static_cast<size_t>(std::find(names.begin(), names.end(), n) - names.begin());
    };
    const size_t itc = index("Tc_K"), ipc = index("pc_bar");
    while (std::getline(in, line)) {
        const std::vector<std::string> c = cells(line);
        // The empty test comes first because a blank line gives no cells and c[0] would not exist.
        // The size test skips short rows, and also rows no longer than the header when a column is
        // missing, so the search then ends in the message below.
        if (c.empty() || c[0] != fluid || std::max(itc, ipc) >= c.size()) continue;
        tc = std::strtod(c[itc].c_str(), nullptr);
        // From bar to kPa: 37.3 bar becomes 3730.
        pc = 100.0 * std::strtod(c[ipc].c_str(), nullptr);
        // The first matching row decides. strtod gives 0 for a cell without a number, which this
        // test rejects.
        return tc > 0 && pc > 0;
    }
    error = std::string("no critical point of ") + fluid + " in " + path;
    return false;
}

bool readNearCritical(const std::string& path, std::vector<double>& out, std::string& error)
{
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) {
        error = "cannot read " + path;
        return false;
    }
    // strtod stops at the first character that is not part of a number, so the temperature has to
    // lead the line. Values are appended; `out` is not cleared first.
    while (std::getline(in, line))
        if (line.find("within 30 K of") != std::string::npos) out.push_back(std::strtod(line.c_str(), nullptr));
    return true;
}


bool isMarked(const std::vector<double>& marked, double t)
{
    // The tolerance absorbs rounding between a parsed temperature and a computed one.
    return std::any_of(marked.begin(), marked.end(), [t](double c) { return std::fabs(c - t) < 1e-6; });
}

bool acentricFromTables(const FitData& d, double tcK, double pcKPa, double& acentric, std::string& error)
{
    // The factor 100 brings the table pressure to kPa, the unit of pcKPa; a value that is not
    // finite marks a temperature the tables do not cover.
    const double p = 100.0 * tableBubblePressure(d, 0.7 * tcK);
    if (!std::isfinite(p)) {
        error = "0.7 Tc lies outside the saturation tables";
        return false;
    }
    // With p/pc = 0.05, -log10 gives 1.30103, less 1 is 0.30103, stored as 0.301.
    acentric = std::round(1000.0 * (-std::log10(p / pcKPa) - 1.0)) / 1000.0;
    return true;
}

// Zeros are written too, unlike in emitArray.
void emitValue(std::ostringstream& o, const char* name, double v)
{
    o << "    r." << name << " = " << shortestNumber(v) << ";\n";
}

void emitArray(std::ostringstream& o, const char* name, const double* v, int n)
{
    // Skipped elements rely on the `r{}` that emitRecordHead writes, which zeroes them. {1.5, 0,
    // 2} gives statements for [0] and [2] only.
    for (int i = 0; i < n; ++i)
        if (v[i] != 0.0) o << "    r." << name << "[" << i << "] = " << shortestNumber(v[i]) << ";\n";
}

void emitRecordHead(std::ostringstream& o, const char* type, const MHRecordBase& r)
{
    // The record name becomes part of a function name, so it may hold only identifier characters.
    // recordTableSource calls the function by the same `rec_` name.
    o << "constexpr " << type << " rec_" << r.name << "()\n{\n    " << type << " r{};\n";
    o << "    r.id = " << r.id << ";\n    r.name = \"" << r.name << "\";\n    r.number = " << r.number
      << ";\n    r.composition = \"" << r.composition << "\";\n";
    emitValue(o, "molw", r.molw);
    emitValue(o, "tcrit", r.tcrit);
    emitValue(o, "pcrit", r.pcrit);
    emitValue(o, "rhocrit", r.rhocrit);
    emitValue(o, "vcrit", r.vcrit);
    emitValue(o, "rgas", r.rgas);
}

void emitRecordBody(std::ostringstream& o, const MHRecordBase& r)
{
    // Each string is written out as a member name, so it must be spelled exactly like the field
    // beside it; a mismatch shows up only when the generated source is compiled.
    const std::pair<const char*, double> values[] = {
        {"dipole", r.dipole},   {"acentric", r.acentric}, {"tsatmin", r.tsatmin},   {"tsatmax", r.tsatmax},
        {"tgasmax", r.tgasmax}, {"psatmin", r.psatmin},   {"psatmax", r.psatmax},   {"hmin", r.hmin},
        {"hliqmax", r.hliqmax}, {"hgasmin", r.hgasmin},   {"hmax", r.hmax},         {"smin", r.smin},
        {"sliqmax", r.sliqmax}, {"sgasmin", r.sgasmin},   {"sgasmax", r.sgasmax},   {"smax", r.smax},
        {"vmin", r.vmin},       {"vgasmin", r.vgasmin},   {"vsatgasmax", r.vsatgasmax}, {"vmax", r.vmax},
    };
    for (const auto& v : values) emitValue(o, v.first, v.second);
    emitArray(o, "eosA", r.eosA, 4);
    emitArray(o, "eosB", r.eosB, 4);
    emitArray(o, "eosC", r.eosC, 4);
    emitValue(o, "eosb", r.eosb);
    emitValue(o, "eosk", r.eosk);
    emitArray(o, "cp0", r.cp0, 4);
    emitArray(o, "hliq", r.hliq, 6);
    emitValue(o, "hliqofs", r.hliqofs);
    emitValue(o, "href", r.href);
    emitValue(o, "sref", r.sref);
}
