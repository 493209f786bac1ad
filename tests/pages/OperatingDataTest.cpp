// Operating data as the user meets them in the running program: data that
// give no valid result (evaporating at or above condensing, no flow) are
// told in red in the status line while the lamps show the calculation done,
// re-size nothing, and the moment they make sense again everything is
// calculated as before; in every task. A project naming a refrigerant that
// is not offered has it refused on opening.
#include "WholeProject.h"
#include "WorkflowSupport.h"

#include "GRPage.h"
#include "GRTextObject.h"
#include "MainApp.h"
#include "QVCompListTable.h"
#include "QVLineSheet.h"

#include "list_store.h"

#include "BVAction.h"
#include "BVEnum.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <string>
#include <vector>

namespace {

const char* const kEvapCond = "No valid result: evaporating at or above condensing";
const char* const kNoFlow = "No valid result: no flow";

bool recalcInRed() { return shellMainWindow()->isAlert(STATUS_RECALC_ID); }

void calculate(StartedApp& app)
{
    BVAction::executeByName("ACTION_TOUCHSIM", "");
    app.gui.tick();
}

// Each structure of the current list: its component and two of its results.
std::string listed()
{
    std::string text;
    QVStructArr* list = QVListStore::getStructArr();
    for (int i = 0; list && i < list->count(); ++i) {
        BVStruct* s = (*list)[i];
        for (const char* name : {"KOMPID", "DP_MAXLOAD", "IN_VEL_MAXLOAD"})
            text += std::string(s->getFieldValue(BVStr(name))) + " ";
        text += "\n";
    }
    return text;
}

// The operating-data sheet within the group, or null.
QVLineSheet* lineSheetIn(GRGroup* group)
{
    for (int i = 0; group && i < group->count(); ++i) {
        GRComp* comp = group->getComp(i);
        if (auto* sheet = dynamic_cast<QVLineSheet*>(comp)) return sheet;
        if (QVLineSheet* sheet = lineSheetIn(dynamic_cast<GRGroup*>(comp))) return sheet;
    }
    return nullptr;
}

// What the series page shows in brackets beside the design size.
std::string recommendedInBrackets()
{
    QVLineSheet* sheet = lineSheetIn(QVCompListTable::instance());
    GRComp* bracket = sheet ? sheet->getCellComp(4, 2) : nullptr;
    return bracket && bracket->getTextObject() ? bracket->getTextObject()->getText() : "";
}

std::vector<std::string> dialogs(const StartedApp& app)
{
    std::vector<std::string> lines;
    for (const GuiModalLogEntry& entry : app.gui.modalLog()) lines.push_back(GuiHeadless::describe(entry.request));
    return lines;
}

} // namespace

// A dry suction line whose design size the user chose: evaporating above or
// at the condensing temperature, or no capacity, keep the design size and
// every component, show no recommended size and say why in red, at every
// tick; put back, the line calculates as before, design size and all.
TEST(OperatingData, DataWithoutAValidResultSayWhyAndResizeNothingInTheSeries)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.tick();
        chooseSeriesLine("LINE_SUCTION_DRY");
        ASSERT_NE(listComponent("TUW straight"), nullptr);
        ASSERT_NE(listComponent("90-BEND"), nullptr);
        GRPage::showPage("PAGE_SERIES", 0);
        calculate(app);
        BVVar::lookupGlobal(BVStr("GLOBVAR.DESIGN_SIZE_S"), 1)->setCValue(BVStr("DN32"));
        calculate(app);
        ASSERT_EQ(recalcText(), "Up-to-date");
        ASSERT_FALSE(recalcInRed());
        const std::string valid = listed();
        ASSERT_NE(valid.find("TUWS-32"), std::string::npos) << valid;
        const std::string recommended = valueOf("GLOBVAR.REC_SIZE_S");
        const std::string bracketed = recommendedInBrackets();
        ASSERT_EQ(bracketed.front(), '(') << bracketed;
        ASSERT_NE(bracketed, "(-)");

        const struct {
            const char* what;
            const char* path;
            const char* value;
            const char* told;
        } cases[] = {
            // 95 F over 77 F: 13.5 bar evaporating over 10.0 condensing.
            {"evaporating above condensing", "GLOBVAR.T_EVAP", "35", kEvapCond},
            {"evaporating at condensing", "GLOBVAR.T_EVAP", "25", kEvapCond},
            {"no capacity", "GLOBVAR.Q_EVAP", "0", kNoFlow},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const std::string before = valueOf(c.path);
            putValue(c.path, c.value);
            calculate(app);
            EXPECT_EQ(recalcText(), c.told);
            EXPECT_TRUE(recalcInRed());
            EXPECT_EQ(GRPage::getLampWord(), 0);
            EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN32");
            EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE"), "32");
            EXPECT_EQ(valueOf("GLOBVAR.REC_SIZE_S"), "-");
            EXPECT_EQ(recommendedInBrackets(), "(-)");
            const std::string shown = listed();
            EXPECT_NE(shown.find("TUWS-32"), std::string::npos) << shown;
            EXPECT_NE(shown.find("B90-32"), std::string::npos) << shown;
            // An idle tick keeps telling it.
            app.gui.tick();
            EXPECT_EQ(recalcText(), c.told);

            putValue(c.path, before.c_str());
            calculate(app);
            EXPECT_EQ(recalcText(), "Up-to-date");
            EXPECT_FALSE(recalcInRed());
            EXPECT_EQ(listed(), valid);
            EXPECT_EQ(valueOf("GLOBVAR.DESIGN_SIZE_S"), "DN32");
            EXPECT_EQ(valueOf("GLOBVAR.REC_SIZE_S"), recommended);
            EXPECT_EQ(recommendedInBrackets(), bracketed);
        }
    });
}

