// The report's project, system and operation data and the tube line of the
// series task, rebuilt at every layout.
#include "QVReportCanvas.h"

#include "MainApp.h"

#include "GRNamed.h"
#include "GRRectangle.h"
#include "GRSheet.h"
#include "GRTable.h"
#include "GRText.h"
#include "UIProp.h"
#include "UIStyle.h"

#include "calc_app.h"
#include "comp_type.h"
#include "line_total.h"
#include "report_file.h"

#include "BVFil.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

// Components per row of the tube line.
constexpr int TUBE_LINE_CHUNK = 6;
// Identifiers longer than this are cut.
constexpr std::size_t IDENTIFIER_WIDTH = 12;

std::string valueOf(const char* path)
{
    BVVar* var = BVVar::lookupGlobal(BVStr(path), 0);
    return var ? var->getCValue() : "";
}

// Stores the text through the variable's own setter, so that only a changed
// value marks the project modified.
void setMember(const char* path, const std::string& text)
{
    if (BVVar* var = BVVar::lookupGlobal(BVStr(path), 0)) var->setCValue(BVStr(text.c_str()));
}

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

// The project record: date, project name, information, file name. The
// report keeps it up to date whenever it is shown; that is no change of the
// user's, so the unsaved-changes mark stays as it was.
void refreshProjectRecord()
{
    const int modified = theMainApp().isModified();
    setMember("_BRIV.DATE", today());
    const std::string project = BVFil::getProjectName().getCValue();
    setMember("_BRIV.PROJECT", project);
    BVVar* prjInfo = BVVar::lookupGlobal(BVStr("_BRIV.PRJ_INFO"), 0);
    if (prjInfo && (valueOf("_BRIV.PROJECT").empty() || std::string(prjInfo->getCValue()).empty()))
        prjInfo->setCValue(BVStr(project.c_str()));
    const BVFil* input = rsrcGetFile("FILE_INP");
    setMember("_BRIV.FILE", project + input->getExtension().getCValue());
    theMainApp().setModified(modified);
}

std::string identifier(BVStruct* s)
{
    BVVar* var = s->lookupField(BVStr("KOMPID"), 0);
    std::string text = var ? var->getCValue() : "";
    if (text.empty()) text = "???";
    if (text.size() > IDENTIFIER_WIDTH) text = text.substr(0, IDENTIFIER_WIDTH - 3) + "...";
    return text;
}

// The symbol of the structure's type, a third larger, in the active
// component colours; the symbol "GENERIC" for a type without one of its own,
// and an empty cell when there is neither.
void addSymbol(GRTable* table, BVStruct* s)
{
    BVVar* typeId = s->lookupField(BVStr("TYPEID"), 1);
    const char* name = QVCompType::getSymbolName(typeId ? typeId->getCValue() : "");
    if (!GRNamed::lookup(BVStr(name), 0)) name = "GENERIC";
    if (!GRNamed::lookup(BVStr(name), 0)) {
        grAddSpacer(table, 1);
        return;
    }
    auto* group = new GRGroup(table, 0, 0);
    GRNamed::copyInto(group, BVStr(name));
    group->scale(4, 3);
    group->normalise();
    group->replaceStyle(UIProp::lookup(BVStr("COMPONENT_NORMAL")),
                        UIProp::lookup(BVStr("COMPONENT_ACTIVE")));
    group->layout();
}

} // namespace

void QVReportCanvas::buildTubeLine()
{
    delete tubeLine_;
    tubeLine_ = new GRSheet(nullptr, 2, 1);
    tubeLine_->setAllCellBoxes(0);
    tubeLine_->setCellBox(0, 0, 1);
    tubeLine_->setCellBox(1, 0, 1);
    tubeLine_->setAllLineMargins(0, 0);
    tubeLine_->setAllColumnMargins(0, 0);
    tubeLine_->setColumnInset(columnInset_);
    tubeLine_->setLineInset(0);
    tubeLine_->setLineInsetAt(0, 2);
    tubeLine_->setColumnMinSize(0, 500, -9999);
    BVMLing::getOrCreateNamed("REP_TUBELINE");
    setSheetTitle(tubeLine_, BVMLing::textOrId("REP_TUBELINE"));

    auto* table = new GRTable(nullptr, 0, 0, TUBE_LINE_CHUNK);
    table->setMargin(6);
    table->setVAlign(1);
    const int n = structs_.count();
    // An empty line still gives one (empty) chunk.
    const int chunks = n > 0 ? (n + TUBE_LINE_CHUNK - 1) / TUBE_LINE_CHUNK : 1;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const int first = chunk * TUBE_LINE_CHUNK;
        for (int i = first; i < first + TUBE_LINE_CHUNK; ++i) {
            if (i < n)
                addSymbol(table, structs_.getAt(i));
            else
                grAddSpacer(table, 1);
        }
        for (int i = first; i < first + TUBE_LINE_CHUNK; ++i) {
            if (i < n)
                grAddText(table, identifier(structs_.getAt(i)).c_str(), UIFont::lookup(BVStr("10")));
            else
                grAddSpacer(table, 1);
        }
    }
    table->layout();
    tubeLine_->setCellComp(1, 0, table);
}

