#include "QVLineSheet.h"

#include "BVErrZel.h"
#include "BVList.h"
#include "BVRole.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRText.h"
#include "UIProp.h"
#include "calc_run.h"
#include "comp_size.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool same(const char* a, const char* b)
{
    // Null equals nothing here, not even another null, so unset names fall through every
    // comparison.
    return a && b && std::strcmp(a, b) == 0;
}

// A variable that does not exist reads as an empty text, which matches none of the selection keys
// and so leads to the fallback branches.
const char* valueOf(const char* path)
{
    BVVar* var = BVVar::lookupGlobal(BVStr(path), 0);
    return var ? var->getCValue() : "";
}

// The operating-data variables the sheet manages (FLAG_MQ twice, as the
// rows name it).
const char* const kManaged[] = {"FLAG_MQ",  "Q_EVAP",       "N_MULT", "N_CIRC",       "M_COMPR",
                                "M_EVAP",   "FLAG_MQ",      "FLAG_TP_EVAP", "T_EVAP", "P_EVAP",
                                "DT_SHEAT", "FLAG_TP_COND", "T_COND", "P_COND",       "DT_SCOOL",
                                "T_HOTGAS", "DP_PUMP",      "DH_CIRC"};

// placeField recognises the design size by this path and gives it the bracketed recommendation and
// the list of choices instead of a unit.
constexpr const char* kDesignSize = "GLOBVAR.DESIGN_SIZE_S";

// The margins on both sides of every column, and its inset.
constexpr int kColumnRoom = 4;

}  // namespace

// The mass flow variable shown for a line: LINE_DISCHARGE gives M_COMPR, LINE_SUCTION_WET gives
// M_EVAP. The fill methods check the line before they call, so the fatal report concerns other
// callers.
const char* __mvar(const char* line)
{
    if (same(line, "LINE_SUCTION_DRY") || same(line, "LINE_DISCHARGE") ||
        same(line, "LINE_LIQUID_WITH"))
        return "M_COMPR";
    if (same(line, "LINE_SUCTION_WET") || same(line, "LINE_LIQUID_WITHOUT")) return "M_EVAP";
    bvFatal("__mvar", "Internal error: Wrong or unknown line (%s)", line ? line : "");
    return "M_EVAP";
}

QVLineSheet::QVLineSheet(GRGroup* parent, int flag) : GRSheet(parent, 5, 12), flag_(flag)
{
    setAllCellBoxes(0);
    setColumnInset(kColumnRoom);
    setLineInset(2);
    setAllColumnMargins(kColumnRoom, kColumnRoom);
    setAllLineMargins(0, 0);
    setLineMargins(4, 8, 0);
    for (int block = 0; block < 4; ++block)
        addFrame(0, 3 * block, 3, 3 * block + 2, nullptr, 1);
    UIProp* blue = UIProp::lookup(BVStr("BLUE_LABEL"));
    addFrame(4, 0, 4, 2, blue, 1);
    addFrame(4, 3, 4, 5, blue, 1);
    addFrame(4, 6, 4, 8, nullptr, 1);
    placeField(4, 0, "GLOBVAR.REC_SIZE_S", flag_);
    placeField(4, 1, "GLOBVAR.REC_VEL", flag_);
    placeField(4, 2, "GLOBVAR.REFRIG", flag_);
}

int QVLineSheet::layout()
{
    // The cells must be refilled before the base class measures and positions them.
    rebuild();
    GRBinding::collectForCanvas(static_cast<GRCanvas*>(getCanvas()));
    return GRSheet::layout();
}

// Part 0 is the label, 1 the value and 2 the unit: block 2, part 1 is column 7.
int QVLineSheet::fieldColumn(int block, int part)
{
    return block * 3 + part;
}

void QVLineSheet::placeField(int line, int block, const char* path, int)
{
    BVVar* var = BVVar::lookupGlobal(BVStr(path ? path : ""), 0);
    // An unknown variable leaves the cells as they are, so callers clear them first.
    if (!var) return;
    setCellComp(line, fieldColumn(block, 0), grAddVarLabel(nullptr, var, nullptr));
    setCellComp(line, fieldColumn(block, 1), grAddVarEdit(nullptr, var));
    // The same cell may have held a value without a unit in an earlier build, with a span of 2.
    setCellSpan(line, fieldColumn(block, 1), 1);
    if (!same(path, kDesignSize)) {
        // A value without a unit (a choice, a factor, the recommended size
        // with its diameter) may take the room of the unit column as well,
        // so that one long value does not widen the column of every row.
        const char* unit = var->getUnit();
        if (unit && *unit)
            setCellComp(line, fieldColumn(block, 2), grAddVarUnit(nullptr, var, nullptr));
        else
            setCellSpan(line, fieldColumn(block, 1), 2);
        return;
    }
    // The recommended size in green beside the design size, and the
    // standard sizes as its choices. Data that give no valid result
    // recommend none: the diameter of before does not stand beside them.
    BVVar* recommended = BVVar::lookupGlobal(BVStr("GLOBVAR.REC_SIZE"), 0);
    // Gives "(-)" without a valid result, otherwise the display value in brackets.
    BVStr bracketed("(");
    if (calc_no_valid_result() != CALC_RESULT_VALID)
        bracketed += "-";
    else if (recommended)
        bracketed += recommended->getDisplayValue();
    bracketed += ")";
    GRText* text = grAddText(nullptr, bracketed.getCValue(), nullptr);
    text->setStyle(UIProp::lookup(BVStr("GREENTEXT")));
    setCellComp(line, fieldColumn(block, 2), text);

    BVList<double> sizes;
    getSizesBetween(sizes, 0, 64000);
    BVList<BVStr>* choices = var->newTextList();
    for (int i = 0; i < sizes.count(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "DN%d", static_cast<int>(sizes.getAt(i)));
        choices->append(BVStr(name));
    }
}

