/*
 * Shows one component structure in a panel of tables and can put its earlier values back.
 * updateModel does the main work: it takes a structure, copies it into the backup, refreshes it
 * through QVCompType, empties and refills the tables that change and then measures the columns.
 * cancelEdit runs the same silent copy the other way. The panel borrows the shown structure and
 * keeps bare pointers to it and two of its members, so forget has to be called before that
 * structure is destroyed.
 */
#include "QVComp.h"

#include "AppDriver.h"
#include "QVCompPalette.h"

#include "GRBinding.h"
#include "GRGroup.h"
#include "GRRectangle.h"
#include "GRTable.h"
#include "GRText.h"
#include "MainApp.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "calc_records.h"
#include "comp_size.h"
#include "comp_type.h"

#include "BVAction.h"
#include "BVMLing.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <cstring>

namespace {

// The newest panel takes this place; a destructor clears it only when the place is still its own,
// so an older panel that goes later leaves the newer one reachable.
QVComp* thePanel = nullptr;

const char* const kLimitMembers[] = {"MINT", "MAXT", "MINP",  "MAXP",  "MINDP",
                                     "MAXDP", "DN",  "INCH", "KVMAX", "LOCKED"};

UIProp* prop(const char* name) { return UIProp::lookup(BVStr(name)); }
UIFont* font(const char* name) { return UIFont::lookup(BVStr(name)); }

GRTable* addTable(QVComp* panel, int columns, int span, int halign)
{
    auto* table = new GRTable(panel, 0, 0, columns);
    table->setMargin(2);
    panel->addCell(table, span, halign);
    return table;
}

// Has to run before fitColumns when the panel may shrink: that method only widens, so a column
// would otherwise keep the width of earlier, longer content.
void resetColumns(BVList<int>* columns)
{
    for (int i = 0; i < columns->count(); ++i) (*columns)[i] = 0;
}

// "DN%d" of the model's size rounded half away from zero; "" for a model
// without a size record.
std::string sizeTextOf(const char* model)
{
    QVCompSize* size = QVCompSize::lookup(model);
    if (!size) return "";
    return "DN" + std::to_string(appRoundSize(size->getSize()));
}

// Every value of the source into the target of the same shape, without a
// change count, a modified mark or a change action. A structure's own
// assignment leaves an enumeration's value as it is (it takes the choices
// only), so enumerations, such as LOCKED, take their value here.
void copySilently(BVStruct* target, BVStruct* source)
{
    // Fields are paired by index below, so both structures need the same fields in the same order.
    // When this first assignment is refused, enumerations and nested structures are left alone
    // too.
    if (!target->assignSilent(source)) return;
    for (int i = 0; i < target->getFieldCount(); ++i) {
        BVVar* to = target->getFieldAt(i);
        BVVar* from = source->getFieldAt(i);
        // The qualified call goes past the enumeration's own assignment to that of BVVar. Nested
        // structures come back through this function, so enumerations inside them are reached as
        // well.
        if (to->classId() == BV_ENUM)
            to->BVVar::assignSilent(from);
        else if (to->classId() == BV_STRUCT)
            copySilently(static_cast<BVStruct*>(to), static_cast<BVStruct*>(from));
    }
}

} // namespace

const QVComp::ErrorKey QVComp::errorKeys[] = {
    {"ERR_T_LOW", 0x10},     {"ERR_T_HIGH", 0x200},    {"ERR_P_LOW", 0x20},
    {"ERR_P_HIGH", 0x400},   {"ERR_DP_LOW", 0x40},     {"ERR_DP_HIGH", 0x800},
    {"ERR_KV_LOW", 0x80},    {"ERR_P_P_EVAP", 0x100},  {"ERR_M_CHOKE", 0x1},
    {"ERR_FLASH", 0x2},      {"ERR_LINE", 0x4},        {"ERR_REFRIG", 0x8},
    {"WARN_VEL_LOW", 0x2000}, {"WARN_VEL_HIGH", 0x4000}, {"WARN_DIFF_SIZE", 0x8000},
    {nullptr, 0},
};

