/*
 * Shows the components of the chosen line as a row of pictures between a start and an end symbol,
 * with names, results and load bars in rows below, and takes dropped components. Painting drives
 * it: draw calls layout, which rebuilds the rows from the current list in QVListStore, so a change
 * to a structure appears at the next paint. Dropping and removing change that list first, then
 * write it to COMPLIST and lay out again. Pictures are kept between rebuilds, while the structures
 * belong to the lists; forget must be called before a structure with a picture is destroyed.
 */
#include "QVCompListTable.h"

#include "AppDrawHelpers.h"
#include "QVLineSheet.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVShell.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRCanvas.h"
#include "GRHGrid.h"
#include "GRNamed.h"
#include "GRRectangle.h"
#include "GRTag.h"
#include "GRText.h"
#include "GuiDC.h"
#include "UIProp.h"
#include "comp_codes.h"
#include "comp_type.h"
#include "line_total.h"
#include "list_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace {

QVCompListTable* theTable = nullptr;

// The height of a load bar.
constexpr int kBarHeight = 100;

const char* const kFieldNames[] = {"DP_MAXLOAD",     "DT_MAXLOAD",     "INFO_MAXREC", "Q_MINREC",
                                   "IN_VEL_MAXLOAD", "IN_VEL_MINLOAD", "STATUS"};

bool same(const char* a, const char* b)
{
    return a && b && std::strcmp(a, b) == 0;
}

UIProp* prop(const char* name)
{
    return UIProp::lookup(BVStr(name));
}

BVVar* field(BVStruct* s, const char* name)
{
    return s ? s->lookupField(BVStr(name), 0) : nullptr;
}

// Lines in the order of the line ends' table; a line not in it counts as
// the first.
const char* const kLines[] = {"LINE_NONE",        "LINE_LIQUID_WITH", "LINE_LIQUID_WITHOUT",
                              "LINE_SUCTION_WET", "LINE_SUCTION_DRY", "LINE_DISCHARGE",
                              "LINE_BYPASS",      "LINE_EXT_SAFETY",  "LINE_PRES_CONTROL",
                              "LINE_INT_SAFETY",  nullptr};

struct LineEnds {
    const char* dryStart;
    const char* dryEnd;
    const char* floodedStart;
    const char* floodedEnd;
};

// Row i belongs to kLines[i], so the two tables must change together. LINE_SUCTION_DRY, index 4,
// runs from G_EVAP_FLAT to G_COMPR in a dry system and from G_GSEP to G_COMPR in any other.
const LineEnds kLineEnds[] = {
    {"G_NONE", "G_NONE", "G_NONE", "G_NONE"},
    {"G_COND", "G_EVAP_FLAT", "G_COND", "G_GSEP"},
    {"G_NONE", "G_NONE", "G_GSEP", "G_EVAP_FLAT"},
    {"G_NONE", "G_NONE", "G_EVAP", "G_GSEP"},
    {"G_EVAP_FLAT", "G_COMPR", "G_GSEP", "G_COMPR"},
    {"G_COMPR", "G_COND", "G_COMPR", "G_COND"},
    {"G_NONE", "G_NONE", "G_NONE", "G_NONE"},
    {"G_NONE", "G_NONE", "G_NONE", "G_NONE"},
    {"G_NONE", "G_NONE", "G_NONE", "G_NONE"},
    {"NONE", "NONE", "NONE", "NONE"},
};

// The error symbol: made at the first need, kept for the run.
GRGroup* errorSymbol()
{
    static GRGroup* symbol = nullptr;
    if (!symbol) {
        symbol = new GRGroup(nullptr, 0, 0);
        new GRRectangle(symbol, 0, 0, 30, 15, prop("ERR_SYMBOL"));
    }
    return symbol;
}

UIProp* lockedProp()
{
    static UIProp* locked = nullptr;
    if (!locked) locked = prop("LOCKEDPROP");
    return locked;
}