void QVReportCanvas::buildData()
{
    delete projectData_;
    delete systemData_;
    delete operationData_;
    projectData_ = setSheetTitle(makeDataSheet(nullptr, 5, 2), appReportTitle("REP_PROJECT_DATA"));
    systemData_ = setSheetTitle(makeDataSheet(nullptr, 7, 3), appReportTitle("REP_SYSTEM_DATA"));
    operationData_ =
        setSheetTitle(makeDataSheet(nullptr, 20, 3), appReportTitle("REP_OPERATION_DATA_1"));

    const std::string task = valueOf("GLOBVAR.KEY_TASK");
    const bool series = task == "TASK_SERIES";
    const bool single = task == "TASK_SINGLE";
    const bool safety = task == "TASK_SAFETY";
    structs_.clear();
    if (series || single || safety) {
        if (BVList<BVStruct*>* arr = getStructArr())
            for (int i = 0; i < arr->count(); ++i) structs_.append(arr->getAt(i));
    }
    if (series) buildTubeLine();

    refreshProjectRecord();

    int row = 1;
    projectData_->clearBlock(1, 0, 4, 1);
    addVarRow(projectData_, row, 0, "_BRIV.DATE", nullptr, 0);
    addVarRow(projectData_, row, 0, "_BRIV.FILE", nullptr, 0);
    addVarRow(projectData_, row, 0, "_BRIV.PRJ_INFO", nullptr, 1);
    addVarRow(projectData_, row, 0, "_BRIV.INFO", nullptr, 1);

    if (series || single) {
        static const char* const systemRows[] = {
            "GLOBVAR.REFRIG",   "GLOBVAR.KEY_TASK",   "GLOBVAR.KEY_SYSTEM",
            "GLOBVAR.KEY_LINE", "GLOBVAR.REC_SIZE_S", "GLOBVAR.REC_VEL"};
        row = 1;
        for (const char* path : systemRows) addVarRow(systemData_, row, 1, path, nullptr, 0);

        static const char* const operationRows[] = {
            "GLOBVAR.Q_EVAP",  "GLOBVAR.M_LINE",  "GLOBVAR.T_EVAP",   "GLOBVAR.P_EVAP",
            "GLOBVAR.T_COND",  "GLOBVAR.P_COND",  "GLOBVAR.DT_SHEAT", "GLOBVAR.DT_SCOOL",
            "GLOBVAR.N_CIRC",  "GLOBVAR.N_MULT",  "GLOBVAR.DP_PUMP",  "GLOBVAR.DH_CIRC",
            "GLOBVAR.T_HOTGAS"};
        operationData_->clearBlock(1, 0, 19, 2);
        row = 1;
        for (const char* path : operationRows) addVarRow(operationData_, row, 1, path, nullptr, 0);
        if (series) {
            addVarRow(operationData_, row, 1, "GLOBVAR.DP_MAXLOAD", nullptr, 0);
            addVarRow(operationData_, row, 1, "GLOBVAR.DT_MAXLOAD", nullptr, 0);
            // Totals without every component say so beneath them, in red.
            const std::string note = line_total_note();
            if (!note.empty() && operationData_->checkLin(row)) {
                operationData_->setCellComp(row, 0, grAddText(nullptr, note.c_str(), nullptr));
                operationData_->setCellSpan(row, 0, 3);
                operationData_->setCellStyle(row, 0, UIProp::lookup(BVStr("RED_TEXT")));
                ++row;
            }
        }
        for (int i = 0; i < structs_.count(); ++i) {
            componentSheet(i);
            reportComponent(i, structs_.getAt(i));
        }
    } else if (safety) {
        row = 1;
        addVarRow(systemData_, row, 1, "GLOBVAR.REFRIG", nullptr, 0);
        addVarRow(systemData_, row, 1, "GLOBVAR.KEY_TASK", nullptr, 0);
        addVarRow(systemData_, row, 1, "SAFETY.SF_STANDARD", nullptr, 0);

        operationData_->clearBlock(1, 0, 19, 2);
        row = 1;
        addVarRow(operationData_, row, 1, "SAFETY.FLAG_SF_MASS", nullptr, 0);
        for (const char* member : safety_basis_members(valueOf("SAFETY.FLAG_SF_MASS"))) {
            const std::string path = std::string("SAFETY.") + member;
            addVarRow(operationData_, row, 1, path.c_str(), nullptr, 0);
        }
        for (const char* path :
             {"SAFETY.DIM_MASS", "SAFETY.PSET", "SAFETY.PMAX", "SAFETY.PBACK", "SAFETY.SF_TEMP"})
            addVarRow(operationData_, row, 1, path, nullptr, 0);

        // One section: the valve the user chose, else the first size of the
        // type with its name only. A choice past the end of the array counts
        // as none.
        const int select = BVVar::lookupValueInt(BVStr("SAFETY.SELECT"));
        std::vector<BVStruct*> sizes;
        for (int i = 0; i < structs_.count(); ++i) sizes.push_back(structs_.getAt(i));
        structs_.clear();
        const int count = static_cast<int>(sizes.size());
        if (select >= 0 && select < count) {
            structs_.append(sizes[static_cast<std::size_t>(select)]);
            reportSafetyValve(0, sizes[static_cast<std::size_t>(select)], 1);
        } else if (count > 0) {
            structs_.append(sizes[0]);
            reportSafetyValve(0, sizes[0], 0);
        }
    }
}
