#include "QVSingleTable.h"

#include "AppDrawHelpers.h"
#include "BVAction.h"
#include "BVEnum.h"
#include "BVMLing.h"
#include "BVRole.h"
#include "BVSTable.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRHGrid.h"
#include "GRRectangle.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "QVLineSheet.h"
#include "UIProp.h"
#include "UIStyle.h"
#include "calc_line.h"
#include "comp_codes.h"
#include "comp_db.h"
#include "comp_size.h"
#include "comp_type.h"
#include "list_store.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

QVSingleTable* theTable = nullptr;

// The type text is not broken into lines narrower than this.
constexpr int kNarrowestTypeText = 200;
// The width of the calculation basis box's title.
constexpr int kBasisBoxWidth = 250;

// A size as the nearest whole number, halves away from zero.
int roundedSize(double s)
{
    return s >= 0 ? static_cast<int>(s + 0.5) : static_cast<int>(s - 0.5);
}

std::string dnText(double size)
{
    char text[32];
    std::snprintf(text, sizeof text, "DN%d", roundedSize(size));
    return text;
}

BVVar* global(const char* path)
{
    return BVVar::lookupGlobal(BVStr(path), 0);
}

UIProp* prop(const char* name)
{
    return UIProp::lookup(BVStr(name));
}

UIFont* font(const char* name)
{
    return UIFont::lookup(BVStr(name));
}

// The types for which the single page offers no option.
bool optionless(const char* typeName)
{
    return std::strcmp(typeName, "MUV straight") == 0 || std::strcmp(typeName, "MUV angle") == 0;
}

// The opening pressures the check valves offer: the header cells of the
// component database's kontra sheet after its key column. A sheet without
// its header line offers none.
void fillOpeningPressures(BVList<BVStr>& list)
{
    QVBase* base = QVBase::global();
    BVSTable* kontra = base ? base->getKontraSheet() : nullptr;
    if (!kontra || !kontra->headerCell(0)) return;
    for (int j = 1; j < kontra->columnCount(); ++j) {
        const char* cell = kontra->headerCell(j);
        if (cell && *cell) list.append(BVStr(cell));
    }
}

// Whether the chosen basis is a pressure drop or a velocity that is not
// above 0.
bool basisIsZero()
{
    const char* based = BVVar::lookupValue(BVStr("SINGLEVAR.KEY_BASED"));
    if (!based || (std::strcmp(based, "BASE_DP") != 0 && std::strcmp(based, "BASE_VEL") != 0)) return false;
    BVVar* value = global((std::string("SINGLEVAR.") + based).c_str());
    return value && !(value->getCValueDouble() > 0);
}

}  // namespace

const QVSingleTable::Column QVSingleTable::columns[11] = {
    {"KOMPID", "SNGL_HEADER_NAME", "Name"},
    {"DN", "SNGL_HEADER_SIZE", "Size"},
    {"DP_MAXLOAD", "SNGL_HEADER_DP100", "dp 100%"},
    {"DT_MAXLOAD", "SNGL_HEADER_DT100", "dt 100%"},
    {"OPEN_USED", "SNGL_HEADER_OPENU", "opening"},
    {"SP_TURN", "SNGL_HEADER_TURN", "Turn"},
    {"INFO_MAXREC", "SNGL_HEADER_INFO", "info"},
    {"Q_MINREC", "SNGL_HEADER_QMIN", "Load part"},
    {"IN_VEL_MAXLOAD", "SNGL_HEADER_VEL100", "Vel 100%"},
    {"IN_VEL_MINLOAD", "SNGL_HEADER_VELPART", "Vel part"},
    {"STATUS", "SNGL_HEADER_STATUS", "Status"},
};

void setFieldInAllStructs(const char* field, const char* value)
{
    QVStructArr* list = QVListStore::getStructArr();
    if (!list || !field) return;
    for (int i = 0; i < list->count(); ++i) {
        BVStruct* s = (*list)[i];
        if (BVVar* var = s ? s->lookupField(BVStr(field), 0) : nullptr)
            var->setCValue(BVStr(value ? value : ""));
    }
}