void centreCells(GRHGrid* row)
{
    row->setHAlign(1);
    row->setVAlign(1);
}

// "<number> <unit>" of a variable's display value and another's unit; "-"
// for a total of zero.
std::string totalText(const char* valuePath, const char* unitPath)
{
    BVVar* value = BVVar::lookupGlobal(BVStr(valuePath), 0);
    BVVar* unit = BVVar::lookupGlobal(BVStr(unitPath), 0);
    std::string text = value ? value->getDisplayValue() : "";
    text += " ";
    text += unit ? unit->getUnit() : "";
    // Leading blanks go first, because the zero test looks at the start of the text. The blank in
    // its pattern makes the match exact: a display value of 0.00 gives "-", while 0.05 keeps its
    // number and unit.
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? "" : text.substr(first);
    if (text.compare(0, 5, "0.00 ") == 0) return "-";
    return text;
}

}  // namespace

// --- free parts of the rebuild ---------------------------------------------------------

int endSymbolSize(const char* name)
{
    // The size is the side of a square for the start symbol and the height for the end symbol;
    // G_NONE and unknown names fall through to 10.
    if (same(name, "G_GSEP") || same(name, "G_EVAP")) return 50;
    if (same(name, "G_COND") || same(name, "G_COMPR") || same(name, "G_EVAP_FLAT")) return 30;
    return 10;
}

void addRowSpacer(GRGroup* parent)
{
    auto* spacer = new GRRectangle(parent, 0, 0, 10, 10, nullptr);
    spacer->setMode(1);
}

std::string loadBarPercentText(double ratio)
{
    // A ratio of 0.25 prints as 25.0 with blanks in front, loses ".0" and becomes "25%"; 0.333
    // gives "33.3%". Zero, and a share so small that it rounds to 0.0, arrives at "0%" and is
    // shown as "-%".
    char text[64];
    std::snprintf(text, sizeof text, "%6.1f", 100 * ratio);
    std::string percent = text;
    const std::size_t point = percent.find(".0");
    if (point != std::string::npos) percent.erase(point);
    percent += "%";
    percent.erase(0, percent.find_first_not_of(' '));
    if (percent == "0%" || percent == "0.0%" || percent == "0.00%") return "-%";
    return percent;
}

GRGroup* addLoadBar(GRGroup* parent, double value, double max, UIProp* property)
{
    // A total of 0 (or none) reads as empty for nothing and full for any
    // drop; no division by it.
    double ratio = 0;
    if (std::isfinite(value) && value > 0) ratio = max > 0 && std::isfinite(max) ? value / max : 1;
    ratio = std::clamp(ratio, 0.0, 1.0);
    // The cast cuts off the fraction. A drop of 1 in a total of 4 fills 25 units, drawn from y 75
    // to 100, as y grows downwards and the bar fills from its foot.
    const int filled = std::clamp(static_cast<int>(kBarHeight * ratio), 0, kBarHeight);

    auto* bar = new GRGroup(parent, 0, 0);
    auto* frame = new GRRectangle(bar, 0, 0, 10, kBarHeight, nullptr);
    frame->setMode(1);
    new GRRectangle(bar, 0, kBarHeight - filled, 10, kBarHeight, property);
    // The text starts level with the top of the filled part, but no lower than 90: with 5 units
    // filled it would otherwise start at 95 and hang below the bar.
    const int y = std::min(kBarHeight - filled, kBarHeight - 10);
    auto* percent = new GRText(bar, 15, y, nullptr);
    percent->setPlainText(loadBarPercentText(ratio).c_str());
    // The property also tells the two kinds of bar apart: BLUE_LABEL means one component's share,
    // and anything else is taken as the line's total and gets the total drops below the
    // percentage.
    if (property != prop("BLUE_LABEL")) {
        auto* dp = new GRText(bar, 15, y + 18, nullptr);
        dp->setPlainText(totalText("GLOBVAR.DP_MAXLOAD", "THESTRUCT.DP_MAXLOAD").c_str());
        auto* dt = new GRText(bar, 15, y + 36, nullptr);
        dt->setPlainText(totalText("GLOBVAR.DT_MAXLOAD", "THESTRUCT.DT_MAXLOAD").c_str());
        // A total without every component says so under its numbers.
        const std::string note = line_total_note();
        if (!note.empty()) {
            auto* incomplete = new GRText(bar, 15, y + 54, nullptr);
            incomplete->setPlainText(note.c_str());
            incomplete->setStyle(prop("RED_TEXT"));
        }
    }
    return bar;
}