QVComp::QVComp(GRGroup* parent, int x, int y) : GRMTab(parent, x, y, intListOfZeros(4))
{
    thePanel = this;
    BVMLing::getOrCreate("COMP_HEADER", "Select specific component");
    BVMLing::getOrCreate("COMP_HEADER_TYPE", "Type");
    BVMLing::getOrCreate("COMP_HEADER_SIZE", "Size");
    BVMLing::getOrCreate("TXT_OK", "Ok");
    BVMLing::getOrCreate("TXT_CANCEL", "Cancel");

    // Title.
    auto* title = new GRText(this, 0, 0, font("NORMAL"));
    title->setStyle(prop("BLUE_LABEL"));
    title->setText("COMP_HEADER");
    title->setFont(font("H1"));
    addCell(title, 3, 1, 0, 0, 4, prop("BLUE_LABEL"));
    newRow();
    addCell(grAddSpacer(this, 10), 3, 1);
    newRow();
    fields_ = addTable(this, 3, 1, 0);
    figure_ = new GRTable(this, 0, 0, 1);
    addCell(figure_, 1, 2, 2, 20, 20, nullptr);
    limits_ = addTable(this, 3, 1, 0);
    newRow();
    spare_ = addTable(this, 2, 3, 0);
    newRow();
    refrigerants_ = addTable(this, 2, 3, 0);
    newRow();
    errors_ = addTable(this, 2, 3, 0);
    newRow();
    buttons_ = addTable(this, 2, 3, 0);
    grAddOkCancel(buttons_, "ACTION_ACCEPT_MODEL", "", "ACTION_CANCEL_MODEL", "", 100, 20);

    BVStruct* prototype = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
    if (!prototype) {
        // Without it nothing can be shown or put back: the panel stays empty.
        fatal("QVComp", "Internal error 0: THESTRUCT not found");
        return;
    }
    BVVar* existing = BVVar::lookupGlobal(BVStr("STRUCT_BACKUP_MODEL"), 0);
    backup_ = existing ? BVStruct::cast(existing)
                       : static_cast<BVStruct*>(prototype->copyVar(BVVar::getGlobalScope(),
                                                                   BVStr("STRUCT_BACKUP_MODEL")));
}

// Model variables are looked up again by path, so one that went with its structure is simply not
// found, and an auxiliary list set by someone else stays.
QVComp::~QVComp()
{
    if (thePanel == this) thePanel = nullptr;
    // The variables no longer point at lists that go with the panel.
    for (auto& entry : colours_)
        if (BVVar* model = BVVar::lookupGlobal(BVStr(entry.first.c_str()), 0))
            if (model->getAuxList() == entry.second.get()) model->setAuxList(nullptr);
    delete getColumns();
}

QVComp* QVComp::instance() { return thePanel; }

void QVComp::forget(BVStruct* structure)
{
    if (!structure || structure != shown_) return;
    shown_ = nullptr;
    typeVar_ = nullptr;
    modelVar_ = nullptr;
    for (GRTable* table : {fields_, figure_, limits_, spare_, refrigerants_, errors_}) table->deleteAll();
    fitColumns();
    layout();
}

void QVComp::cancelEdit()
{
    // The backup changes only when updateModel gets a structure, so a refresh with null does not
    // move the point that Cancel returns to.
    if (shown_ && backup_) copySilently(shown_, backup_);
}

std::vector<std::string> QVComp::errorTexts(int err, int errRefrig)
{
    // The four lowest bits of errRefrig are a number, not flags, and are masked off so that 3 does
    // not read as ERR_M_CHOKE and ERR_FLASH. With err 0x208 and errRefrig 0x13 the word is 0x218
    // and the texts are ERR_T_LOW, ERR_T_HIGH and ERR_REFRIG3.
    const int word = err | (errRefrig & ~0xF);
    std::vector<std::string> texts;
    for (int i = 0; errorKeys[i].key && i < 9999; ++i) {
        if (!flag_test(word, errorKeys[i].bit)) continue;
        std::string text = errorKeys[i].key;
        if (errorKeys[i].bit == 0x8) text += std::to_string(errRefrig & 0xF);
        texts.push_back(text);
    }
    return texts;
}

