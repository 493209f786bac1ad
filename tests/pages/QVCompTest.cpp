// The component panel: the rows of the shown component (inputs, limits that
// apply or "----", LOCKED), the errors and warnings of its words, the models
// of the design size marked for the choice list, Cancel putting everything
// back without a change of the user's, Ok and Cancel back to the series, and
// the panel as the user sees it.
#include "WorkflowSupport.h"

#include "AppDriver.h"
#include "QVComp.h"

#include "GRPage.h"
#include "GRTable.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "GoldenImage.h"
#include "MainApp.h"

#include "BVAction.h"
#include "BVMLing.h"
#include "BVStruct.h"
#include "BVVar.h"

#include <algorithm>
#include <memory>

namespace {

using Texts = std::vector<std::string>;

// The texts of a table's components, in order.
Texts textsOf(GRGroup* table)
{
    Texts texts;
    for (int i = 0; i < table->count(); ++i) {
        GRTextObject* text = table->getComp(i)->getTextObject();
        texts.push_back(text ? text->getText() : "(no text)");
    }
    return texts;
}

// The labels of the rows of a 3-column table (every third text).
Texts rowLabels(GRTable* table)
{
    Texts labels;
    const Texts texts = textsOf(table);
    for (std::size_t i = 0; i < texts.size(); i += 3) labels.push_back(texts[i]);
    return labels;
}

void set(BVStruct* s, const char* member, const char* value)
{
    BVVar::skipNextRangeCheck();
    s->lookupField(BVStr(member), 1)->setCValue(BVStr(value));
}

// The started program on a wet suction line with one component of the
// type, calculated once.
BVStruct* startWith(StartedApp& app, const char* type)
{
    EXPECT_EQ(app.start(), 0);
    chooseSeriesLine("LINE_SUCTION_WET");
    BVStruct* listed = listComponent(type);
    BVAction::executeByName("ACTION_TOUCHSIM", "");
    app.gui.tick();
    return listed;
}

} // namespace