// --- the table ----------------------------------------------------------------------------

QVCompListTable* QVCompListTable::instance()
{
    return theTable;
}

QVCompListTable::QVCompListTable(GRGroup* parent, int x, int y) : GRTable(parent, x, y, 1)
{
    theTable = this;
    for (const char* name : kFieldNames) fieldNames_.append(new BVStr(name));
    barField_ = new BVStr("DP_MAXLOAD");

    addTaskStatusStrip(this);
    new QVLineSheet(new GRGroup(this, 0, 0), 1);
    addRowSpacer(this);
    componentRow_ = new GRHGrid(this, 0, 0);
    // The row starts with the line's start symbol, so that its binding has
    // a place from the beginning.
    chooseEndSymbols();
    startGroup_ = makeEndGroup(startName_, true);
    // The key is the one that rebuildRows gives to the pictures, so components already in the row
    // can be dropped on it again.
    auto* receiver = new GRBinding(componentRow_, this);
    receiver->addAcceptedKey("COMP");
    receiver->setLabel("TXT_MOVING");
    addRowSpacer(this);
    auto* nameRow = new GRHGrid(this, 0, 0);
    addRowSpacer(this);
    // rebuildRows finds the rows by index: 0 the pictures, 1 the names, 2 to 8 the seven result
    // fields and the last, 9, the load bars. The order of these appends has to stay in step with
    // it.
    rows_.append(componentRow_);
    rows_.append(nameRow);
    for (int i = 0; i < fieldNames_.count(); ++i) rows_.append(new GRHGrid(this, 0, 0));
    addRowSpacer(this);
    rows_.append(new GRHGrid(this, 0, 0));
    addRowSpacer(this);

    auto* noteGrid = new GRHGrid(this, 0, 0);
    auto* width = new GRRectangle(noteGrid, 0, 0, 120, 1, nullptr);
    width->setMode(1);
    note_ = new GRText(noteGrid, 0, 0, UIFont::lookup(BVStr("SMALL")));
    note_->setText("TXT08");
}

QVCompListTable::~QVCompListTable()
{
    if (theTable == this) theTable = nullptr;
    // The pictures give their structures back: the lists own those.
    delete startGroup_;
    delete endGroup_;
    // The row lets go of the pictures before they are deleted one by one, as models_ owns them.
    componentRow_->removeAll();
    for (ListedModel& listed : models_) {
        listed.model->releaseRecord();
        delete listed.model;
    }
    for (int i = 0; i < fieldNames_.count(); ++i) delete fieldNames_.getAt(i);
    delete barField_;
}

int QVCompListTable::count()
{
    QVStructArr* list = QVListStore::getStructArr();
    return list ? list->count() : 0;
}

BVStruct* QVCompListTable::getStruct(int i)
{
    QVStructArr* list = QVListStore::getStructArr();
    return list ? list->getAt(i) : nullptr;
}

void QVCompListTable::chooseEndSymbols()
{
    BVVar* lineVar = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_LINE"), 0);
    const int index = std::max(utilIndexInList(kLines, lineVar ? lineVar->getCValue() : ""), 0);
    BVVar* systemVar = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"), 0);
    // Without the variable the flooded ends are taken, as they are for a system other than
    // SYSTEM_DRY.
    const char* system = systemVar ? systemVar->getCValue() : "SYSTEM_FLOOD";
    const LineEnds& ends = kLineEnds[index];
    const bool dry = same(system, "SYSTEM_DRY");
    startName_ = dry ? ends.dryStart : ends.floodedStart;
    endName_ = dry ? ends.dryEnd : ends.floodedEnd;
}