void QVLineSheet::clearField(int line, int block)
{
    for (int part = 0; part < 3; ++part) {
        clearCell(line, fieldColumn(block, part));
        // The room of a field that is gone goes with it (a cleared cell of a
        // sheet keeps its last size): a row or block the new selection does
        // not show takes no room.
        GRSheetCell* cell = getCell(line, fieldColumn(block, part));
        cell->width = 0;
        cell->height = 0;
    }
}

// Places one field and makes its variable visible again after rebuild has hidden it. The line
// advances for every name given, while a null or empty name takes no line, so the fields of a
// block close up from the top.
void QVLineSheet::addField(int block, const char* name, int flag, int& line)
{
    if (!name || !*name) return;
    BVStr path("GLOBVAR.");
    path += name;
    placeField(line, block, path.getCValue(), flag);
    if (BVVar* var = BVVar::lookupGlobal(path, 0)) {
        var->setState(0);
        var->setShown(1);
    }
    ++line;
}

void QVLineSheet::fillBlock(int block, const char* name1, const char* name2, const char* name3,
                            const char* name4)
{
    // All four lines are cleared first, since the new selection may fill fewer than the last one
    // did.
    for (int line = 0; line < 4; ++line) clearField(line, block);
    int line = 0;
    for (const char* name : {name1, name2, name3, name4}) addField(block, name, flag_, line);
}

void QVLineSheet::rebuild()
{
    // Everything is hidden before the create methods run, because addField shows again only what
    // the selection uses. In the other order the fields just placed would be hidden.
    for (const char* key : kManaged) {
        BVStr path("GLOBVAR.");
        path += key;
        if (BVVar* var = BVVar::lookupGlobal(path, 0)) {
            var->setState(2);
            var->setShown(0);
        }
    }
    const char* system = valueOf("GLOBVAR.KEY_SYSTEM");
    if (same(system, "SYSTEM_DRY"))
        createDry();
    else if (same(system, "SYSTEM_GFLOOD"))
        createGFlood();
    else if (same(system, "SYSTEM_FLOOD"))
        createFlood();
    else
        createDefault();

    clearField(4, 0);
    clearField(4, 1);
    if (same(valueOf("GLOBVAR.KEY_TASK"), "TASK_SERIES")) {
        placeField(4, 0, kDesignSize, flag_);
        fillDesignSizeColours();
        placeField(4, 1, "GLOBVAR.DESIGN_VEL", flag_);
    } else {
        placeField(4, 0, "GLOBVAR.REC_SIZE_S", flag_);
        placeField(4, 1, "GLOBVAR.REC_VEL", flag_);
    }
    // Must follow the last placeField, as it judges each column by the components now in it.
    closeEmptyColumns();
    GRBinding::collectForCanvas(static_cast<GRCanvas*>(getCanvas()));
}

// Takes margins and inset from columns in which no line shows anything, and gives them back once
// something does. With T_HOTGAS absent, columns 9 to 11 shrink this way.
void QVLineSheet::closeEmptyColumns()
{
    for (int column = 0; column < getNCol(); ++column) {
        bool shows = false;
        for (int line = 0; line < getNLin() && !shows; ++line) {
            int w = 0, h = 0;
            if (GRComp* comp = getCellComp(line, column)) comp->getSize(w, h);
            // A value that takes the room of its unit column shows there too.
            if (w == 0 && column > 0 && getCell(line, column - 1)->columnSpan > 1)
                if (GRComp* comp = getCellComp(line, column - 1)) comp->getSize(w, h);
            shows = w > 0;
        }
        const int room = shows ? kColumnRoom : 0;
        setColumnMargins(column, room, room);
        setColumnInsetAt(column, room);
    }
}