TEST(ComponentPanel, ErrorRowsFromTheErrorAndRefrigerantWords)
{
    const struct {
        int err;
        int errRefrig;
        Texts rows;
    } cases[] = {
        // The refrigerant word's low four bits never count as bits.
        {0x8, 0x13, {"ERR_T_LOW", "ERR_REFRIG3"}},
        {0, 0x3, {}},
        {0x1 | 0x4000, 0, {"ERR_M_CHOKE", "WARN_VEL_HIGH"}},
        {0x8000 | 0x10 | 0x200, 0, {"ERR_T_LOW", "ERR_T_HIGH", "WARN_DIFF_SIZE"}},
        {0x8, 0, {"ERR_REFRIG0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(QVComp::errorTexts(c.err, c.errRefrig), c.rows) << c.err;
}

TEST(ComponentPanel, RowsOfTheShownComponent)
{
    runIsolated([] {
        StartedApp app;
        BVStruct* valve = startWith(app, "TUW straight");
        ASSERT_NE(valve, nullptr);
        QVComp* panel = QVComp::instance();
        ASSERT_NE(panel, nullptr);
        panel->updateModel(valve);
        EXPECT_EQ(panel->getShownStruct(), valve);
        EXPECT_EQ(panel->getModelVar(), valve->lookupField(BVStr("KOMPID")));

        // The inputs: the model and what the catalogue gives the valve.
        const Texts fields = rowLabels(panel->getFieldsTable());
        ASSERT_FALSE(fields.empty());
        const char* modelLabel = valve->lookupField(BVStr("KOMPID"))->getDescrText();
        EXPECT_EQ(fields[0], modelLabel);
        // The ten limits in their order; a limit the valve has no value for
        // shows "----".
        const Texts limits = textsOf(panel->getLimitsTable());
        ASSERT_EQ(limits.size(), 30u);
        const char* const names[] = {"MINT", "MAXT", "MINP",  "MAXP",  "MINDP",
                                     "MAXDP", "DN",  "INCH", "KVMAX", "LOCKED"};
        for (int i = 0; i < 10; ++i) {
            BVVar* limit = valve->lookupField(BVStr(names[i]));
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(limits[3 * i], limit->getDescrText());
            if (limit->getFlags() == 0) {
                EXPECT_EQ(limits[3 * i + 1], "----");
                EXPECT_EQ(limits[3 * i + 2], "----");
            } else {
                EXPECT_NE(limits[3 * i + 1], "----");
            }
        }
        // The shipped valve sheet gives a TUW no minimum pressure drop.
        EXPECT_EQ(limits[3 * 4 + 1], "----");
        EXPECT_EQ(limits[3 * 6 + 1], valve->getFieldValue(BVStr("DN")));

        // LOCKED always applies, and the user can change it.
        EXPECT_NE(limits[3 * 9 + 1], "----");
        EXPECT_EQ(valve->lookupField(BVStr("LOCKED"))->getRoleName(), std::string("s_p"));

        // The figure and the errors of the component.
        EXPECT_EQ(panel->getFigureTable()->count(), 1);
        set(valve, "ERR", "8");
        set(valve, "ERR_REFRIG", "19");
        panel->updateModel(nullptr);
        EXPECT_EQ(textsOf(panel->getErrorsTable()),
                  (Texts{" ", BVMLing::text("ERR_T_LOW", ""), " ", BVMLing::text("ERR_REFRIG3", "")}));
        EXPECT_EQ(panel->getRefrigerantsTable()->count(), 0);
    });
}

TEST(ComponentPanel, ModelsOfTheDesignSizeAreMarkedForTheChoiceList)
{
    runIsolated([] {
        StartedApp app;
        BVStruct* valve = startWith(app, "TUW straight");
        putValue("GLOBVAR.DESIGN_SIZE_S", "DN50");
        QVComp::instance()->updateModel(valve);
        BVVar* model = valve->lookupField(BVStr("KOMPID"));
        auto* colours = static_cast<BVList<BVStr>*>(model->getAuxList());
        ASSERT_NE(colours, nullptr);
        ASSERT_EQ(colours->count(), 1);
        EXPECT_EQ(std::string((*colours)[0].getCValue()), "TUWS-50:DIMGREEN");

        // A design size no model has: none marked, the same list kept.
        putValue("GLOBVAR.DESIGN_SIZE_S", "DN7");
        QVComp::instance()->updateModel(nullptr);
        EXPECT_EQ(model->getAuxList(), colours);
        EXPECT_EQ(colours->count(), 0);
    });
}

TEST(ComponentPanel, CancelPutsTheComponentBackOkKeepsIt)
{
    runIsolated([] {
        StartedApp app;
        BVStruct* valve = startWith(app, "TUW straight");
        GRPage::showPage("PAGE_SERIES", 0);
        const std::string path = valve->getName();
        const std::string model = valve->getFieldValue(BVStr("KOMPID"));
        const std::string other = model == "TUWS-15" ? "TUWS-20" : "TUWS-15";
        ASSERT_EQ(std::string(valve->getFieldValue(BVStr("LOCKED"))), "UNLOCKED");

        // Opening the panel refreshes the component from the catalogue: no
        // change of the user's.
        theMainApp().setModified(0);
        BVAction::executeByName("ACTION_EDIT_MODEL", path.c_str());
        EXPECT_EQ(theMainApp().isModified(), 0);
        EXPECT_EQ(std::string(GRPage::getCurrent()->getName()), "PAGE_COMPONENT");
        EXPECT_EQ(QVComp::instance()->getShownStruct(), valve);
        // The user picks another model: the component is locked to it.
        set(valve, "LOCKED", "LOCKED");
        set(valve, "KOMPID", other.c_str());
        BVAction::executeByName("ACTION_TOUCHSIM", "");
        app.gui.tick();
        const int dirty = appDirtyFlag();

        theMainApp().setModified(0);
        QVComp::instance()->cancelEdit();
        EXPECT_EQ(std::string(valve->getFieldValue(BVStr("KOMPID"))), model);
        EXPECT_EQ(std::string(valve->getFieldValue(BVStr("LOCKED"))), "UNLOCKED");
        EXPECT_EQ(theMainApp().isModified(), 0);
        EXPECT_EQ(appDirtyFlag(), dirty);

        BVAction::executeByName("ACTION_CANCEL_MODEL", "");
        EXPECT_EQ(std::string(GRPage::getCurrent()->getName()), "PAGE_SERIES");

        BVAction::executeByName("ACTION_EDIT_MODEL", path.c_str());
        set(valve, "KOMPID", other.c_str());
        BVAction::executeByName("ACTION_ACCEPT_MODEL", "");
        EXPECT_EQ(std::string(GRPage::getCurrent()->getName()), "PAGE_SERIES");
        EXPECT_EQ(std::string(valve->getFieldValue(BVStr("KOMPID"))), other);
        // "Update" refreshes the panel for the component it shows.
        const int layouts = QVComp::instance()->getFieldsTable()->getLayoutCount();
        BVAction::executeByName("ACTION_UPDATE_MODEL", "");
        EXPECT_GT(QVComp::instance()->getFieldsTable()->getLayoutCount(), layouts);
        EXPECT_EQ(QVComp::instance()->getShownStruct(), valve);
    });
}

TEST(ComponentPanel, AsTheUserSeesIt)
{
    runIsolated([] {
        StartedApp app;
        BVStruct* valve = startWith(app, "TUW straight");
        set(valve, "ERR", "8");
        set(valve, "ERR_REFRIG", "19");
        BVAction::executeByName("ACTION_EDIT_MODEL", valve->getName());
        std::unique_ptr<GuiMemoryDC> dc(drawCanvas("COMPONENT"));
        ASSERT_NE(dc, nullptr);
        EXPECT_TRUE(matchesGolden(*dc, kPagesGolden, "component_panel"));
    });
}