// The new group becomes the last child of the row, so its place depends on when this is called:
// for the start symbol before the pictures are added, for the end symbol after them. The caller
// deletes the old group.
GRGroup* QVCompListTable::makeEndGroup(const char* name, bool square)
{
    auto* group = new GRGroup(componentRow_, 0, 0);
    if (GRNamed* symbol = GRNamed::lookup(BVStr(name), 0)) {
        // The symbol is copied because scaling and the change of style below would otherwise alter
        // the shared named one.
        symbol->copyComp(group);
        const int size = endSymbolSize(name);
        if (square)
            group->irrevScaleToFit(size, size);
        else
            group->irrevScaleToHeight(size);
        group->normalise();
        group->replaceStyle(prop("COMPONENT_NORMAL"), prop("COMPONENT_ACTIVE"));
    } else {
        new GRRectangle(group, 0, 0, 60, 20, prop("BLUE_LABEL"));
    }
    centreCells(componentRow_);
    return group;
}

GRModel* QVCompListTable::modelFor(BVStruct* s)
{
    BVVar* typeId = field(s, "TYPEID");
    const std::string type = typeId ? typeId->getCValue() : "";
    const auto kept = modelOf_.find(s);
    // A kept picture serves as long as the structure's type is the same. After a change of type
    // the old entry no longer matches, and a new picture is made from the new type's symbol.
    if (kept != modelOf_.end() && models_[kept->second].type == type) return models_[kept->second].model;

    GRGroup* symbol = GRNamed::lookup(BVStr(QVCompType::getSymbolName(type.c_str())), 0);
    if (!symbol) symbol = errorSymbol();
    GRModel* model = GRModel::createModel(nullptr, symbol, s, 1);
    if (!model) return nullptr;
    model->normalise();
    model->replaceStyle(prop("COMPONENT_NORMAL"), prop("COMPICON_NORMAL"));
    model->replaceStyle(prop("COMPONENT_FILLED"), prop("COMPICON_FILLED"));
    // Taken before push_back, the size is the index the new entry is about to get.
    modelOf_[s] = models_.size();
    models_.push_back({s, type, model});
    return model;
}

void QVCompListTable::forget(BVStruct* structure)
{
    const auto kept = modelOf_.find(structure);
    if (kept == modelOf_.end()) return;
    ListedModel& listed = models_[kept->second];
    // The entry stays in models_ with a null record, because its picture may still be a child of
    // the row. The next rebuild empties the row, and dropUnusedModels then deletes the picture.
    listed.model->releaseRecord();
    listed.record = nullptr;
    modelOf_.erase(kept);
}

void QVCompListTable::dropUnusedModels(const std::vector<BVStruct*>& listed)
{
    const std::unordered_set<const BVStruct*> stillListed(listed.begin(), listed.end());
    std::vector<bool> keep(models_.size(), false);
    for (std::size_t i = models_.size(); i-- > 0;) {
        ListedModel& entry = models_[i];
        // A record is first compared as an address with the listed structures and read only when
        // it is among them, so a structure that has left the list is not asked for its type.
        BVVar* typeId = entry.record && stillListed.count(entry.record) ? field(entry.record, "TYPEID") : nullptr;
        if (typeId && entry.type == typeId->getCValue()) {
            keep[i] = true;
            continue;
        }
        entry.model->releaseRecord();
        delete entry.model;
    }
    // Kept entries move down over the gaps in their old order: with entries 0 and 2 of three kept,
    // 2 moves to 1 and the size becomes 2. The index map is then made anew, as its positions no
    // longer hold.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < models_.size(); ++i) {
        if (!keep[i]) continue;
        if (kept != i) models_[kept] = std::move(models_[i]);
        ++kept;
    }
    models_.resize(kept);
    modelOf_.clear();
    for (std::size_t i = 0; i < models_.size(); ++i) modelOf_[models_[i].record] = i;
}

