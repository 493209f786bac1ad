/*
 * Converts numbers between the unit a type stores and the unit it shows. calc_mult_add derives a
 * multiplier and an addend from the unit series, setDisplayUnit keeps them in the type and then
 * renews the precision, and toDisplay, fromDisplay and getDisplayText work from those kept values.
 * setUnitSystem finds the unit to pass to setDisplayUnit, and updateUnits starts from the
 * preferred system's name, which it hands to BVUnitSystem::select. For a system other than the
 * base one the _UNIT variables must exist first, otherwise the former conversion stays in force.
 */
#include "BVVarTypeDouble.h"

#include "BVErrZel.h"
#include "BVUnitSeries.h"
#include "BVUnitSystem.h"
#include "BVVar.h"
#include "BVUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

BVVarTypeDouble::BVVarTypeDouble(const char* name, const char* label, const char* baseUnit,
                                 int kind, BVUnitSeries* series)
    : BVVarType(name, label, T_DOUBLE), kind_(kind), series_(series), baseUnit_(baseUnit),
      displayUnit_(baseUnit)
{
    // The base constructor has already entered the type in the general registry. Inside this class
    // getRegistry names the double-type registry, which hides the inherited one, so this is a
    // second entry in another list.
    getRegistry().add(this, BVStr(name));
}

BVVarTypeDouble::~BVVarTypeDouble() = default;

int BVVarTypeDouble::classId() const { return BV_VARTYPEDOUBLE; }

const char* BVVarTypeDouble::getUnit() const { return displayUnit_.getCValue(); }

double BVVarTypeDouble::toDisplay(double value) const { return value * multiplier_ + addend_; }

double BVVarTypeDouble::fromDisplay(double value) const { return (value - addend_) / multiplier_; }

const char* BVVarTypeDouble::getDisplayText(double value) const
{
    const double shown = toDisplay(value);
    if (precision_ > 0) {
        // The first call only measures, because a large value with decimals can be long. A text
        // too long for the ring, or a formatting error, falls through to utilDoubleToText, as does
        // a precision of 0 or -1.
        const int needed = std::snprintf(nullptr, 0, "%1.*f", precision_, shown);
        if (needed >= 0 && needed <= UTIL_RING_MAX_REQUEST) {
            char* text = utilRingAlloc(needed);
            std::snprintf(text, static_cast<std::size_t>(needed) + 1, "%1.*f", precision_, shown);
            return text;
        }
    }
    return utilDoubleToText(shown);
}

const char* BVVarTypeDouble::getConversionText(const char* unit)
{
    static std::string text;
    const BVStr unitName(unit);
    double multiplier = 1.0;
    double addend = 0.0;
    // Works on local numbers, so asking about another unit does not disturb the conversion the
    // type is using.
    if (calc_mult_add(multiplier, addend, unitName.getCValue())) {
        text = "1 ";
        text += baseUnit_.getCValue();
        text += " = ";
        // This is the stored value 1 converted: 1 * multiplier + addend. With 1.8 and 32 it prints
        // 33.8.
        text += utilDoubleToText(multiplier + addend);
        text += ' ';
        text += unitName.getCValue();
    } else {
        text = "Unit not in series (";
        text += getName();
        text += "): ";
        text += unitName.getCValue();
    }
    return text.c_str();
}

int BVVarTypeDouble::calc_mult_add(double& multiplier, double& addend, const char* unit)
{
    const BVStr wanted(unit);
    if (!series_) {
        // Without a series only the base unit is known.
        if (wanted == baseUnit_) {
            multiplier = 1.0;
            addend = 0.0;
            return 1;
        }
        warning("calc_mult_add", "Unknown unit: %s\n", wanted.getCValue());
        return 0;
    }
    // Both places are sought in one pass, and -1 means not found. The loop runs to the end without
    // a break, which is why a later duplicate name wins.
    int wantedIndex = -1;
    int baseIndex = -1;
    for (int i = 0; i < series_->getUnitCount(); ++i) {
        const char* name = series_->getUnitName(i);
        if (wanted == name) wantedIndex = i;
        if (baseUnit_ == name) baseIndex = i;
    }
    if (wantedIndex < 0) {
        warning("calc_mult_add", "Unknown unit: %s\n", wanted.getCValue());
        return 0;
    }
    if (baseIndex < 0) {
        fatal("calc_mult_add", "Internal error 1: Unknown base unit: %s\n", baseUnit_.getCValue());
        return 0;
    }
    // Each series entry converts from one common reference: unit = reference * multiplier +
    // addend. Eliminating the reference gives the ratio of the multipliers, and an addend of
    // wanted addend minus base addend times that ratio. For a base with 1 and -273.15 and a wanted
    // unit with 1.8 and -459.67, the ratio is 1.8 and the addend is -459.67 + 491.67 = 32.
    const double m = series_->getMultiplier(wantedIndex) / series_->getMultiplier(baseIndex);
    multiplier = m;
    // The addends are decimal numbers (-459.67, -273.15 * 1.8): their difference carries the
    // rounding noise of the product, which would turn 32 F into 3e-14 C. Twelve significant
    // digits of the larger term keep every meaningful digit and drop the noise.
    const double wantedAddend = series_->getAddend(wantedIndex);
    const double baseAddend = series_->getAddend(baseIndex) * m;
    addend = wantedAddend - baseAddend;
    const double scale = std::max(std::fabs(wantedAddend), std::fabs(baseAddend));
    // When both addends are zero there is nothing to round, and log10 of zero would be minus
    // infinity.
    if (scale > 0.0 && std::isfinite(scale)) {
        // Scaled up and divided back, so that the result is the double nearest to the decimal.
        const double decimals = std::pow(10.0, 12.0 - std::ceil(std::log10(scale)));
        // An extreme scale can overflow the power or the product; the unrounded addend is then
        // kept.
        if (std::isfinite(decimals) && std::isfinite(addend * decimals))
            addend = std::round(addend * decimals) / decimals;
    }
    return 1;
}

