// Each component's codes and messages stand with that component, wherever
// the program shows them: the series page's columns, the report's component
// sections, the printed report and the result file; and the line's totals
// name every component they leave out, there and in the status line. The
// line is calculated by the started program, so the codes are the engine's
// own.
#include "WorkflowSupport.h"

#include "QVCompListTable.h"
#include "QVReportCanvas.h"
#include "ReportTestSupport.h"

#include "GRCanvas.h"
#include "GRHGrid.h"
#include "GRPage.h"
#include "GRSheet.h"
#include "GRTextObject.h"

#include "comp_size.h"
#include "comp_type.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVFil.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <string>
#include <vector>

namespace {

std::string textOf(GRComp* comp)
{
    return comp && comp->getTextObject() ? comp->getTextObject()->getText() : "(none)";
}

std::string member(BVStruct* s, const char* name) { return s->getFieldValue(BVStr(name)); }

// The component of the list at the index given the type's model of that
// size and kept at it, as the user chooses it in the component panel.
void chooseSize(QVCompListTable* table, int index, double size)
{
    BVStruct* s = table->getStruct(index);
    QVCompSize* model = QVCompType::getBestOnSize(member(s, "TYPEID").c_str(), size);
    ASSERT_NE(model, nullptr);
    QVCompType::assignStruct(model->getName(), s);
    putValue((std::string(s->getName()) + ".LOCKED").c_str(), "LOCKED");
}

// The lines of the piece of text from the line that holds the start to the
// next line that holds the end (or to the text's end).
std::string between(const std::string& text, const std::string& start, const std::string& end)
{
    const std::size_t from = text.find(start);
    if (from == std::string::npos) return "(no " + start + ")";
    const std::size_t to = end.empty() ? std::string::npos : text.find(end, from + start.size());
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

} // namespace

// A gravity-flooded plant's dry suction line of 10 kW, design size DN65,
// whose stop valve and gas filter the user has set to DN40: the size
// changes behind the stop valve (at the tube), at the gas filter and
// behind it (at the liquid filter, which is not used on this line), and the
// non-return valve of DN65 runs far below its minimum load (0.9 m/s in its
// bore against about 10 m/s at its minimum load).
TEST(ComponentCodes, EveryCodeStandsWithItsComponent)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.tick();
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"))->selectByText(BVStr("TASK_SERIES"));
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"))->selectByText(BVStr("SYSTEM_GFLOOD"));
        BVAction::executeByName("ACTION_SELECT_LINE", "LINE_SUCTION_DRY");
        putValue("GLOBVAR.Q_EVAP", "10");
        putValue("GLOBVAR.T_EVAP", "-10");
        putValue("GLOBVAR.T_COND", "25");
        for (const char* type : {"TUW straight", "TUBH", "90-BEND", "TAJ straight", "NUP", "CUZ"})
            ASSERT_NE(listComponent(type), nullptr) << type;
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        BVAction::executeByName("ACTION_DESIGN_SIZE", "DN65");
        QVCompListTable* table = QVCompListTable::instance();
        chooseSize(table, 0, 40);
        chooseSize(table, 3, 40);
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        // The valve that is not used on this line has no result, and the
        // line's totals leave it out.
        ASSERT_EQ(recalcText(), "Up-to-date - Line total incomplete: NUP-65 not calculated");