void QVCompListTable::rebuildRows()
{
    chooseEndSymbols();
    note_->setPlainText(BVMLing::defaultTextOrId("TXT08"));

    std::vector<BVStruct*> listed;
    for (int i = 0, n = count(); i < n; ++i) listed.push_back(getStruct(i));

    // Symbol row: the start, a model per structure, the end.
    componentRow_->removeAll();
    delete startGroup_;
    startGroup_ = makeEndGroup(startName_, true);
    // This deletes pictures, so it has to follow removeAll; the row must not hold one that is
    // gone.
    dropUnusedModels(listed);
    // The symbol files of the types are read once for the whole row.
    GRModel::FileScope symbolFiles;
    for (BVStruct* s : listed) {
        GRModel* model = modelFor(s);
        if (!model) continue;
        // Centred with the end symbol's cell, which centres every cell.
        componentRow_->addComp(model);

        // The binding's label is the model followed by its members of role s_p whose flags are not
        // 0, each as ", description= value". KOMPID is skipped in the loop, as it already stands
        // first.
        BVStr label(field(s, "KOMPID") ? field(s, "KOMPID")->getCValue() : "");
        for (int m = 0; m < s->getFieldCount(); ++m) {
            BVVar* member = s->getFieldAt(m);
            if (same(member->getShortName(), "KOMPID") || !same(member->getRoleName(), "s_p") ||
                member->getFlags() == 0)
                continue;
            label += ", ";
            label += member->getDescrText();
            label += "= ";
            label += member->getDisplayValue();
        }
        auto* binding = new GRBindingDD(model);
        binding->setLabel(label.getCValue());
        binding->setAction(BVAction::lookup("ACTION_EDIT_MODEL"), s->getName());
        binding->setDropAction(BVAction::lookup("ACTION_DELETE_MODEL"), s->getName());
        binding->setKey("COMP");
    }
    delete endGroup_;
    endGroup_ = makeEndGroup(endName_, false);

    // Names.
    GRHGrid* names = rows_.getAt(1);
    names->deleteAll();
    (new GRText(names, 0, 0, nullptr))->setText(startName_);
    for (BVStruct* s : listed) {
        BVVar* kompid = field(s, "KOMPID");
        BVStr shortName;
        // A "?" keeps the column filled when KOMPID is missing. The name is set as plain text
        // below, since it is no text key as startName_ is.
        BVStr(kompid ? kompid->getCValue() : "?").truncated(shortName, 12, "...");
        auto* name = new GRText(names, 0, 0, nullptr);
        name->setPlainText(shortName.getCValue());
        BVVar* locked = field(s, "LOCKED");
        if (locked && same(locked->getCValue(), "LOCKED")) name->setStyle(lockedProp());
    }
    (new GRText(names, 0, 0, nullptr))->setText(endName_);

    // Result rows: a label with its unit, then a value per structure.
    static BVStr labelPath;
    for (int f = 0; f < fieldNames_.count(); ++f) {
        const char* fieldName = fieldNames_.getAt(f)->getCValue();
        GRHGrid* row = rows_.getAt(2 + f);
        row->deleteAll();
        // Label and unit come from the member of THESTRUCT, for example THESTRUCT.DP_MAXLOAD, so
        // the row has its heading even when no component is listed.
        labelPath = "THESTRUCT.";
        labelPath += fieldName;
        auto* labelGrid = new GRHGrid(row, 0, 0);
        (new GRText(labelGrid, 0, 0, nullptr))->setText(labelPath.getCValue());
        auto* gap = new GRRectangle(labelGrid, 0, 0, 4, 0, nullptr);
        gap->setMode(1);
        auto* unit = new GRText(labelGrid, 0, 0, nullptr);
        if (BVVar* global = BVVar::lookupGlobal(labelPath, 0)) unit->setVarUnit(global);
        labelGrid->layout();
        const bool dropField = same(fieldName, "DP_MAXLOAD") || same(fieldName, "DT_MAXLOAD");
        for (BVStruct* s : listed) {
            BVVar* err = field(s, "ERR");
            BVVar* value = field(s, fieldName);
            GRComp* cell = nullptr;
            // Each branch makes one cell, which keeps the columns lined up. Bit 0x1000 in ERR
            // replaces the two drops by "-", while the other fields of that component still show
            // their values.
            if (dropField && err && (err->getCValueInt() & 0x1000))
                cell = grAddText(row, "-", nullptr);
            else if (value)
                cell = grAddVarValue(row, value, nullptr);
            else
                cell = grAddText(row, "?", nullptr);
            if (same(fieldName, "STATUS")) cell->setStyle(prop("RED_TEXT"));
        }
    }

    // Load bars: the line's total, then each component's share of it.
    GRHGrid* bars = rows_.getAt(rows_.count() - 1);
    bars->deleteAll();
    if (!listed.empty()) {
        const double max = BVVar::lookupValueDouble(BVStr("GLOBVAR.DP_MAXLOAD"));
        // The total measured against itself gives "100%", or "-%" when it is zero.
        addLoadBar(bars, max, max, prop("NORMAL"));
        for (BVStruct* s : listed) {
            BVVar* value = field(s, barField_->getCValue());
            const double drop = value ? value->getCValueDouble() : 0;
            addLoadBar(bars, drop < 0 ? 0 : drop, max, prop("BLUE_LABEL"));
        }
    }
}

