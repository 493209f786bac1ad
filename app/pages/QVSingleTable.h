// QVSingleTable: the whole content of the single-component page. The user
// picks one component type (SINGLEVAR.KEY_SNGLTY), chooses what the sizing is
// based on (pressure drop, velocity or nominal size), sets the operating data
// and at most one option of the type, and reads one result row for every size
// of that type.
//
// A one-column table; its rows, top to bottom: the task status strip, the
// operating-data sheet, the type header (type text, type name, option row),
// the calculation basis beside the component's figure, then the page's hint
// and the result table. Construction builds the fixed frame; every layout
// rebuilds what depends on the current values. A type text that would reach
// past the page's view is broken into lines. The rows of the result table
// are the component structures of the current single-task list, one per
// size of the chosen type.
//
// One instance, made by the application start on the canvas "SINGLE".
#pragma once

#include "BVList.h"
#include "BVStr.h"
#include "GRTable.h"

class BVMLing;
class BVVar;
class GRGroup;
class GRHGrid;
class GRText;

class QVSingleTable : public GRTable {
public:
    // The frame in the parent at (x, y); the new table becomes the instance.
    QVSingleTable(GRGroup* parent, int x, int y);
    ~QVSingleTable() override;

    // The rebuild from the current values, then the table's layout.
    int layout() override;
    // Copies the option inputs into every structure of the current list:
    // SPRING_TYPE by assignment (a change is notified), KVX_PMAX and
    // KVX_OFFSET as stored, silently.
    virtual void syncOptionFields();

    // The names the recalculation driver knows them by.
    int rebuild() { return layout(); }
    void copyInputs() { syncOptionFields(); }

    // The table of the program; null while there is none.
    static QVSingleTable* instance();

    // What a rebuild made, for the tests and the driver.
    GRTable* getResultTable() const { return resultTable_; }
    GRHGrid* getBasisRow(int i) const { return basisRows_[i]; }
    GRGroup* getTypeTextCell() const { return typeTextCell_; }
    GRGroup* getTypeNameCell() const { return typeNameCell_; }
    GRTable* getOptionTable() const { return optionTable_; }
    GRGroup* getFigureCell() const { return figureCell_; }
    GRText* getNotice() const { return notice_; }
    // The line under the basis choices that names the basis the chosen type
    // set for itself; null while the basis stands as the user gave it.
    GRText* getBasisNote() const { return basisNote_; }
    // The field of each kept column of the last rebuild, in order.
    const std::vector<int>& getKeptColumns() const { return kept_; }

    // The eleven result columns: field of the component structure, header
    // text key and its default text.
    struct Column {
        const char* field;
        const char* header;
        const char* defaultText;
    };
    static const Column columns[11];

private:
    void buildFrame();
    void updateRadioStates();
    void updateBasisNote(const char* typeName);
    void updateSizeChoices(const char* typeName);
    void updateTypeHeader(const char* typeName);
    void buildResults(const char* typeName);
    void buildOptionRow(const char* typeName);

    GRTable* resultTable_ = nullptr;
    GRHGrid* basisRows_[3] = {nullptr, nullptr, nullptr};
    GRHGrid* typeHeader_ = nullptr;
    GRText* typeText_ = nullptr;
    GRGroup* leadingCell_ = nullptr;
    GRGroup* typeTextCell_ = nullptr;
    GRGroup* typeNameCell_ = nullptr;
    GRTable* optionTable_ = nullptr;
    GRGroup* figureCell_ = nullptr;
    GRTable* basisTable_ = nullptr;
    GRText* basisNote_ = nullptr;
    GRText* notice_ = nullptr;
    BVList<BVStr> basisNames_;
    BVList<BVVar*> basisVars_;
    BVList<BVStr> columnFields_;
    BVList<BVMLing*> columnHeaders_;
    std::vector<int> kept_;
};

// Assigns the value text to the field of that name in every structure of
// the current list (a change is notified); structures without the field are
// left alone.
void setFieldInAllStructs(const char* field, const char* value);
