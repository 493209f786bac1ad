/*
 * Shows the safety-valve sizing in a fixed grid: the constructor sets spans, frames and alignments
 * once, and layout() replaces the cells' contents. A rebuild reads the selection, the feedback
 * code and the mass-flow method, places its rows through addVarRow and addLimitedVarRow, then has
 * the base sheet arrange them and fits long messages to the page. valveShown_ carries the outcome
 * of the last rebuild to hasValve(), and a file-level pointer gives access to the page constructed
 * last.
 */
#include "QVSafetyPage.h"

#include "AppDrawHelpers.h"

#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "GRBinding.h"
#include "GRText.h"
#include "UIProp.h"
#include "UIStyle.h"
#include "comp_type.h"
#include "list_store.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

QVSafetyPage* thePage = nullptr;

// The answer may be null; addVarRow and addLimitedVarRow accept that and place nothing.
BVVar* global(const char* path)
{
    return BVVar::lookupGlobal(BVStr(path), 0);
}

// The ways the designed mass flow is given, with the title of each and the
// inputs it asks for.
struct Method {
    const char* value;
    const char* title;
    const char* inputs[3];
};

const Method kMethods[] = {
    {"MASSFLOW", "SF_M_DIRECT", {"SAFETY.SF_MASS", nullptr, nullptr}},
    {"VOLUMEFLOW", "SF_M_VOLFLOW", {"SAFETY.VOL_FLOW", nullptr, nullptr}},
    {"VESSELAREA", "SF_M_AVESSEL", {"SAFETY.A_VESSEL", nullptr, nullptr}},
    {"VESSEL", "SF_M_VESSEL", {"SAFETY.L_VESSEL", "SAFETY.D_VESSEL", nullptr}},
    {"COMPRESSOR", "SF_M_COMPRESSOR", {"SAFETY.V_COMPR", "SAFETY.RPM_COMPR", "SAFETY.ETA_VOL"}},
};

const char* const kFeedback[7] = {"R0", "", "R2", "R3", "R4", "R5", "R6"};

// A message in the results is not broken into lines narrower than this.
constexpr int kNarrowestMessage = 100;

}  // namespace

QVSafetyPage::QVSafetyPage(GRGroup* parent, int x, int y) : GRSheet(parent, 12, 8)
{
    thePage = this;
    moveTo(x, y);
    setAllColumnMargins(0, 0);
    setAllLineMargins(0, 0);
    setLineInset(2);
    setAllCellBoxes(0);
    // The literal lines here and in the frames below repeat inputLine_ (1), methodLine_ (5) and
    // figureLine_ (11), so moving a block means changing both.
    setCellSpan(5, 0, 3);
    setCellSpan(figureLine_, 0, 3);
    setCellSpan(figureLine_, 3, 5);
    setCellSpan(0, 0, 8);
    setColumnMargins(3, 5, 0);
    for (int line : {inputLine_, methodLine_, figureLine_}) setLineMargins(line, 5, 0);
    setCellBox(0, 0, 1);
    setCellHAlign(0, 0, 1);
    UIProp* normal = UIProp::lookup(BVStr("NORMAL"));
    addFrame(1, 0, 4, 2, normal, 1);
    addFrame(1, 3, 4, 7, normal, 1);
    addFrame(5, 0, 10, 2, normal, 1);
    addFrame(5, 3, 10, 7, normal, 1);
    addFrame(11, 0, 11, 2, normal, 1);
    addFrame(11, 3, 11, 7, normal, 1);
    for (int column : {0, 3}) {
        setCellHAlign(figureLine_, column, 1);
        setCellVAlign(figureLine_, column, 1);
    }
    // The method's title heads its box, also beside a result that takes
    // several lines.
    setCellVAlign(methodLine_, 0, 0);
}

QVSafetyPage::~QVSafetyPage()
{
    // A page constructed later has already taken the pointer over, and destroying the older one
    // must not clear it.
    if (thePage == this) thePage = nullptr;
}

QVSafetyPage* QVSafetyPage::instance()
{
    return thePage;
}

int QVSafetyPage::hasValve()
{
    return valveShown_;
}

const char* QVSafetyPage::feedbackText(int code)
{
    // The bounds must match the seven entries of kFeedback, since the code indexes it directly.
    return code >= 0 && code <= 6 ? kFeedback[code] : "";
}