int QVCompListTable::layout()
{
    rebuildRows();
    // Column widths are taken across the filled rows, so this comes after rebuildRows and before
    // the table places the rows.
    GRHGrid::alignColumns(&rows_, &columnWidths_, 5);
    return GRTable::layout();
}

void QVCompListTable::draw(GuiDC* dc)
{
    layout();
    int x1, y1, x2, y2;
    int ex1, ey1, ex2, ey2;
    if (dc && startGroup_ && endGroup_ && startGroup_->getAbsBBox(x1, y1, x2, y2) &&
        endGroup_->getAbsBBox(ex1, ey1, ex2, ey2)) {
        const GuiPen previous = dc->getPen();
        dc->setPen(GuiPen(GuiColor(0, 0, 0), 1, GUI_PEN_DOTTED));
        // The dotted line runs at the middle height of the start symbol, from its right side to
        // the left side of the end symbol. It is drawn before the table, so the pictures are
        // painted over it.
        const int y = (y1 + y2) / 2;
        dc->drawLine(x2, y, ex1, y);
        dc->setPen(previous);
    }
    GRTable::draw(dc);
}

int QVCompListTable::drop(GRComp* dragged, GRComp* sub, int x1, int y1, int x2, int y2)
{
    return dropAt(dragged, sub, x1, y1, x2, y2);
}

int QVCompListTable::dropAt(GRComp* dragged, GRComp*, int x1, int, int x2, int)
{
    if (!dragged || dragged->classId() != GR_MODEL) {
        std::printf("dragged=%s %s\n", dragged ? dragged->getFullId() : "(null)",
                    dragged ? dragged->className() : "");
        std::fflush(stdout);
        fatal("dropAt", "internal error 0");
        return 0;
    }
    // The middle of the dragged box decides the place. The scroll offset is added so that it can
    // be compared with the boxes of the row.
    int x = (x1 + x2) / 2;
    if (auto* canvas = static_cast<GRCanvas*>(getCanvas())) x += canvas->getScrollX();

    // Ends as the index of the last cell that begins at or before x, or -1 left of them all; index
    // 0 is the start symbol. With cells at 0 to 50, 60 to 90 and 100 to 130, an x of 95 gives 1: a
    // gap belongs to the cell on its left.
    int position = -1;
    for (int i = 0; i < componentRow_->count(); ++i) {
        int bx1, by1, bx2, by2;
        if (!componentRow_->getComp(i)->getAbsBBox(bx1, by1, bx2, by2)) continue;
        if (x >= bx1) position = i;
        if (x < bx2) break;
    }
    if (QVListStore* store = QVListStore::instance())
        store->insertComponent(dragged->getStruct(), position);
    BVAction::executeByName("ACTION_AT_EDIT", "");
    saveCompList();
    layout();
    return 0;
}

