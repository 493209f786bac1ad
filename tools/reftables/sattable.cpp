/*
 * Builds the saturation table of one refrigerant by selecting it in the property library and then
 * asking for its properties at evenly spaced temperatures. The selection is state inside the
 * library, so satTable selects first, then reads the limits and then fills the rows; satRow works
 * on whatever was selected last. The helpers value, density and limit turn a failed result into an
 * empty optional, which the rows keep in place of a number.
 */
#include "sattable.h"

#include <cmath>

#include "calc_props.h"
#include "calc_records.h"
#include "hxlib_core.h"

namespace {

// A value of the property layer, or nothing when its call failed.
std::optional<double> value(double v)
{
    if (!is_defined(v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A density from a specific volume; nothing for a failed or unphysical one.
std::optional<double> density(double v)
{
    const std::optional<double> volume = value(v);
    // A zero volume would give an infinite density.
    if (!volume || *volume <= 0) return std::nullopt;
    return 1.0 / *volume;
}

// A limit of the selected model, read right after the selection.
std::optional<double> limit(double v)
{
    // The argument is evaluated before this body runs, so the status read here belongs to the call
    // that produced v, as long as no other library call comes between.
    if (R_Status() != 0) return std::nullopt;
    return value(v);
}

}  // namespace

bool SatTable::glide() const
{
    for (const SatRow& r : rows) {
        // The tolerance is relative: at 10 bar, pressures within 0.00001 bar count as equal. One
        // row beyond it is enough to make the table a glide table.
        if (r.pLiquid && r.pVapour && std::fabs(*r.pLiquid - *r.pVapour) > 1e-6 * *r.pVapour)
            return true;
    }
    return false;
}

SatRow satRow(double t, const std::optional<double>& tMin, const std::optional<double>& tMax)
{
    SatRow row;
    row.t = t;
    // A row outside the limits returns before any property call; a temperature equal to a limit is
    // inside.
    if (tMin && t < *tMin) {
        row.range = SatRow::Range::Below;
        return row;
    }
    if (tMax && t > *tMax) {
        row.range = SatRow::Range::Above;
        return row;
    }
    row.pLiquid = value(prop_PsatliqT(t));
    row.pVapour = value(prop_PsatgasT(t));
    row.rhoLiquid = density(prop_VsatliqT(t));
    row.rhoVapour = density(prop_VsatgasT(t));
    row.hLiquid = value(prop_HsatliqT(t));
    row.hVapour = value(prop_HsatgasT(t));
    row.dhVaporisation = value(prop_DHlqgsT(t));
    return row;
}

SatTable satTable(const std::string& name, double tFrom, double tTo, double step)
{
    SatTable table;
    table.name = name;
    table.status = prop_try_select_refrigerant(name.c_str(), nullptr);
    // Read before the status is examined, so that a failed selection that still found a row can
    // name its model.
    const int index = CurrentRowIndex();
    if (index > 0) {
        table.libraryRow = RefrigTable[index].name;
        table.description = RefrigTable[index].description;
        table.model = R_getEOSName();
    }
    if (!table.available()) {
        char message[256];
        R_Message(message, sizeof message);
        table.message = message;
        return table;
    }
    // Each limit is read on its own: a limit call leaves its status.
    table.tMin = limit(R_Tsatmin());
    table.tMax = limit(R_Tsatmax());
    table.tCrit = limit(R_Tcrit());
    const std::optional<double> pCrit = limit(R_Pcrit());
    if (pCrit) table.pCrit = *pCrit / 1e5;  // the layer's pressure unit is Pa
    // Adding 0.5 rounds to the nearest whole count, so a quotient just below 24 is not cut to 23.
    // From -60 to 60 in steps of 5 the count is 24, and the loop makes 25 rows with both ends. The
    // step must not be zero.
    const int count = static_cast<int>(std::floor((tTo - tFrom) / step + 0.5));
    // Each temperature is computed from its index, so rounding errors do not build up from row to
    // row.
    for (int i = 0; i <= count; ++i) table.rows.push_back(satRow(tFrom + i * step, table.tMin, table.tMax));
    return table;
}

std::string modelDescription(const std::string& model)
{
    struct Kind {
        const char* name;
        const char* description;
    };
    static const Kind kinds[] = {
        {"MH0", "Martin-Hou equation of state"},
        {"MH1", "Martin-Hou equation of state, second generation"},
        {"MH2", "Martin-Hou equation of state, third generation"},
        {"PRSV1", "Peng-Robinson-Stryjek-Vera cubic equation of state"},
        {"MBWR", "modified Benedict-Webb-Rubin equation of state"},
        {"VDI", "ammonia equation of state"},
        {"IUPAC1", "carbon dioxide equation of state"},
    };
    for (const Kind& k : kinds) {
        if (model == k.name) return k.description;
    }
    // A model not in the list is shown under its own short name.
    return model;
}
