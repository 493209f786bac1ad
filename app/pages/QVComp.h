// QVComp: the "Select specific component" panel of the page
// "PAGE_COMPONENT". It shows one component of the series list: its editable
// inputs (among them the model, KOMPID), its picture, its limits and the
// errors and warnings of the last calculation, with Ok and Cancel. Ok keeps
// the changes; Cancel puts the component back as it was when the panel
// opened, from the backup structure STRUCT_BACKUP_MODEL.
//
// A table of three columns whose rows are: the title, a spacer, the fields
// beside the figure beside the limits, a spare row, the refrigerants row
// (kept empty), the errors and the buttons. Every update empties and fills
// the tables again from the shown structure.
//
// One panel, made by the application start on the canvas "COMPONENT" at
// (20, 20); the action handlers and the driver reach it through instance().
#pragma once

#include "BVList.h"
#include "BVStr.h"
#include "GRMTab.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BVStruct;
class BVVar;
class GRTable;

class QVComp : public GRMTab {
public:
    // Builds the fixed rows in the parent at (x, y) and makes the backup
    // structure, a copy of THESTRUCT named STRUCT_BACKUP_MODEL in the global
    // scope (one made by an earlier panel is taken as it is).
    QVComp(GRGroup* parent, int x, int y);
    ~QVComp() override;

    // The shown structure takes the backup's values back: no change count,
    // no modified mark, no recalculation. Nothing when none is shown.
    virtual void cancelEdit();
    // With a structure: it becomes the shown one and the backup takes its
    // values. Then the shown structure is refreshed from the component
    // database and every table is filled again. Nothing while none is shown.
    virtual void updateModel(BVStruct* structure);
    // A structure about to be destroyed: when it is the one shown, the panel
    // shows nothing from now on (its fields, figure, limits and errors are
    // emptied) and the backup stays as it was.
    virtual void forget(BVStruct* structure);
    // One row of the shown structure's member of that name: label, editable
    // value and unit when it applies, else the label and "----" twice.
    // LOCKED always applies. Nothing when there is no such member.
    virtual void addFieldRow(GRTable* table, const char* name);
    // Widens the columns to fit the cells of one column first and then the
    // cells that span several, so that the title, which spans all three,
    // widens the panel only when it is wider than the three together.
    void fitColumns() override;

    BVStruct* getShownStruct() const { return shown_; }
    BVStruct* getBackup() const { return backup_; }
    BVVar* getTypeVar() const { return typeVar_; }
    BVVar* getModelVar() const { return modelVar_; }
    GRTable* getFieldsTable() const { return fields_; }
    GRTable* getFigureTable() const { return figure_; }
    GRTable* getLimitsTable() const { return limits_; }
    GRTable* getRefrigerantsTable() const { return refrigerants_; }
    GRTable* getErrorsTable() const { return errors_; }
    GRTable* getButtonsTable() const { return buttons_; }

    // The panel of the program; null while there is none.
    static QVComp* instance();

    // The error and warning keys in the order tested, with the bit of the
    // component's error word each stands for; ends with {nullptr, 0}.
    struct ErrorKey {
        const char* key;
        int bit;
    };
    static const ErrorKey errorKeys[];
    // The row texts of an error word and a refrigerant word: every key whose
    // bit is set in ERR or in ERR_REFRIG without its four lowest bits;
    // "ERR_REFRIG" carries those four bits as a number ("ERR_REFRIG3").
    static std::vector<std::string> errorTexts(int err, int errRefrig);

private:
    void refillModelColours();

    BVStruct* backup_ = nullptr;
    BVStruct* shown_ = nullptr;
    BVVar* typeVar_ = nullptr;
    BVVar* modelVar_ = nullptr;
    GRTable* fields_ = nullptr;
    GRTable* figure_ = nullptr;
    GRTable* limits_ = nullptr;
    GRTable* spare_ = nullptr;
    GRTable* refrigerants_ = nullptr;
    GRTable* errors_ = nullptr;
    GRTable* buttons_ = nullptr;
    // The choice colours of each model variable shown, by its path.
    std::map<std::string, std::unique_ptr<BVList<BVStr>>> colours_;
};