QVSingleTable::QVSingleTable(GRGroup* parent, int x, int y) : GRTable(parent, x, y, 1)
{
    theTable = this;
    setMargin(4);
    for (const Column& c : columns) {
        columnFields_.append(BVStr(c.field));
        columnHeaders_.append(BVMLing::getOrCreate(c.header, c.defaultText));
    }
    for (const char* name : {"BASE_DP", "BASE_VEL", "BASE_DN"}) basisNames_.append(BVStr(name));
    for (const char* path : {"SINGLEVAR.BASE_DP", "SINGLEVAR.BASE_VEL", "SINGLEVAR.BASE_DN"})
        basisVars_.append(global(path));
    buildFrame();
}

QVSingleTable::~QVSingleTable()
{
    if (theTable == this) theTable = nullptr;
}

QVSingleTable* QVSingleTable::instance()
{
    return theTable;
}

void QVSingleTable::buildFrame()
{
    // Rows 1 and 2: what the task runs on.
    addTaskStatusStrip(this);
    new QVLineSheet(new GRGroup(this, 0, 0), 1);

    // Row 3: the type header.
    GRHGrid* header = typeHeader_ = new GRHGrid(this, 0, 0);
    header->setMargin(10);
    leadingCell_ = new GRGroup(header, 0, 0);
    typeTextCell_ = new GRGroup(header, 0, 0);
    typeNameCell_ = new GRGroup(header, 0, 0);
    optionTable_ = new GRTable(header, 0, 0, 3);
    BVVar* typeVar = global("SINGLEVAR.KEY_SNGLTY");
    for (GRGroup* cell : {typeTextCell_, typeNameCell_}) {
        new GRTextOrnamented(cell, 0, 0, prop("NORMAL"),
                             new GRTextObjectVar(typeVar, GR_VARFLD_DEFAULT_LABEL, nullptr));
    }

    // Row 4: the calculation basis, a spacer and the figure.
    GRTable* block = new GRTable(this, 0, 0, 3);
    GRTable* basis = basisTable_ = new GRTable(block, 0, 0, 1);
    basis->setMargin(4);
    basis->setGrid(3);
    new GRLabelRect(basis, 0, 0, kBasisBoxWidth, 25, prop("NORMAL"),
                    BVMLing::getOrCreate("TXT_SNGL_CALCBASIS", "Calculation basis"), font("NORMAL"));
    GRTable* choices = new GRTable(basis, 0, 0, 3);
    BVStruct* single = BVStruct::lookupGlobal(BVStr("SINGLEVAR"));
    BVAction* radio = BVAction::lookup("ACTION_RADIO_SINGLE");
    for (int i = 0; i < 3; ++i) {
        const char* name = basisNames_[i].getCValue();
        GRHGrid* row = new GRHGrid(choices, 0, 0);
        new GROval(row, 0, 0, 8, 8, prop("RADIO_OVAL"));
        GRText* label = new GRText(row, 0, 0, font("NORMAL"));
        label->setText(name);
        label->setStyle(prop("RADIO_TEXT"));
        new GRBindingButton(row, radio, name);
        basisRows_[i] = row;
        BVVar* var = single ? single->lookupField(BVStr(name), 0) : nullptr;
        if (var) {
            grAddVarEdit(choices, var);
            grAddVarUnit(choices, var, nullptr);
        } else {
            grAddText(choices, name, nullptr);
            grAddText(choices, "???", nullptr);
        }
    }
    GRRectangle* spacer = new GRRectangle(block, 0, 0, 30, 30, nullptr);
    spacer->setMode(1);
    figureCell_ = new GRGroup(block, 0, 0);

    // Row 5 and 6: the results, then the notice. Every rebuild makes the
    // result table anew, after the notice.
    resultTable_ = new GRTable(this, 0, 0, 11);
    resultTable_->setGrid(3);
    resultTable_->setMargin(4);
    notice_ = new GRText(this, 0, 0, nullptr);
}

int QVSingleTable::layout()
{
    BVVar* typeVar = global("SINGLEVAR.KEY_SNGLTY");
    const std::string typeName = typeVar ? typeVar->getCValue() : "";

    notice_->setPlainText(BVMLing::defaultTextOrId("TXT_SNGL_HINT"));
    updateRadioStates();
    updateBasisNote(typeName.c_str());
    updateSizeChoices(typeName.c_str());
    updateTypeHeader(typeName.c_str());
    buildResults(typeName.c_str());
    buildOptionRow(typeName.c_str());
    const int changed = GRTable::layout();
    // A long type text ("Solenoid valve NAJAT with check valve, high
    // pressure" in H1) goes on in further lines rather than past the view.
    if (typeText_) {
        typeHeader_->layout();
        appFitRowToPage(typeHeader_, {typeText_}, kNarrowestTypeText);
        if (typeText_->getWrapWidth() > 0) GRTable::layout();
    }
    return changed;
}