        struct Expected {
            const char* kompid;
            const char* codes;
            std::vector<std::string> messages;
        };
        const std::string differs = "Size differs from the component before it";
        const std::vector<Expected> expected = {
            {"TUWS-40", "", {}},
            {"TUBH-65", "DN", {differs}},
            {"B90-65", "", {}},
            {"TAJS-40", "DN", {differs}},
            {"NUP-65", "L  DN", {"The component is not used on this line", differs}},
            {"CUZ-65", "C<", {"Velocity below recommended"}},
        };
        const int n = static_cast<int>(expected.size());
        ASSERT_EQ(table->count(), n);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(expected[i].kompid);
            EXPECT_EQ(member(table->getStruct(i), "KOMPID"), expected[i].kompid);
            EXPECT_EQ(member(table->getStruct(i), "STATUS"), expected[i].codes);
        }

        // The series page: every row has a column per component after its
        // label (the bars after the reference bar), and the symbol, name and
        // status of a component share its column.
        GRCanvas::lookup("SERIES")->layout();
        for (int row = 2; row <= 9; ++row) EXPECT_EQ(table->getRow(row)->count(), n + 1) << row;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(expected[i].kompid);
            EXPECT_EQ(table->getRow(0)->getComp(i + 1)->getStruct(), table->getStruct(i));
            EXPECT_EQ(textOf(table->getRow(1)->getComp(i + 1)), expected[i].kompid);
            EXPECT_EQ(textOf(table->getRow(8)->getComp(i + 1)), expected[i].codes);
        }

        // The report: each section's title names its component, and its red
        // lines are that component's messages.
        ASSERT_EQ(BVAction::executeByName("ACTION_REPORT", ""), 0);
        QVReportCanvas* report = QVReportCanvas::getInstance();
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(expected[i].kompid);
            GRSheet* section = report->componentSheet(i);
            EXPECT_NE(textOf(section->getCellComp(0, 0)).find(expected[i].kompid), std::string::npos);
            std::vector<std::string> messages;
            for (const std::string& row : ReportTest::rows(section))
                if (row.find('|') == std::string::npos) messages.push_back(row);
            EXPECT_EQ(messages, expected[i].messages);
        }

        // The result file: each component's block, from its identifier to
        // the next one, holds its own messages and no other's.
        const std::string zeo = readFile(rsrcGetFile("FILE_RES")->getFullPath().getCValue());
        std::vector<std::string> blocks;
        for (std::size_t at = zeo.find("Component identifier"); at != std::string::npos;) {
            const std::size_t next = zeo.find("Component identifier", at + 1);
            blocks.push_back(zeo.substr(at, next == std::string::npos ? next : next - at));
            at = next;
        }
        ASSERT_EQ(static_cast<int>(blocks.size()), n) << zeo;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(expected[i].kompid);
            const std::string& block = blocks[i];
            EXPECT_NE(block.substr(0, block.find('\n')).find(std::string(" ") + expected[i].kompid + " "),
                      std::string::npos)
                << block;
            for (const std::string& message : expected[i].messages)
                EXPECT_NE(block.find("    " + message + "\n"), std::string::npos) << block;
            EXPECT_EQ(block.find("Warnings:") != std::string::npos, !expected[i].messages.empty()) << block;
        }

        // The printed report: the same messages under the same titles.
        const std::string pdf = app.projectsDirectory() + "codes.pdf";
        app.gui.script(GuiAnswer::ok, pdf);
        BVAction::executeByName("ACTION_PRINT_QUORVEL", "");
        std::string text;
        ASSERT_EQ(runTool({"pdftotext", pdf, "-"}, text), 0) << text;
        // The recommended size as the page writes sizes: "DN25 (21.5)".
        const std::string recommended = valueOf("GLOBVAR.REC_SIZE_S");
        EXPECT_EQ(recommended.rfind("DN", 0), 0u) << recommended;
        EXPECT_NE(text.find(recommended), std::string::npos) << text;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(expected[i].kompid);
            // (pdftotext gives the two blanks after "Component:" as one.)
            const std::string title = std::to_string(i + 1) + ". Component: " + expected[i].kompid;
            const std::string next = i + 1 < n ? std::to_string(i + 2) + ". Component:" : "";
            const std::string section = between(text, title, next);
            for (const std::string& message : expected[i].messages)
                EXPECT_NE(section.find(message), std::string::npos) << section;
            if (expected[i].messages.empty()) {
                EXPECT_EQ(section.find(differs), std::string::npos) << section;
            }
        }
    });
}