GRComp* QVSafetyPage::addVarRow(int line, int column, BVVar* variable, int withUnit, int editable,
                                const char* text)
{
    // Callers rely on this null: the method's inputs close up over a missing variable, and a
    // missing limited variable gets no limits either.
    if (!variable) return nullptr;
    setCellComp(line, column++, grAddVarLabel(nullptr, variable, nullptr));
    if (withUnit) setCellComp(line, column++, grAddVarUnit(nullptr, variable, nullptr));
    GRComp* value;
    // An empty text still counts as given: feedback code 1 yields "", which shows a blank instead
    // of the number.
    if (text) {
        value = grAddText(nullptr, text, nullptr);
    } else if (editable) {
        value = grAddVarEdit(nullptr, variable);
    } else {
        value = grAddVarValue(nullptr, variable, nullptr);
    }
    setCellComp(line, column, value);
    return value;
}

void QVSafetyPage::addLimitedVarRow(int line, int column, BVVar* variable, int withUnit)
{
    if (!addVarRow(line, column, variable, withUnit, 1, nullptr)) return;
    // Skips the cells just filled. From column 3 with a unit, label, unit and edit field take 3, 4
    // and 5, so the limits land in 6 and 7, under their headings.
    int next = column + (withUnit ? 3 : 2);
    for (const char* suffix : {"_MIN", "_MAX"}) {
        std::string path = variable->getName();
        path += suffix;
        if (BVVar* limit = global(path.c_str()))
            setCellComp(line, next, grAddVarValue(nullptr, limit, nullptr));
        // Advances for a missing limit too, so that a maximum without a minimum stays in its own
        // column.
        ++next;
    }
}

