// QVCompListTable: the content of the series page. Above, the status strip
// and the operating-data sheet; below, the current component list as a
// chain of symbols between the line's start and end (a dotted tube line
// behind them), the components' names, seven result rows, a row of load
// bars and a note.
//
// The user builds the list here: a component model dropped on the symbol
// row is put into the list where it was released (a model from the palette
// is copied in, one from the chain is moved), a component dragged out and
// released over nothing is removed (its drop action, ACTION_DELETE_MODEL),
// and a click on one opens it for editing (ACTION_EDIT_MODEL). The rows are
// made again from the list at every layout, and every paint lays out.
//
// The table also keeps COMPLIST (the paths of the listed structures, saved
// with the project), the STATUS codes of the listed structures and the
// selection marks of the lines on the plant pages.
#pragma once

#include "BVList.h"
#include "BVStr.h"
#include "GRTable.h"

#include <string>
#include <unordered_map>
#include <vector>

class BVStruct;
class GRHGrid;
class GRLabelRect;
class GRModel;
class GRText;
class UIProp;

class QVCompListTable : public GRTable {
public:
    // The fixed rows at (x, y) in the parent; the table becomes the one the
    // program's calls reach (instance()).
    QVCompListTable(GRGroup* parent, int x, int y);
    ~QVCompListTable() override;

    // rebuildRows, the rows' columns lined up (margin 5), then the table's
    // own layout.
    int layout() override;
    // Lays out, draws the dotted tube line from the start symbol to the end
    // symbol, then the rows over it.
    void draw(GuiDC* dc) override;
    // A drop on the symbol row: dropAt.
    int drop(GRComp* dragged, GRComp* sub, int x1, int y1, int x2, int y2) override;

    // The rows from the current list.
    virtual void rebuildRows();
    // The current list of the task and line (the store's current array).
    virtual int count();
    virtual BVStruct* getStruct(int i);
    // Shows the line on the plant pages (tags) and in the line labels, and
    // makes its list the current one.
    virtual void selectTubeLine(const char* line);
    virtual void addLineLabel(GRLabelRect* label);
    // COMPLIST: the paths of the structures of every line's list, line by
    // line, one blank between them (QVListStore::listText).
    virtual void saveCompList();
    // Appends the structures COMPLIST names to the lists of their lines, each
    // filled from the component database. A path that names no component
    // structure of a line is skipped.
    virtual void loadCompList();
    virtual void reservedD();
    virtual int isRefreshFlagClear();
    // The STATUS codes of every listed structure; the number of structures
    // with at least one code.
    virtual int updateStatus();
    // updateStatus, then keeps the flag.
    virtual void refresh(int flag);

    // Puts the dragged model's structure into the list at the component
    // under the centre of the dragged rectangle; anything but a component
    // model is reported (FATAL "internal error 0") and changes nothing.
    int dropAt(GRComp* dragged, GRComp* sub, int x1, int y1, int x2, int y2);
    // Takes the structure of that path out of the list (it is not
    // destroyed), rewrites COMPLIST and lays out; null when none is listed.
    BVStruct* removeComponentByName(const char* path);
    // The start and end symbols of the line and plant.
    void chooseEndSymbols();

    const char* getStartSymbolName() const { return startName_; }
    const char* getEndSymbolName() const { return endName_; }
    GRGroup* getStartGroup() const { return startGroup_; }
    GRGroup* getEndGroup() const { return endGroup_; }
    GRHGrid* getRow(int i) const { return rows_.getAt(i); }
    int getRefreshFlag() const { return refreshFlag_; }

    // A structure about to be destroyed: the picture kept for it lets go of
    // it (and goes at the next rebuild).
    void forget(BVStruct* structure);

    // The table the program made; null before it and after it is gone.
    static QVCompListTable* instance();

private:
    // The picture of a listed structure, kept from one rebuild to the next
    // while the structure stays listed with the same type.
    struct ListedModel {
        BVStruct* record;
        std::string type;
        GRModel* model;
    };
    GRModel* modelFor(BVStruct* s);
    void dropUnusedModels(const std::vector<BVStruct*>& listed);
    GRGroup* makeEndGroup(const char* name, bool square);

    int refreshFlag_ = 0;
    BVList<BVStr*> fieldNames_;
    BVStr* barField_ = nullptr;
    BVList<GRLabelRect*> lineLabels_;
    int componentRowIndex_ = 3;
    int nameRowIndex_ = 5;
    int firstFieldRowIndex_ = 7;
    int barRowIndex_ = 15;
    GRHGrid* componentRow_ = nullptr;
    const char* startName_ = "G_NONE";
    const char* endName_ = "G_NONE";
    GRGroup* startGroup_ = nullptr;
    GRGroup* endGroup_ = nullptr;
    BVList<int> columnWidths_;
    BVList<GRHGrid*> rows_;
    GRText* note_ = nullptr;
    std::vector<ListedModel> models_;
    // Where the picture of each listed structure stands in models_.
    std::unordered_map<const BVStruct*, std::size_t> modelOf_;
};

// The size of a line end: 50 for the liquid separator and the evaporator,
// 30 for the condenser, the compressor and the flat evaporator, else 10.
int endSymbolSize(const char* name);
// A bar 10 wide filled from below to value / max of 100, with its percent
// text beside it; the reference bar (any property but BLUE_LABEL) also shows
// the line's total pressure and temperature drop. A max of 0 gives an empty
// bar for 0 and a full one for more.
GRGroup* addLoadBar(GRGroup* parent, double value, double max, UIProp* property);
// An invisible 10 x 10 rectangle.
void addRowSpacer(GRGroup* parent);
// The percent text of a load bar: "50%", "45.6%", "100%", "-%".
std::string loadBarPercentText(double ratio);
