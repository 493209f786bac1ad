// The variable rows of the report's sheets.
#include "QVReportCanvas.h"

#include "GRSheet.h"
#include "GRText.h"

#include "BVVar.h"

namespace {

// Result state of a variable that has no value (not in use).
constexpr int NO_VALUE = 2;

GRComp* valueCell(BVVar* variable, int editable, bool withValue)
{
    if (!withValue) return grAddText(nullptr, "-", nullptr);
    if (editable) return grAddVarEdit(nullptr, variable);
    return grAddVarValue(nullptr, variable, nullptr);
}

} // namespace

void QVReportCanvas::addRow(GRSheet* sheet, int& row, int withUnit, const char* path,
                            const char* secondPath, int editable, bool withValues)
{
    BVVar* variable = BVVar::lookupGlobal(BVStr(path ? path : ""), 1);
    // A path that names no variable has been reported; its line stays as it is.
    if (!sheet || !variable) return;
    if (!variable->isShown()) return;
    // A line past the sheet is reported and nothing is made for it.
    if (!sheet->checkLin(row)) return;

    sheet->clearCell(row, 0);
    sheet->clearCell(row, 1);
    sheet->setLineInsetAt(row, row == 1 ? 2 : lineInset_);
    if (variable->getState() == NO_VALUE) return;

    BVVar* second = secondPath && *secondPath ? BVVar::lookupGlobal(BVStr(secondPath), 0) : nullptr;
    int column = 0;
    // Each cell written takes its new component in place of an older one.
    auto put = [&](GRComp* comp) {
        if (!sheet->checkCol(column)) {  // reported
            delete comp;
            return;
        }
        sheet->clearCell(row, column);
        sheet->setCellComp(row, column++, comp);
    };
    put(grAddVarLabel(nullptr, variable, nullptr));
    if (withUnit) put(grAddVarUnit(nullptr, variable, nullptr));
    put(valueCell(variable, editable, withValues));
    if (second) put(valueCell(second, editable, withValues));
    ++row;
}

void QVReportCanvas::addVarRow(GRSheet* sheet, int& row, int withUnit, const char* path,
                               const char* secondPath, int editable)
{
    addRow(sheet, row, withUnit, path, secondPath, editable, true);
}

void QVReportCanvas::addVarRowNoValue(GRSheet* sheet, int& row, int withUnit, const char* path,
                                      const char* secondPath, int editable)
{
    addRow(sheet, row, withUnit, path, secondPath, editable, false);
}