int QVSafetyPage::layout()
{
    clearAllCells();
    const int select = BVVar::lookupValueInt(BVStr("SAFETY.SELECT"));
    const int feedback = BVVar::lookupValueInt(BVStr("SAFETY.SF_ERR_R"));
    BVStruct* safety = BVStruct::lookupGlobal(BVStr("SAFETY"));
    BVVar* methodVar = safety ? safety->lookupField(BVStr("FLAG_SF_MASS"), 0) : nullptr;
    const std::string method = methodVar ? methodVar->getCValue() : "";
    QVStructArr* list = QVListStore::getStructArr();
    const int count = list ? list->count() : 0;

    // The title.
    setCellComp(0, 0, grAddLingText(nullptr, BVMLing::getOrCreate("TASK_SAFETY", nullptr),
                                    UIFont::lookup(BVStr("H3"))));
    setCellStyle(0, 0, UIProp::lookup(BVStr("BLUE_LABEL")));

    // The mass-flow method and its inputs.
    for (const Method& m : kMethods) {
        if (method != m.value) continue;
        setCellComp(methodLine_, 0,
                    grAddLingText(nullptr, BVMLing::getOrCreate(m.title, nullptr), nullptr));
        int line = methodLine_ + 1;
        for (const char* input : m.inputs) {
            if (input && addVarRow(line, 0, global(input), 1, 1, nullptr)) ++line;
        }
    }

    // The results. A selection outside the list is no fitting valve.
    valveShown_ = 0;
    // The components are kept until the end because their alignment is set after the general one,
    // and they are needed for wrapping.
    std::vector<std::pair<int, GRComp*>> messages;  // what is said instead of a valve, by line
    BVStruct* comp = nullptr;
    if (select >= 0 && select < count) {
        valveShown_ = 1;
        comp = (*list)[select];
        addVarRow(methodLine_, 3, comp->lookupField(BVStr("KOMPID"), 1), 1, 0, nullptr);
        addVarRow(methodLine_ + 1, 3, comp->lookupField(BVStr("DN"), 1), 1, 0, nullptr);
        addVarRow(methodLine_ + 2, 3, global("SAFETY.PMAX"), 1, 0, nullptr);
        addVarRow(methodLine_ + 3, 3, global("SAFETY.DIM_MASS"), 1, 0, nullptr);
        addVarRow(methodLine_ + 4, 3, global("SAFETY.SF_CAPACITY"), 1, 0, nullptr);
    } else if (count > 0) {
        // Without a selection the first structure still supplies the labels, the type and the
        // figure, while texts replace its name and size. With an empty list comp stays null, and
        // the result rows, type and figure are all left out.
        comp = (*list)[0];
        const char* noValve = select == -2 ? BVMLing::text("SF_QEN_VESSEL", "No valve")
                                           : BVMLing::text("SF_NO_VALVE", "No valve");
        messages.emplace_back(methodLine_,
                              addVarRow(methodLine_, 3, comp->lookupField(BVStr("KOMPID"), 1), 1, 0, noValve));
        addVarRow(methodLine_ + 1, 3, comp->lookupField(BVStr("DN"), 1), 1, 0, "-");
        addVarRow(methodLine_ + 2, 3, global("SAFETY.PMAX"), 1, 0, nullptr);
        addVarRow(methodLine_ + 3, 3, global("SAFETY.DIM_MASS"), 1, 0, nullptr);
        messages.emplace_back(methodLine_ + 4, addVarRow(methodLine_ + 4, 3, global("SAFETY.SF_CAPACITY"), 1, 0,
                                                         BVMLing::text("SF_NOCAP", "No capacity")));
    }
    if (comp) {
        const char* text = feedbackText(feedback);
        if (GRComp* shown = addVarRow(methodLine_ + 5, 3, global("SAFETY.SF_ERR_R"), 1, 0, text)) {
            shown->setStyle(UIProp::lookup(BVStr("RED_TEXT")));
            // Code 3, for example, gives the label "THESTRUCT.STATUS=R3".
            std::string label = "THESTRUCT.STATUS=";
            label += text;
            GRBinding* binding = new GRBinding(shown, nullptr);
            binding->setLabel(label.c_str());
        }
        if (BVVar* type = comp->lookupField(BVStr("TYPEID"), 0))
            setCellComp(figureLine_, 3, grAddVarValue(nullptr, type, UIFont::lookup(BVStr("H3"))));
        GRGroup* figure = new GRGroup(nullptr, 0, 0);
        QVCompType::buildFigure(figure, comp, 150, 100);
        setCellComp(figureLine_, 0, figure);
    }

    // The inputs and the limits.
    addVarRow(inputLine_, 0, global("GLOBVAR.REFRIG"), 1, 1, nullptr);
    addVarRow(inputLine_ + 1, 0, global("SAFETY.SF_STANDARD"), 1, 1, nullptr);
    addVarRow(inputLine_ + 2, 0, global("SAFETY.FLAG_SF_MASS"), 1, 1, nullptr);
    setCellComp(inputLine_, 6, grAddLingText(nullptr, BVMLing::getOrCreate("SF_MIN", nullptr), nullptr));
    setCellComp(inputLine_, 7, grAddLingText(nullptr, BVMLing::getOrCreate("SF_MAX", nullptr), nullptr));
    addLimitedVarRow(inputLine_ + 1, 3, global("SAFETY.PSET"), 1);
    addLimitedVarRow(inputLine_ + 2, 3, global("SAFETY.PBACK"), 1);
    addLimitedVarRow(inputLine_ + 3, 3, global("SAFETY.SF_TEMP"), 1);
    // A message that would reach past the window's edge ("No valve: this
    // type may not protect a vessel") goes on in further lines, its label
    // and unit facing the first; the other rows keep their values on the
    // lines of the inputs beside them.
    std::vector<GRText*> texts;
    // Set again on every rebuild, because a line that held a message last time may now hold a
    // plain value.
    for (int line = methodLine_; line < figureLine_; ++line)
        for (int column = 3; column < 8; ++column) setCellVAlign(line, column, 2);
    for (const auto& [line, message] : messages) {
        if (!message) continue;
        // The cast holds because each message row was added with a text, for which addVarRow makes
        // a GRText. A row showing a variable's value or an edit field must not be put into
        // messages.
        texts.push_back(static_cast<GRText*>(message));
        for (int column = 3; column < 8; ++column) setCellVAlign(line, column, 0);
    }
    // The base version is named explicitly, here and in the callback below: a plain layout() would
    // start the rebuild again and replace the components that texts points to. This first pass has
    // to precede the fitting, which reads the right edge of the last column.
    const int changed = GRSheet::layout();
    // Passed as a function so that the edge can be read afresh after a further pass has moved it.
    const auto width = [this] { return getColumn(getNCol() - 1)->_phigh; };
    appFitToPage(this, width, texts, kNarrowestMessage, [this] { GRSheet::layout(); });
    return changed;
}