void QVLineSheet::fillDesignSizeColours()
{
    // One list for the whole run, attached to the design size once.
    static BVList<BVStr>* colours = nullptr;
    BVVar* design = BVVar::lookupGlobal(BVStr(kDesignSize), 0);
    if (!design) return;
    if (!colours) {
        colours = new BVList<BVStr>();
        design->setAuxList(colours);
    }
    // Emptied before the checks below, so that without a valid result or a fitting size no earlier
    // size stays coloured.
    colours->clear();
    if (calc_no_valid_result() != CALC_RESULT_VALID) return;
    const double size = getSizeAtLeast(BVVar::lookupValueDouble(BVStr("GLOBVAR.REC_SIZE")));
    if (size == QV_NO_SIZE) return;
    // Rounds to the nearest whole number, halves away from zero: 49.6 becomes 50 and the entry
    // "DN50:DIMGREEN".
    const int rounded = static_cast<int>(size >= 0 ? size + 0.5 : size - 0.5);
    char entry[48];
    std::snprintf(entry, sizeof entry, "DN%d:DIMGREEN", rounded);
    colours->append(BVStr(entry));
}

// Returns false with the blocks untouched when the line is not one of these three, so that the
// caller can try the wet lines or report.
bool QVLineSheet::fillGasLines(const char* line, bool capacityGiven)
{
    if (!same(line, "LINE_SUCTION_DRY") && !same(line, "LINE_LIQUID_WITH") &&
        !same(line, "LINE_DISCHARGE"))
        return false;
    fillBlock(0, "FLAG_MQ", "Q_EVAP", __mvar(line), capacityGiven ? "N_MULT" : nullptr);
    fillBlock(1, "FLAG_TP_EVAP", "T_EVAP", "P_EVAP", "DT_SHEAT");
    fillBlock(2, "FLAG_TP_COND", "T_COND", "P_COND", "DT_SCOOL");
    fillBlock(3, same(line, "LINE_DISCHARGE") ? "T_HOTGAS" : nullptr, nullptr, nullptr, nullptr);
    // A line that could be shown ends the run of errors; the same wrong selection is reported
    // afresh if it comes back.
    reported_.clear();
    return true;
}

// Every layout comes through here while the selection stays wrong, so a pair of system and line is
// reported once, until the pair changes or a fill succeeds.
void QVLineSheet::reportUnlisted(const char* method, const char* line, bool fatal)
{
    const std::string key = std::string(valueOf("GLOBVAR.KEY_SYSTEM")) + "\n" + (line ? line : "");
    if (key == reported_) return;
    reported_ = key;
    if (fatal)
        bvFatal(method, "Internal error: Wrong or unknown line (%s)", line ? line : "");
    else
        bvWarning(method, "Internal error: Wrong or unknown line (%s)", line ? line : "");
}

namespace {

bool capacityGiven()
{
    BVVar* capacity = BVVar::lookupGlobal(BVStr("GLOBVAR.Q_EVAP"), 0);
    return capacity && same(capacity->getRoleName(), "s_p");
}

}  // namespace

void QVLineSheet::createDry()
{
    const char* line = valueOf("GLOBVAR.KEY_LINE");
    if (fillGasLines(line, capacityGiven())) return;
    const bool fatal = same(line, "LINE_LIQUID_WITHOUT") || same(line, "LINE_SUCTION_WET");
    reportUnlisted("createFlood", line, fatal);
}

// The counterpart of fillGasLines for the two wet lines. The caller chooses the fourth row of the
// evaporator block, null for none; blocks 2 and 3 are emptied.
bool QVLineSheet::fillWetLines(const char* line, const char* lastEvaporatorRow)
{
    if (!same(line, "LINE_LIQUID_WITHOUT") && !same(line, "LINE_SUCTION_WET")) return false;
    fillBlock(0, "FLAG_MQ", "Q_EVAP", __mvar(line), "N_CIRC");
    fillBlock(1, "FLAG_TP_EVAP", "T_EVAP", "P_EVAP", lastEvaporatorRow);
    fillBlock(2, nullptr, nullptr, nullptr, nullptr);
    fillBlock(3, nullptr, nullptr, nullptr, nullptr);
    reported_.clear();
    return true;
}

void QVLineSheet::createFlood()
{
    const char* line = valueOf("GLOBVAR.KEY_LINE");
    if (fillGasLines(line, capacityGiven())) return;
    // The pump's lift belongs to the liquid line only.
    if (fillWetLines(line, same(line, "LINE_LIQUID_WITHOUT") ? "DP_PUMP" : nullptr)) return;
    reportUnlisted("createFlood", line, false);
}

void QVLineSheet::createGFlood()
{
    const char* line = valueOf("GLOBVAR.KEY_LINE");
    if (fillGasLines(line, capacityGiven())) return;
    if (fillWetLines(line, "DH_CIRC")) return;
    reportUnlisted("createGFlood", line, false);
}

// Serves any system but the three known ones, an empty one included. It does not look at the line,
// so it has nothing to report.
void QVLineSheet::createDefault()
{
    fillBlock(0, "FLAG_MQ", nullptr, nullptr, nullptr);
    fillBlock(1, "FLAG_TP_EVAP", "T_EVAP", "P_EVAP", "DT_SHEAT");
    fillBlock(2, "FLAG_TP_COND", "T_COND", "P_COND", "DT_SCOOL");
    fillBlock(3, nullptr, nullptr, nullptr, nullptr);
    reported_.clear();
}