// A wet suction line of a flooded plant with a tube and a half-open MUVS
// regulating valve of the design size: the valve cannot pass a
// halocarbon's wet return (choked, "P<  X") and has no result. The line's
// totals hold the tube alone, and every place that shows them says that
// the valve is left out; the lamps stay green, the results being up to
// date.
TEST(ComponentCodes, AnIncompleteTotalNamesTheComponentItLeavesOut)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.tick();
        chooseSeriesLine("LINE_SUCTION_WET");
        ASSERT_NE(listComponent("TUBH"), nullptr);
        ASSERT_NE(listComponent("MUV straight"), nullptr);
        QVCompListTable* table = QVCompListTable::instance();
        BVStruct* valve = table->getStruct(1);
        std::string note;
        for (const char* refrigerant : {"R134A", "R404A", "R290", "R22"}) {
            SCOPED_TRACE(refrigerant);
            putValue("GLOBVAR.REFRIG", refrigerant);
            BVAction::executeByName("ACTION_TOUCHSIM", "");
            app.gui.tick();
            const std::string kompid = member(valve, "KOMPID");
            EXPECT_EQ(kompid.rfind("MUVS-", 0), 0u) << kompid;
            EXPECT_EQ(member(valve, "STATUS"), "P<  X");
            EXPECT_EQ(member(table->getStruct(0), "STATUS"), "");
            note = "Line total incomplete: " + kompid + " not calculated";
            EXPECT_EQ(recalcText(), "Up-to-date - " + note);
            EXPECT_EQ(GRPage::getLampWord(), 0);
        }
        const std::string total = valueOf("GLOBVAR.DP_MAXLOAD");
        EXPECT_EQ(std::stod(total), std::stod(member(table->getStruct(0), "DP_MAXLOAD")));

        // The series page: the note in red under the totals of the
        // reference bar, the valve's drop a dash.
        GRCanvas::lookup("SERIES")->layout();
        EXPECT_EQ(textOf(table->getRow(2)->getComp(2)), "-");
        auto* reference = static_cast<GRGroup*>(table->getRow(9)->getComp(0));
        std::vector<std::string> texts;
        for (int i = 0; i < reference->count(); ++i)
            if (reference->getComp(i)->getTextObject()) texts.push_back(textOf(reference->getComp(i)));
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[3], note);

        // The report: the note under the totals of the operating data.
        ASSERT_EQ(BVAction::executeByName("ACTION_REPORT", ""), 0);
        const std::vector<std::string> operation =
            ReportTest::rows(QVReportCanvas::getInstance()->getOperationData());
        ASSERT_GE(operation.size(), 3u);
        EXPECT_EQ(operation[operation.size() - 3].find("Calculated total pressure drop"), 0u);
        EXPECT_EQ(operation.back(), note);

        // The result file: the totals after the operating data, and the row
        // that names what they leave out, by each component's identifier.
        const std::string zeo = readFile(rsrcGetFile("FILE_RES")->getFullPath().getCValue());
        const std::string totals = between(zeo, "Calculated total pressure drop", "\n\n");
        EXPECT_NE(totals.find("Calculated total temperature drop"), std::string::npos) << zeo;
        const std::size_t row = totals.find("Line total incomplete, not calculated ");
        ASSERT_NE(row, std::string::npos) << zeo;
        EXPECT_EQ(totals.substr(totals.rfind(' ') + 1), member(valve, "KOMPID")) << totals;

        // The printed report.
        const std::string pdf = app.projectsDirectory() + "incomplete.pdf";
        app.gui.script(GuiAnswer::ok, pdf);
        BVAction::executeByName("ACTION_PRINT_QUORVEL", "");
        std::string text;
        ASSERT_EQ(runTool({"pdftotext", pdf, "-"}, text), 0) << text;
        EXPECT_NE(between(text, "Calculated total temperature drop", "Tube line").find(note), std::string::npos)
            << text;

        // Fully open the valve passes the flow: the totals are whole again.
        putValue((std::string(valve->getName()) + ".OPENING").c_str(), "100");
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        EXPECT_EQ(member(valve, "STATUS"), "");
        EXPECT_EQ(recalcText(), "Up-to-date");
        ASSERT_EQ(BVAction::executeByName("ACTION_REPORT", ""), 0);
        EXPECT_EQ(readFile(rsrcGetFile("FILE_RES")->getFullPath().getCValue()).find("incomplete"),
                  std::string::npos);
    });
}