void BVVarTypeDouble::setResolution(double resolution)
{
    // Kept in the base unit, so that setDisplayUnit can pass it in again after the multiplier has
    // changed.
    resolution_ = resolution;
    if (resolution > 0.0)  // false for NaN
        precision_ = utilDecimalsFor(resolution * multiplier_, 4);
    else
        precision_ = -1;
}

int BVVarTypeDouble::setDisplayUnit(const char* unit)
{
    displayUnit_.assign(unit);
    const int found = calc_mult_add(multiplier_, addend_, displayUnit_.getCValue());
    if (!found)
        fatal("setUnitSystem", "Unknown unit in this unit series: %s", displayUnit_.getCValue());
    // Must follow calc_mult_add, since the precision comes from the new multiplier: a step of 0.1
    // with multiplier 1.8 is a step of 0.18 as shown. After a failed search the old multiplier
    // gives the old precision again.
    setResolution(resolution_);
    return found;
}

void BVVarTypeDouble::setUnitSystem(BVUnitSystem* system)
{
    if (!system) return;
    // The base system needs no variable, because the type itself knows its base unit.
    if (system->isBase()) {
        setDisplayUnit(getBaseUnit());
        return;
    }
    BVStr path("_UNIT.");
    path += system->getName();
    path += ".";
    path += getName();
    const BVVar* choice = BVVar::lookupGlobal(path, 0);
    if (!choice) {
        warning("setUnitSystem", "could not lookup unit variable %s", path.getCValue());
        return;
    }
    const BVStr unit(choice->getValueText());
    setDisplayUnit(unit.getCValue());
}

void BVVarTypeDouble::updateUnits()
{
    const BVStr name(BVVar::lookupValue("_PREF.UNITSYSTEM"));
    if (!BVUnitSystem::select(name.getCValue()))
        bvWarning("BVVarTypeDouble::updateUnits", "Could not find system %s", name.getCValue());
}

BVVarTypeDouble* BVVarTypeDouble::create(const char* name, const char* label,
                                         const char* baseUnit, const char* kindKeyword,
                                         const char* seriesName)
{
    BVUnitSeries* series = BVUnitSeries::lookup(seriesName);
    if (!series)
        bvFatal("BVVarTypeDouble::create", "Unknown unit series: %s\n", seriesName ? seriesName : "");
    // A null series is passed on deliberately: calc_mult_add then accepts the base unit alone,
    // with multiplier 1 and addend 0.
    return new BVVarTypeDouble(name, label, baseUnit, parseKind(kindKeyword), series);
}

int BVVarTypeDouble::parseKind(const char* keyword)
{
    if (!keyword) return -1;
    // Relies on the kind constants being consecutive and on getKindKeyword returning a text for
    // each of them, since strcmp must not receive null.
    for (int kind = BV_KIND_THRU; kind <= BV_KIND_DELTA; ++kind)
        if (std::strcmp(keyword, getKindKeyword(kind)) == 0) return kind;
    return -1;
}

const char* BVVarTypeDouble::getKindKeyword(int kind)
{
    switch (kind) {
    case BV_KIND_THRU: return "thru";
    case BV_KIND_CROSS: return "cross";
    case BV_KIND_DELTA: return "delta";
    default: return nullptr;
    }
}

BVVarTypeDouble* BVVarTypeDouble::lookup(const char* name)
{
    return getRegistry().find(BVStr(name));
}

BVHashList<BVVarTypeDouble>& BVVarTypeDouble::getRegistry()
{
    static BVHashList<BVVarTypeDouble>* types = new BVHashList<BVVarTypeDouble>;
    return *types;
}
