// The component sections of the report: a series or single component with
// its sizes, settable parameters, maximum-load results and error lines, or
// the chosen safety valve.
#include "QVReportCanvas.h"

#include "GRSheet.h"
#include "GRText.h"
#include "UIProp.h"

#include "calc_records.h"

#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <cstdio>
#include <string>

namespace {

// Error and warning lines of a section, at most this many.
constexpr int MAX_ERROR_LINES = 4;

int intMember(BVStruct* s, const char* name)
{
    BVVar* var = s->lookupField(BVStr(name), 0);
    return var ? var->getCValueInt() : 0;
}

std::string displayMember(BVStruct* s, const char* name)
{
    BVVar* var = s->lookupField(BVStr(name), 0);
    return var ? var->getDisplayValue() : "";
}

std::string refrigErrorKey(int number)
{
    char key[32];
    std::snprintf(key, sizeof key, "ERR_REFRIG%d", number);
    return key;
}

// Empties a sheet as it was made: no component, no size kept from an
// earlier content, every cell one column wide.
void emptySheet(GRSheet* sheet)
{
    sheet->clearAllCells();
    for (int i = 0; i < sheet->getNLin(); ++i) {
        for (int j = 0; j < sheet->getNCol(); ++j) {
            GRSheetCell* cell = sheet->getCell(i, j);
            cell->width = 0;
            cell->height = 0;
            cell->columnSpan = 1;
        }
    }
}

// A red text line across the three columns of the sheet's line `row`.
void addErrorLine(GRSheet* sheet, int& row, const std::string& key)
{
    if (!sheet->checkLin(row)) return;
    const std::string text = appReportLineText(key.c_str());
    sheet->setCellComp(row, 0, grAddText(nullptr, text.c_str(), nullptr));
    sheet->setCellSpan(row, 0, 3);
    sheet->setCellStyle(row, 0, UIProp::lookup(BVStr("RED_TEXT")));
    ++row;
}

// Every settable parameter of the structure that applies to it, but its
// identifier.
template <class AddRow>
void settableRows(BVStruct* s, AddRow addRow)
{
    for (int i = 0; i < s->getFieldCount(); ++i) {
        BVVar* member = s->getFieldAt(i);
        if (std::string(member->getRoleName()) != "s_p" || member->getFlags() == 0) continue;
        if (std::string(member->getShortName()) == "KOMPID") continue;
        addRow(member->getName());
    }
}

} // namespace

void QVReportCanvas::reportComponent(int index, BVStruct* s)
{
    if (!s || index < 0 || index >= componentSheets_.count()) return;
    GRSheet* sheet = componentSheets_.getAt(index);
    emptySheet(sheet);
    makeDataSheet(sheet, sheet->getNLin(), sheet->getNCol());

    BVVar* typeId = s->lookupField(BVStr("TYPEID"), 1);
    const std::string type = typeId ? typeId->getCValue() : "";
    const std::string title = std::to_string(index + 1) + ". " + BVMLing::textOrId("REP_COMPONENT") +
                              ":  " + displayMember(s, "KOMPID") + " " +
                              (type.empty() ? "" : BVMLing::text(type.c_str(), nullptr));
    setSheetTitle(sheet, title.c_str());

    int row = 1;
    auto member = [&](const char* name, bool withValue) {
        BVVar* var = s->lookupField(BVStr(name), 0);
        if (!var) return;
        const std::string path = var->getName();
        if (withValue)
            addVarRow(sheet, row, 1, path.c_str(), nullptr, 0);
        else
            addVarRowNoValue(sheet, row, 1, path.c_str(), nullptr, 0);
    };

    const bool fitting = type.find("FIT") != std::string::npos;
    const bool pipe = type.find("PIPE") != std::string::npos;
    member(fitting ? "DN1" : "DN", true);
    member(fitting ? "DN2" : "INCH", true);
    settableRows(s, [&](const char* path) { addVarRow(sheet, row, 1, path, nullptr, 0); });
    member("INFO_MAXREC", true);

    const int err = intMember(s, "ERR");
    // Results the calculation withdrew show as dashes.
    const bool withdrawn = flag_test(err, CALC_ERR_NO_CALC) != 0;
    member("DP_MAXLOAD", !withdrawn);
    member("DT_MAXLOAD", !withdrawn);
    if (pipe) member("IN_VEL_MAXLOAD", true);

    const int refrig = intMember(s, "ERR_REFRIG");
    const int flags = err | (refrig & ~0xF);
    int lines = 0;
    // The lines in the order the component list shows the flags.
    for (const CalcFlagKey& line : calc_err_keys) {
        if (!flag_test(flags, line.bit)) continue;
        if (lines == MAX_ERROR_LINES) break;
        addErrorLine(sheet, row, line.bit == CALC_ERR_REFRIG ? refrigErrorKey(refrig & 0xF) : line.key);
        ++lines;
    }
}

void QVReportCanvas::reportSafetyValve(int index, BVStruct* s, int selected)
{
    GRSheet* sheet = componentSheet(index);
    if (!sheet || !s) return;
    const int feedback = BVVar::lookupValueInt(BVStr("SAFETY.SF_ERR_R"));
    const std::string title = std::string(BVMLing::textOrId("REP_COMPONENT")) + ":  " +
                              displayMember(s, selected ? "KOMPID" : "TYPEID");
    emptySheet(sheet);
    makeDataSheet(sheet, sheet->getNLin(), sheet->getNCol());
    setSheetTitle(sheet, title.c_str());
    if (!selected) return;

    int row = 1;
    for (const char* name : {"DN", "INCH"}) {
        if (BVVar* var = s->lookupField(BVStr(name), 0)) {
            const std::string path = var->getName();
            addVarRow(sheet, row, 1, path.c_str(), nullptr, 0);
        }
    }
    addVarRow(sheet, row, 1, "SAFETY.SF_CAPACITY", nullptr, 0);
    settableRows(s, [&](const char* path) { addVarRow(sheet, row, 1, path, nullptr, 0); });
    if (feedback != 1) addErrorLine(sheet, row, refrigErrorKey(feedback));
}