void QVSingleTable::updateRadioStates()
{
    for (int i = 0; i < 3; ++i) {
        basisRows_[i]->setFashion(0);
        if (BVVar* var = basisVars_[i]) var->setState(1);
    }
    // A basis that is none of the choices selects no row: every input stays grey.
    BVEnum* based = BVEnum::lookupGlobal(BVStr("SINGLEVAR.KEY_BASED"));
    const int chosen = based ? based->indexOf(BVStr(based->getCValue())) : -1;
    if (chosen < 0 || chosen >= 3) return;
    basisRows_[chosen]->setFashion(2);
    if (BVVar* var = basisVars_[chosen]) var->setState(0);
}

void QVSingleTable::updateBasisNote(const char* typeName)
{
    delete basisNote_;
    basisNote_ = nullptr;
    // Said while the chosen type's own basis stands: the basis it chose and
    // the value it wrote, unchanged since.
    const SingleTypeBasis& set = calc_single_type_basis();
    if (set.basis.empty() || set.type != typeName) return;
    BVEnum* based = BVEnum::lookupGlobal(BVStr("SINGLEVAR.KEY_BASED"));
    BVStruct* single = BVStruct::lookupGlobal(BVStr("SINGLEVAR"));
    BVVar* value = single ? single->lookupField(BVStr(set.basis.c_str()), 0) : nullptr;
    if (!based || !value || set.basis != based->getCValue()) return;
    const double now = value->getCValueDouble();
    if (!(std::fabs(now - set.value) <= 1e-9 * std::fabs(set.value))) return;
    std::string text = BVMLing::textOrId("TXT_SNGL_BASIS_OF_TYPE");
    text += " ";
    text += BVMLing::textOrId(set.basis.c_str());
    text += " ";
    text += value->getDisplayValue();
    text += " ";
    text += value->getUnit();
    // Under the choices, in lines as wide as the basis box.
    basisNote_ = new GRText(basisTable_, 0, 0, font("NORMAL"));
    basisNote_->setPlainText(text.c_str());
    basisNote_->setWrapWidth(kBasisBoxWidth);
}

void QVSingleTable::updateSizeChoices(const char* typeName)
{
    BVEnum* dn = BVEnum::lookupGlobal(BVStr("SINGLEVAR.BASE_DN"));
    if (!dn) return;
    dn->clearChoices();
    if (!QVCompType::find(typeName)) return;
    BVList<double> sizes;
    QVCompType::find(typeName)->getStandardSizes(sizes);
    for (int i = 0; i < sizes.count(); ++i) dn->addChoice(BVStr(dnText(sizes[i]).c_str()));
    // A change fires the size's action, which takes the size into BASE_SIZE.
    const double wanted = BVVar::lookupValueDouble(BVStr("SINGLEVAR.BASE_SIZE"));
    dn->setCValue(BVStr(dnText(getSizeAtLeast(wanted)).c_str()));
}

void QVSingleTable::updateTypeHeader(const char* typeName)
{
    leadingCell_->deleteAll();
    typeNameCell_->deleteAll();
    if (std::strcmp(typeName, "NONE") != 0) {
        new GRTextOrnamented(typeNameCell_, 0, 0, prop("NORMAL"),
                             new GRTextObject(typeName, font("H1")));
    }
    typeTextCell_->deleteAll();
    BVMLing* text = BVMLing::lookup(typeName);
    GRTextObject* shown = text ? static_cast<GRTextObject*>(
                                     new GRTextObjectLing(text, GR_LNGFLD_DEFAULT, font("H1")))
                               : new GRTextObject("----", font("H1"));
    typeText_ = new GRTextOrnamented(typeTextCell_, 0, 0, prop("NORMAL"), shown);
}

