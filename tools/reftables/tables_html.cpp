/*
 * Turns finished saturation tables into one HTML page, held in a string and with its style sheet
 * inline. tablesHtml writes the head, the introduction and the contents list, then lets section
 * append the block of each table to the same string. Links and section ids both come from anchor,
 * so they match as long as both keep using it. Names and messages from the tables pass through
 * escaped before they enter the markup, while numbers are formatted by fixed, directly or through
 * significant, temperature and cell.
 */
#include "tables_html.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The library's status of a selection whose model routines are missing.
constexpr int kNotBuilt = 1;

// The class names here are the ones the functions below write into the markup, such as "na", "out"
// and "none"; renaming one means changing both places.
const char* const kStyle = R"(
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 14px;
       color: #1d2b38; background: #f7f9fb; margin: 0; }
header, nav, section, footer { max-width: 60em; margin: 0 auto; padding: 0 1.5em; }
header { padding-top: 1.5em; }
h1 { font-size: 1.6em; margin: 0 0 0.4em; color: #22384f; }
h2 { font-size: 1.25em; margin: 1.6em 0 0.3em; color: #22384f; border-bottom: 2px solid #2f7ccc;
     padding-bottom: 0.2em; }
h2 .desc { font-weight: normal; color: #4a5d70; font-size: 0.85em; margin-left: 0.5em; }
p { line-height: 1.45; margin: 0.4em 0; }
nav ol { columns: 2; padding-left: 1.6em; line-height: 1.6; }
nav .na, p.na { color: #8a5a00; }
a { color: #1f63a8; text-decoration: none; }
a:hover { text-decoration: underline; }
p.model { color: #35495c; }
table { border-collapse: collapse; margin: 0.6em 0 0.4em; background: #fff;
        font-variant-numeric: tabular-nums; }
th, td { border: 1px solid #c9d3dc; padding: 0.2em 0.6em; }
th { background: #e6eef6; font-weight: 600; text-align: center; vertical-align: bottom; }
th .unit { display: block; font-weight: normal; color: #4a5d70; }
td { text-align: right; white-space: nowrap; }
td.t { font-weight: 600; background: #f2f6fa; }
tbody tr:nth-child(even) td { background: #f8fafc; }
tbody tr:nth-child(even) td.t { background: #edf2f7; }
td.out { text-align: center; color: #7b8794; font-style: italic; }
td.none { text-align: center; color: #7b8794; }
.top { font-size: 0.85em; }
footer { color: #5b6b7a; font-size: 0.85em; padding-bottom: 2em; margin-top: 2em; }
)";

// Text for HTML: the five characters with a meaning of their own escaped.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        // The input is read one character at a time and the result is never scanned again, so the
        // ampersand of an entity just added is not escaped a second time. Bytes of UTF-8 text pass
        // through unchanged.
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// An id for a section: letters, digits, "-" and "_" of the name.
std::string anchor(const std::string& name)
{
    // The prefix keeps these ids apart from "contents", the id of the navigation block.
    std::string out = "r-";
    for (char c : name) {
        // The ranges are spelled out so that the result does not depend on the locale. A character
        // outside them becomes "_", so names have to differ in more than such characters to get
        // different ids: "A/B" and "A B" both give "r-A_B".
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        out += keep ? c : '_';
    }
    return out;
}

std::string fixed(double v, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    std::string s = buffer;
    // Only text starting with a negative zero can have lost its value in rounding. "-0.25" gets in
    // here as well and is sorted out by the digit test.
    if (s == "-0" || s.compare(0, 3, "-0.") == 0) {
        // no "-0.000" for a value that rounds to zero
        bool zero = true;
        // A digit from 1 to 9 shows that something is left of the value: -0.0004 at three decimals
        // is "-0.000" and loses its sign, while "-0.25" keeps it.
        for (char c : s)
            if (c >= '1' && c <= '9') zero = false;
        if (zero) s.erase(0, 1);
    }
    return s;
}

// At least minDecimals decimals and at least four significant digits, so
// that small pressures and vapour densities keep their precision.
std::string significant(double v, int minDecimals)
{
    int decimals = minDecimals;
    // The logarithm exists only for positive values; zero and negative ones keep minDecimals.
    if (v > 0) {
        // The count is zero or negative for values below 1. For 0.0123 the logarithm is about
        // -1.91, its floor -2 and the count -1, so 4 + 1 = 5 decimals give "0.01230". For 12.345
        // the count is 2, and a minimum of 3 decimals wins over 4 - 2. The limit of 8 decimals is
        // reached at 0.00001.
        const int digitsBefore = static_cast<int>(std::floor(std::log10(v))) + 1;
        decimals = std::max(minDecimals, std::min(8, 4 - digitsBefore));
    }
    return fixed(v, decimals);
}

// The tolerance absorbs rounding in computed grid temperatures, so these print as "-55" while a
// limit such as -77.65 keeps two decimals.
std::string temperature(double t)
{
    // The grid's temperatures are whole degrees; a limit may not be.
    return std::fabs(t - std::round(t)) < 1e-9 ? fixed(t, 0) : fixed(t, 2);
}

// An empty value still produces a cell, so the later columns of the row stay in place. With sig
// set, minDecimals is a lower bound; otherwise it is the exact number of decimals.
std::string cell(const std::optional<double>& v, int minDecimals, bool sig)
{
    if (!v) return "<td class=\"none\" title=\"the model gave no value\">&#8212;</td>";
    return "<td>" + (sig ? significant(*v, minDecimals) : fixed(*v, minDecimals)) + "</td>";
}

// Both texts go in unescaped, because the units carry entities such as the degree sign; pass only
// literals that are valid markup.
std::string th(const char* what, const char* unit)
{
    return std::string("<th>") + what + "<span class=\"unit\">" + unit + "</span></th>";
}

// Appends the block of one table to out. There are two ways out, the early one for an unavailable
// refrigerant and the end of the function, and both must close the section element and link back
// to the contents.
void section(std::string& out, const SatTable& t)
{
    out += "<section id=\"" + anchor(t.name) + "\">\n";
    out += "<h2>" + escaped(t.name);
    if (!t.description.empty()) out += "<span class=\"desc\">" + escaped(t.description) + "</span>";
    out += "</h2>\n";
    if (!t.available()) {
        out += "<p class=\"na\">Not available: ";
        // The cases run from the most specific to the least. satTable fills the model only when
        // the selection found a library row, so the last case covers a name without one.
        if (t.status == kNotBuilt && !t.model.empty())
            out += "its property model " + escaped(t.model) + " (" + escaped(modelDescription(t.model)) +
                   ") is not built in this version of the property library";
        else if (!t.model.empty())
            out += "the property library has no data for this refrigerant in its model " + escaped(t.model);
        else
            out += "the property library does not know this refrigerant";
        if (!t.message.empty()) out += " (library message: &#8220;" + escaped(t.message) + "&#8221;)";
        out += ".</p>\n";
        out += "<p class=\"top\"><a href=\"#contents\">Contents</a></p>\n</section>\n";
        return;
    }
    out += "<p class=\"model\">Property model: " + escaped(t.model) + ", " +
           escaped(modelDescription(t.model));
    // The row is named only where it adds something, as for R717 with its row R717_MH.
    if (!t.libraryRow.empty() && t.libraryRow != t.name)
        out += " (the library&#8217;s row " + escaped(t.libraryRow) + ")";
    out += ". ";
    // The range needs both limits; with only one known the sentence is dropped.
    if (t.tMin && t.tMax)
        out += "Saturation range of the model: " + temperature(*t.tMin) + " to " + temperature(*t.tMax) +
               "&#160;&#176;C. ";
    // The critical pressure is shown only together with the critical temperature.
    if (t.tCrit) {
        out += "Critical point: " + fixed(*t.tCrit, 2) + "&#160;&#176;C";
        if (t.pCrit) out += ", " + fixed(*t.pCrit, 2) + "&#160;bar";
        out += ".";
    }
    out += "</p>\n";

    // Decided once for the whole table, since the header, the cells and the column span below all
    // depend on it and have to agree.
    const bool glide = t.glide();
    if (glide)
        out += "<p>A blend with temperature glide: the liquid columns are at the bubble point, the "
               "vapour columns at the dew point of the temperature.</p>\n";
    // Columns to the right of the temperature: one or two pressures, two densities, two enthalpies
    // and the enthalpy of vaporisation. Adding a column means changing this count, the header and
    // the row cells together.
    const int valueColumns = glide ? 7 : 6;

    out += "<table>\n<thead><tr>";
    out += th("Temperature", "&#176;C");
    if (glide) {
        out += th("Pressure, bubble", "bar");
        out += th("Pressure, dew", "bar");
    } else {
        out += th("Pressure", "bar");
    }
    out += th("Density, liquid", "kg/m&#179;");
    out += th("Density, vapour", "kg/m&#179;");
    out += th("Enthalpy, liquid", "kJ/kg");
    out += th("Enthalpy, vapour", "kJ/kg");
    out += th("Enthalpy of vaporisation", "kJ/kg");
    out += "</tr></thead>\n<tbody>\n";
    for (const SatRow& r : t.rows) {
        out += "<tr><td class=\"t\">" + temperature(r.t) + "</td>";
        // One cell spanning the value columns replaces the values, and the continue keeps the
        // normal cells from being added after it.
        if (r.range != SatRow::Range::Inside) {
            out += "<td class=\"out\" colspan=\"" + std::to_string(valueColumns) + "\">";
            out += r.range == SatRow::Range::Below ? "below the model&#8217;s saturation range"
                                                   : "above the model&#8217;s saturation range";
            out += "</td></tr>\n";
            continue;
        }
        if (glide) {
            out += cell(r.pLiquid, 3, true);
            out += cell(r.pVapour, 3, true);
        } else {
            // One pressure: the vapour pressure, or the liquid one when only it answered.
            out += cell(r.pVapour ? r.pVapour : r.pLiquid, 3, true);
        }
        // The cells must follow the order of the header above.
        out += cell(r.rhoLiquid, 1, false);
        // Vapour density can be small, so it gets significant digits: 45.678 prints as "45.68" and
        // 0.567 as "0.5670".
        out += cell(r.rhoVapour, 2, true);
        out += cell(r.hLiquid, 1, false);
        out += cell(r.hVapour, 1, false);
        out += cell(r.dhVaporisation, 1, false);
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    out += "<p class=\"top\"><a href=\"#contents\">Contents</a></p>\n</section>\n";
}

}  // namespace

// The range and step only fill the introduction and are not compared with the rows, so the caller
// has to pass the values the tables were computed with.
std::string tablesHtml(const std::vector<SatTable>& tables, double tFrom, double tTo, double step)
{
    std::string out;
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += "<title>Velomar &#8212; refrigerant tables</title>\n<style>";
    out += kStyle;
    out += "</style>\n</head>\n<body>\n";

    out += "<header>\n<h1>Refrigerant tables</h1>\n";
    out += "<p>Saturated liquid and vapour of the refrigerants Velomar offers, from " + temperature(tFrom) +
           " to " + temperature(tTo) + " &#176;C in steps of " + temperature(step) +
           " K, computed by the program&#8217;s own property library with the models its "
           "calculations use. Enthalpies follow each model&#8217;s reference state, for most "
           "models the IIR convention (200 kJ/kg for the saturated liquid at 0 &#176;C); "
           "against tables of other sources, compare enthalpy differences.</p>\n";
    out += "<p>A temperature outside a model&#8217;s saturation range has no values; "
           "&#8212; marks a value the model did not give.</p>\n</header>\n";

    out += "<nav id=\"contents\">\n<h2>Contents</h2>\n<ol>\n";
    // Unavailable refrigerants are listed too; section writes a block for them as well, so their
    // links have a target.
    for (const SatTable& t : tables) {
        out += "<li><a href=\"#" + anchor(t.name) + "\">" + escaped(t.name) + "</a>";
        if (!t.description.empty()) out += " &#8212; " + escaped(t.description);
        if (t.available())
            out += " (" + escaped(t.model) + ")";
        else
            out += " <span class=\"na\">(not available)</span>";
        out += "</li>\n";
    }
    out += "</ol>\n</nav>\n";

    // Same order as the contents list.
    for (const SatTable& t : tables) section(out, t);

    out += "<footer>\n<p>Made by tools/reftables from the property library of the program; "
           "see tools/README.md to make it again after a property model has changed or been "
           "added.</p>\n</footer>\n</body>\n</html>\n";
    return out;
}