// The single task proposes no size for no capacity, and its three again
// once there is one. The safety valve does not use the line's data, so no
// capacity there is no news; no designed mass flow is, and chooses no valve.
TEST(OperatingData, NoFlowInTheSingleAndTheSafetyTask)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.tick();
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_TASK"))->selectByText(BVStr("TASK_SINGLE"));
        BVEnum::lookupGlobal(BVStr("GLOBVAR.KEY_SYSTEM"))->selectByText(BVStr("SYSTEM_FLOOD"));
        BVAction::executeByName("ACTION_SELECT_LINE", "LINE_SUCTION_DRY");
        GRPage::showPage("PAGE_SINGLE", 0);
        BVAction::executeByName("ACTION_SET_SNGLTY", "TUW straight");
        app.gui.tick();
        const std::string proposed = listed();
        ASSERT_EQ(QVListStore::getStructArr()->count(), 3);

        putValue("GLOBVAR.Q_EVAP", "0");
        calculate(app);
        EXPECT_EQ(recalcText(), kNoFlow);
        EXPECT_TRUE(recalcInRed());
        EXPECT_EQ(QVListStore::getStructArr()->count(), 0);
        EXPECT_EQ(valueOf("GLOBVAR.REC_SIZE_S"), "-");
        putValue("GLOBVAR.Q_EVAP", "10");
        calculate(app);
        EXPECT_EQ(recalcText(), "Up-to-date");
        EXPECT_EQ(listed(), proposed);

        putValue("GLOBVAR.Q_EVAP", "0");
        BVAction::executeByName("ACTION_SELECT_TASK", "TASK_SAFETY");
        BVAction::executeByName("ACTION_SET_SNGLTY", "QAT");
        app.gui.tick();
        EXPECT_EQ(recalcText(), "Up-to-date");
        EXPECT_FALSE(recalcInRed());
        const std::string chosen = valueOf("SAFETY.SELECT");
        ASSERT_GE(std::stoi(chosen), 0);

        putValue("SAFETY.SF_MASS", "0");
        calculate(app);
        EXPECT_EQ(recalcText(), kNoFlow);
        EXPECT_TRUE(recalcInRed());
        EXPECT_EQ(valueOf("SAFETY.SELECT"), "-1");
        putValue("SAFETY.SF_MASS", "200");
        calculate(app);
        EXPECT_EQ(recalcText(), "Up-to-date");
        EXPECT_EQ(valueOf("SAFETY.SELECT"), chosen);
    });
}

// A project naming R123A, which has no property data and is not offered:
// the value is refused in one notice on opening, the refrigerant stays one
// that is offered, and the line calculates without a word more.
TEST(OperatingData, AProjectNamingARefrigerantNotOfferedHasItRefusedOnce)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        app.gui.tick();
        // The refrigerant's line in a whole project: only a whole file is opened.
        const std::string path = app.projectsDirectory() + "refrigerant-not-offered.zel";
        writeFile(path, wholeProjectText(readFile(std::string(VELOMAR_TEST_DATA_DIR) +
                                                  "/project/refrigerant-not-offered.zel")));
        app.gui.script(GuiAnswer::ok, path);
        app.gui.script(GuiAnswer::ok);
        ASSERT_EQ(BVAction::executeByName("ACTION_OPEN", ""), 1);
        for (int i = 0; i < 3; ++i) calculate(app);
        const std::vector<std::string> shown = dialogs(app);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_NE(shown[1].find("GLOBVAR.REFRIG \"R123A\""), std::string::npos) << shown[1];
        EXPECT_EQ(valueOf("GLOBVAR.REFRIG"), "R717");
        EXPECT_EQ(valueOf("GLOBVAR.KEY_LINE"), "LINE_SUCTION_DRY");
        EXPECT_EQ(recalcText(), "Up-to-date");
    });
}