void QVSingleTable::buildResults(const char* typeName)
{
    QVStructArr* list = QVListStore::getStructArr();
    const int n = list ? list->count() : 0;

    // A column stays unless its result does not apply to some structure.
    kept_.clear();
    for (int c = 0; c < 11; ++c) {
        bool hidden = false;
        for (int j = 0; j < n && !hidden; ++j) {
            BVVar* var = (*list)[j]->lookupField(columnFields_[c], 0);
            hidden = var && var->getState() == 2;
        }
        if (!hidden) kept_.push_back(c);
    }

    figureCell_->deleteAll();
    delete resultTable_;
    const int ncol = static_cast<int>(kept_.size());
    resultTable_ = new GRTable(this, 0, 0, ncol);
    UIFont* normal = font("NORMAL");

    if (n == 0) {
        if (std::strcmp(typeName, "NONE") == 0) return;
        // A pressure drop or velocity of 0 sizes nothing; any other empty
        // list is a type that suits none of the operating data.
        const char* why = basisIsZero() ? "TXT_SNGL_BASIS_ZERO" : "TXT_OUT_OF_RANGE";
        GRText* out = grAddLingText(resultTable_, BVMLing::getOrCreate(why, nullptr), nullptr);
        out->setStyle(prop("RED_TEXT"));
        for (int c = 1; c < ncol; ++c) new GRText(resultTable_, 0, 0, normal);
        return;
    }

    resultTable_->setGrid(3);
    resultTable_->setMargin(4);
    for (int c : kept_) grAddLingText(resultTable_, columnHeaders_[c], normal);
    for (int c : kept_) {
        std::string path = "THESTRUCT.";
        path += columnFields_[c].getCValue();
        grAddVarUnit(resultTable_, global(path.c_str()), nullptr);
    }
    for (int j = 0; j < n; ++j) {
        BVStruct* s = (*list)[j];
        if (j == 0) QVCompType::buildFigure(figureCell_, s, 150, 100);
        // The codes of this calculation, also none: codes kept from an
        // earlier one would show errors the component no longer has.
        const char* codes = compErrorCodes(s, "");
        if (BVVar* status = s->lookupField(BVStr("STATUS"), 1)) status->setCValue(BVStr(codes));
        for (int k = 0; k < ncol; ++k) {
            // A structure without the field shows that it has none.
            BVVar* var = s->lookupField(columnFields_[kept_[k]], 0);
            GRText* value = var ? grAddVarValue(resultTable_, var, nullptr)
                                : grAddText(resultTable_, "?", nullptr);
            if (k == ncol - 1) {
                value->setStyle(prop("RED_TEXT"));
            } else if (j == 0) {
                value->setStyle(prop("GREENTEXT"));
            }
        }
    }
}

void QVSingleTable::buildOptionRow(const char* typeName)
{
    optionTable_->deleteAll();
    QVStructArr* list = QVListStore::getStructArr();
    BVStruct* first = list && list->count() > 0 ? (*list)[0] : nullptr;
    BVStruct* single = BVStruct::lookupGlobal(BVStr("SINGLEVAR"));
    if (!first || !single || optionless(typeName)) return;
    for (int i = 0; i < first->getFieldCount(); ++i) {
        BVVar* member = first->getFieldAt(i);
        if (!member || member->getFlags() == 0 || !member->getRole()->isEditable()) continue;
        BVVar* option = single->lookupField(BVStr(member->getShortName()), 0);
        if (!option) continue;
        if (std::strcmp(member->getShortName(), "DPOPEN") == 0) {
            BVList<BVStr>* pressures = option->newTextList();
            fillOpeningPressures(*pressures);
            if (pressures->count() > 0 && pressures->indexOf(option->getCValue()) < 0)
                option->setCValue((*pressures)[pressures->count() / 2]);
        }
        grAddVarLabel(optionTable_, option, nullptr);
        grAddVarEdit(optionTable_, option);
        grAddVarUnit(optionTable_, option, nullptr);
        return;
    }
}

void QVSingleTable::syncOptionFields()
{
    BVVar* spring = global("SINGLEVAR.SPRING_TYPE");
    if (spring) setFieldInAllStructs("SPRING_TYPE", spring->getCValue());
    QVStructArr* list = QVListStore::getStructArr();
    if (!list) return;
    for (const char* name : {"KVX_PMAX", "KVX_OFFSET"}) {
        std::string path = "SINGLEVAR.";
        path += name;
        BVVar* source = global(path.c_str());
        if (!source) continue;
        for (int i = 0; i < list->count(); ++i) {
            BVVar* field = (*list)[i]->lookupField(BVStr(name), 0);
            if (field && field != source) field->assignSilent(source);
        }
    }
}