// The structure is taken out of the list but not deleted; the answer hands it to the caller. Null
// means that there is no list, no path or no structure of that name.
BVStruct* QVCompListTable::removeComponentByName(const char* path)
{
    QVStructArr* list = QVListStore::getStructArr();
    if (!list || !path) return nullptr;
    for (int i = 0; i < list->count(); ++i) {
        BVStruct* s = list->getAt(i);
        if (!same(s->getName(), path)) continue;
        list->removeAt(i);
        QVListStore::leftList(s);
        // The list as saved follows the removal at once, so a project saved
        // now does not bring the component back.
        saveCompList();
        layout();
        return s;
    }
    return nullptr;
}

void QVCompListTable::selectTubeLine(const char* line)
{
    if (!line) line = "";
    GRTag::setFashionByName(BVStr("TUBELINE_SELECTED"), 0);
    GRTag::setModeByName(BVStr("TUBELINE_OK"), same(line, "LINE_NONE") ? 1 : 0);
    // The order has to be that of the choices of KEY_SYSTEM, whose index picks the prefix below:
    // index 2 with LINE_DISCHARGE marks the tag "DRY.LINE_DISCHARGE". The loop clears the marks
    // under all three prefixes, because the system may have changed since the last call.
    const char* const prefixes[] = {"FLOOD.", "GFLOOD.", "DRY."};
    for (const char* prefix : prefixes)
        for (const char* name : {"LINE_SUCTION_DRY", "LINE_DISCHARGE", "LINE_LIQUID_WITH",
                                 "LINE_SUCTION_WET", "LINE_LIQUID_WITHOUT"}) {
            BVStr tag(prefix);
            tag += name;
            GRTag::setFashionByName(tag, 0);
        }
    BVVar* systemVar = BVVar::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"), 0);
    BVEnum* system = systemVar && systemVar->classId() == BV_ENUM ? BVEnum::cast(systemVar) : nullptr;
    const int s = system ? system->indexOf(BVStr(system->getCValue())) : -1;
    // A missing KEY_SYSTEM, one that is no enumeration, or a choice beyond the three prefixes
    // marks nothing and leaves the labels' text as it was.
    if (s >= 0 && s < 3) {
        BVStr tag(prefixes[s]);
        tag += line;
        GRTag::setFashionByName(tag, 2);
        BVMLing* text = BVMLing::getOrCreateNamed(line);
        for (int i = 0; i < lineLabels_.count(); ++i) lineLabels_.getAt(i)->setLabel(text);
    }
    QVListStore::getStructArr();
}

void QVCompListTable::addLineLabel(GRLabelRect* label)
{
    lineLabels_.append(label);
}

// Writes the variable COMPLIST, not a file. The methods here that change the list call it after
// the change, so that the variable matches the store.
void QVCompListTable::saveCompList()
{
    QVListStore* store = QVListStore::instance();
    if (!store) return;
    if (BVVar* list = BVVar::lookupGlobal(BVStr("COMPLIST"), 1)) list->setCValue(BVStr(store->listText().c_str()));
}