void QVComp::updateModel(BVStruct* structure)
{
    // Showing a component and refreshing it from the database is no change
    // of the user's: the project's modified mark stays as it was.
    const int modified = theMainApp().isModified();
    if (structure) {
        shown_ = structure;
        // Copied before updateStruct refreshes the structure, so the backup holds the values as
        // they came in.
        if (backup_) copySilently(backup_, structure);
    }
    if (!shown_) return;
    typeVar_ = shown_->lookupField(BVStr("TYPEID"), 1);
    modelVar_ = shown_->lookupField(BVStr("KOMPID"), 1);
    QVCompType::updateStruct(shown_);

    for (GRTable* table : {fields_, figure_, limits_, spare_, refrigerants_, errors_}) table->deleteAll();

    for (int i = 0; i < shown_->getFieldCount(); ++i) {
        BVVar* member = shown_->getFieldAt(i);
        if (member->getFlags() == 0 || !member->getRole()->isEditable()) continue;
        addFieldRow(fields_, member->getShortName());
        if (member != modelVar_) continue;
        // Read directly after the model's row is made, while the last edit binding is still the
        // model's; the class test guards the cast.
        if (grLastEditBinding && grLastEditBinding->classId() == GR_BINDINGEDIT)
            static_cast<GRBindingEdit*>(grLastEditBinding)->setEndAction(BVAction::lookup("ACTION_TOUCHSIM"), "");
        refillModelColours();
    }
    fields_->layout();

    auto* picture = new GRGroup(figure_, 0, 0);
    QVCompType::buildFigure(picture, shown_, 150, 150);
    figure_->layout();

    for (const char* name : kLimitMembers) addFieldRow(limits_, name);
    limits_->layout();
    refrigerants_->layout();

    BVVar* err = shown_->lookupField(BVStr("ERR"), 0);
    BVVar* errRefrig = shown_->lookupField(BVStr("ERR_REFRIG"), 0);
    for (const std::string& text : errorTexts(err ? err->getCValueInt() : 0, errRefrig ? errRefrig->getCValueInt() : 0)) {
        // A blank fills the first of the table's two columns, so that the error text stands in the
        // second.
        grAddText(errors_, " ", nullptr);
        auto* line = new GRText(errors_, 0, 0, nullptr);
        line->setStyle(prop("RED_TEXT"));
        line->setText(text.c_str());
    }
    errors_->layout();

    // Every cell measured anew, the columns as wide as the widest.
    for (int r = 0; r < getRowCount(); ++r)
        for (int c = 0; c < getCellCount(r); ++c)
            if (GRComp* comp = getCell(r, c)->comp) comp->layout();
    resetColumns(getColumns());
    fitColumns();
    layout();
    theMainApp().setModified(modified);
}

// The list holds edges, not widths: entry k is the right edge of the k-th column. A cell that is
// too narrow pushes its own end edge and the later ones by the same amount. With edges 0, 50, 80,
// 100 and a cell of width 45 in the second column, 15 is lacking and the edges become 0, 50, 95,
// 115; the third column keeps its 20.
void QVComp::fitColumns()
{
    BVList<int>& columns = *getColumns();
    for (const bool spanning : {false, true}) {
        for (int r = 0; r < getRowCount(); ++r) {
            for (int c = 0; c < getCellCount(r); ++c) {
                GRMTabCell* cell = getCell(r, c);
                if ((cell->end - cell->first > 1) != spanning) continue;
                cell->measure();
                const int lack = cell->ownWidth() - (columns[cell->end] - columns[cell->first]);
                for (int k = cell->end; lack > 0 && k < columns.count(); ++k) columns[k] += lack;
            }
        }
    }
}

void QVComp::addFieldRow(GRTable* table, const char* name)
{
    if (!shown_) return;
    BVVar* member = shown_->lookupField(BVStr(name), 0);
    if (!member) return;
    if (std::strcmp(member->getShortName(), "LOCKED") == 0) member->setFlags(1);
    if (member->getFlags() != 0) {
        grAddVarLabel(table, member, nullptr);
        grAddVarEdit(table, member);
        grAddVarUnit(table, member, nullptr);
    } else {
        // Three cells here as well, or the following rows of the three-column table would slip
        // sideways.
        grAddVarLabel(table, member, nullptr);
        grAddText(table, "----", nullptr);
        grAddText(table, "----", nullptr);
    }
}

// The models of the design size drawn in DIMGREEN by the choice editor.
void QVComp::refillModelColours()
{
    // The variable keeps a bare pointer to a list owned by colours_. Holding the list by
    // unique_ptr under the model's path gives it one address for the panel's life, and later calls
    // refill it in place.
    const std::string path = modelVar_->getName();
    auto& list = colours_[path];
    if (!list) list = std::make_unique<BVList<BVStr>>();
    if (modelVar_->getAuxList() != list.get()) modelVar_->setAuxList(list.get());
    list->clear();
    const BVList<BVStr>* models = modelVar_->getTextList();
    if (!models) return;
    const char* design = BVVar::lookupValue(BVStr("GLOBVAR.DESIGN_SIZE_S"));
    const std::string designText = design ? design : "";
    for (int i = 0; i < models->count(); ++i) {
        const char* model = (*models)[i].getCValue();
        // An entry is the model's name, a colon and a property name; with a design size of DN25, a
        // model whose size rounds to 25 is listed.
        if (sizeTextOf(model) == designText) list->append(BVStr((std::string(model) + ":DIMGREEN").c_str()));
    }
}
