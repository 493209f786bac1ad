#include "QVCompPalette.h"

#include "AppDrawHelpers.h"
#include "BVAction.h"
#include "BVEnum.h"
#include "BVStr.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRNamed.h"
#include "GRRectangle.h"
#include "GRText.h"
#include "MainApp.h"
#include "QVPaletteText.h"
#include "UIStyle.h"
#include "comp_type.h"

#include <cstring>
#include <string>

namespace {

QVCompPalette* thePalette = nullptr;

// The types-sheet column that offers types in the task; null for none.
const char* taskColumn(const char* task)
{
    if (!task) return nullptr;
    if (std::strcmp(task, "TASK_SERIES") == 0) return "Series";
    if (std::strcmp(task, "TASK_SINGLE") == 0) return "Single";
    if (std::strcmp(task, "TASK_SAFETY") == 0) return "Safety";
    return nullptr;
}

// The palette stands in the left-hand column, appColumnWidth wide: a cell
// keeps 4 pixels on either side, a symbol is 20 wide and the selector's
// frame 3 beyond its text. Longer group and type names go on in a second
// line rather than past the column's edge.
constexpr int kCellMargin = 4;
constexpr int kSymbolWidth = 20;
constexpr int kFieldMargin = 3;

int selectorWrapWidth() { return appColumnWidth - 2 * kCellMargin - 2 * kFieldMargin; }
int nameWrapWidth() { return appColumnWidth - kSymbolWidth - 4 * kCellMargin; }

std::string groupOf(const QVCompType* type)
{
    const char* group = type->getGroup();
    return group ? group : "";
}

}  // namespace

const char* currentKeyGroup()
{
    return BVVar::lookupValue(BVStr("GLOBVAR.KEY_GROUP"));
}

const char* currentKeyTask()
{
    return BVVar::lookupValue(BVStr("GLOBVAR.KEY_TASK"));
}

BVList<int>* intListOfZeros(int n)
{
    auto* list = new BVList<int>();
    list->padTo(n, 0);
    return list;
}

QVCompPalette::QVCompPalette(GRGroup* parent, int x, int y)
    : GRMTab(parent, x, y, intListOfZeros(3))
{
    thePalette = this;
}

QVCompPalette::~QVCompPalette()
{
    emptyTable();
    if (thePalette == this) thePalette = nullptr;
    delete getColumns();
}

QVCompPalette* QVCompPalette::instance()
{
    return thePalette;
}

int QVCompPalette::layout()
{
    build();
    return GRMTab::layout();
}

void QVCompPalette::emptyTable()
{
    // The symbols belong to their types: taken out, never deleted. What the
    // palette made itself goes with its binding.
    clearCells();
    for (GRComp* comp : made_) delete comp;
    made_.clear();
}

void QVCompPalette::build()
{
    const char* task = currentKeyTask();
    const char* column = taskColumn(task);
    BVList<QVCompType*> types;
    if (column) QVCompType::listTypesWithFlag(types, column);

    // The groups in the order of their first type.
    std::vector<std::string> groups;
    for (int i = 0; i < types.count(); ++i) {
        const std::string group = groupOf(types[i]);
        bool known = false;
        for (const std::string& g : groups) known = known || g == group;
        if (!known) groups.push_back(group);
    }
    std::string selected;
    if (!groups.empty()) {
        selected = groupOf(types[0]);
        const char* current = currentKeyGroup();
        for (const std::string& g : groups) {
            if (current && g == current) selected = g;
        }
    }

    // The selector's choices are the groups; its value changes only when the
    // selection does, and without the change action, which would lay the
    // palette out again from within this build.
    // The palette's own group is no change of the project's: the mark stays.
    if (BVEnum* groupVar = BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_GROUP"))) {
        groupVar->clearChoices();
        for (const std::string& g : groups) groupVar->addChoice(BVStr(g.c_str()));
        if (selected != groupVar->getCValue()) {
            const int modified = theMainApp().isModified();
            groupVar->setCValueNoAction(BVStr(selected.c_str()));
            theMainApp().setModified(modified);
        }
    }

    emptyTable();
    BVList<int>* positions = getColumns();
    for (int i = 0; i < positions->count(); ++i) (*positions)[i] = 0;

    newRow();
    if (GRTextOrnamented* selector =
            grAddVarEdit(this, BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_GROUP"), 0))) {
        selector->setFont(UIFont::lookup(BVStr("H3")));
        selector->setWrapWidth(selectorWrapWidth());
        made_.push_back(selector);
        if (GRMTabCell* cell = addCell(selector, 2, 0)) cell->setVMargin(8);
    }
    newRow();

    const std::string taskText = task ? task : "";
    BVAction* choose = BVAction::lookup("ACTION_SET_SNGLTY");
    for (int i = 0; i < types.count(); ++i) {
        QVCompType* type = types[i];
        if (groupOf(type) != selected) continue;
        GRModel* symbol = type->getIcon();
        const char* name = type->getName();
        if (symbol) {
            symbol->irrevScaleToFit(kSymbolWidth, kSymbolWidth);
            if (GRMTabCell* cell = addCell(symbol, 1, 0)) cell->setVMargin(3);
            GRBinding* binding = nullptr;
            if (taskText == "TASK_SERIES") {
                binding = new GRBindingDD(symbol);
            } else if (taskText == "TASK_SINGLE" || taskText == "TASK_SAFETY") {
                binding = new GRBindingButton(symbol, choose, symbol->getName());
            }
            if (binding) binding->setKey("COMP");
        } else {
            // Without any symbol the name still stands in its column.
            GRComp* spacer = grAddSpacer(this, 20);
            made_.push_back(spacer);
            if (GRMTabCell* cell = addCell(spacer, 1, 0)) cell->setVMargin(3);
        }
        auto* text = new QVPaletteText(this, 0, 0, nullptr);
        text->setPlainText(name);
        text->setWrapWidth(nameWrapWidth());
        made_.push_back(text);
        if (GRMTabCell* cell = addCell(text, 1, 0)) cell->setVMargin(3);
        newRow();
    }
    fitColumns();
}