void QVCompListTable::loadCompList()
{
    BVVar* list = BVVar::lookupGlobal(BVStr("COMPLIST"), 1);
    QVListStore* store = QVListStore::instance();
    if (!list || !store) return;
    // Every line's list comes back, each component refreshed from the
    // catalogue. A model the catalogue does not hold (a damaged or hand-edited
    // file) becomes the first model of its type, as the panel offers it, with
    // that model's data; a component of neither a model nor a type the
    // catalogue holds, or a listed structure that is no component, cannot be
    // made again and is left out. One notice names them all. Kept as they
    // are, they would give an internal error per component (after which the
    // next Back ends the program) and a project that saves otherwise when
    // opened again.
    std::string listed, replaced, leftOut;
    BVList<BVStr> paths;
    paths.splitWords(list->getCValue());
    for (int i = 0; i < paths.count(); ++i) {
        BVVar* found = BVVar::lookupGlobal(paths[i], 0);
        auto* s = found && found->classId() == BV_STRUCT ? static_cast<BVStruct*>(found) : nullptr;
        const BVStruct* prototype = s ? s->getPrototype() : nullptr;
        BVVar* kompid = field(s, "KOMPID");
        BVVar* type = field(s, "TYPEID");
        const bool component = kompid && prototype && same(prototype->getName(), "THESTRUCT");
        // Left out only when both lookups fail. A known type is enough to stay, as the second loop
        // can then give the component a model.
        if (component && !QVCompType::getSheetRegistry().find(BVStr(kompid->getCValue())) &&
            !(type && QVCompType::find(type->getCValue()))) {
            leftOut += std::string("\n") + s->getName() + " \"" + kompid->getCValue() + "\" (" +
                       (type ? type->getCValue() : "") + ")";
            continue;
        }
        // Other words, such as a path without a variable or a structure without KOMPID, are not
        // judged here and go on to restoreLists as they are.
        if (found && !component && kompid) {
            leftOut += std::string("\n") + s->getName() + " (no component)";
            continue;
        }
        if (!listed.empty()) listed += ' ';
        listed += paths[i].getCValue();
    }
    for (BVStruct* s : store->restoreLists(listed.c_str())) {
        BVVar* kompid = field(s, "KOMPID");
        // A copy, because updateCompId changes KOMPID and the notice names the old model beside
        // the new one.
        const std::string read = kompid->getCValue();
        if (!QVCompType::getSheetRegistry().find(BVStr(read.c_str()))) {
            QVCompType::updateCompId(s);
            replaced += std::string("\n") + s->getName() + " \"" + read + "\": " + kompid->getCValue();
        }
        // The replacement above has to come first: the data is fetched by the name in KOMPID,
        // which must be one the catalogue holds.
        QVCompType::assignStruct(kompid->getCValue(), s);
        QVCompType::updateCompId(s);
    }
    // The list as kept: a project saved now names the components it holds.
    saveCompList();
    if (replaced.empty() && leftOut.empty()) return;
    const std::string path = rsrcGetFile("FILE_INP")->getFullPath().getCValue();
    std::string told;
    if (!replaced.empty())
        told = "Components in " + path + " whose model the catalogue does not hold now have their type's first model:" +
               replaced;
    if (!leftOut.empty())
        told += std::string(told.empty() ? "" : "\n") + "Components in " + path +
                " that the catalogue holds neither as a model nor as a type were left out:" + leftOut;
    // The text goes in as an argument and not as the format, since file paths and model names may
    // contain a percent sign.
    rsrcNotice("%s", told.c_str());
}

void QVCompListTable::reservedD() {}

int QVCompListTable::isRefreshFlagClear()
{
    return refreshFlag_ == 0 ? 1 : 0;
}

// Writes the codes into STATUS, which the last result row shows in red, and counts the components
// that have some. One without a STATUS member is counted all the same.
int QVCompListTable::updateStatus()
{
    int withCodes = 0;
    for (int i = 0, n = count(); i < n; ++i) {
        BVStruct* s = getStruct(i);
        const char* codes = compErrorCodes(s, "");
        if (*codes) ++withCodes;
        if (BVVar* status = field(s, "STATUS")) status->setCValue(BVStr(codes));
    }
    return withCodes;
}

// Does not draw: the new STATUS texts appear when the rows are next rebuilt.
void QVCompListTable::refresh(int flag)
{
    updateStatus();
    refreshFlag_ = flag;
}
