// The report as the user sees it: pages 1 and 2 of a wet suction line of
// seven components, drawn into images from values the test sets.
#include "ReportTestSupport.h"

#include "GoldenImage.h"
#include "UIStyle.h"

#include "GRTextObject.h"

#include "BVFil.h"
#include "BVStruct.h"
#include "BVVar.h"

#include "GuiDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

class ReportGolden : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // Shown at the base font size a fresh start draws with.
        UIFont::setBaseSize(12);
        keepGlobals_ = std::make_unique<RestoreValues>(std::initializer_list<const char*>{
            "GLOBVAR.Q_EVAP",  "GLOBVAR.M_LINE",  "GLOBVAR.T_EVAP",   "GLOBVAR.P_EVAP",
            "GLOBVAR.T_COND",  "GLOBVAR.P_COND",  "GLOBVAR.DT_SHEAT", "GLOBVAR.DT_SCOOL",
            "GLOBVAR.N_CIRC",  "GLOBVAR.N_MULT",  "GLOBVAR.DP_PUMP",  "GLOBVAR.DH_CIRC",
            "GLOBVAR.T_HOTGAS", "GLOBVAR.DP_MAXLOAD", "GLOBVAR.DT_MAXLOAD", "GLOBVAR.REC_SIZE_S",
            "GLOBVAR.REC_VEL", "GLOBVAR.KEY_SYSTEM", "GLOBVAR.REFRIG"});
    }
    void TearDown() override
    {
        for (const char* path : {"GLOBVAR.DT_SHEAT", "GLOBVAR.DT_SCOOL", "GLOBVAR.T_HOTGAS"})
            BVVar::lookupGlobal(BVStr(path), 1)->setState(0);
        keepGlobals_.reset();
        UIFont::setBaseSize(10);
        ReportTest::TearDown();
    }

    // R717 on a pump-circulated flooded evaporator, 250 kW at -10 / 25 degC,
    // circulation rate 3: the wet suction line carries 3 x 250 kW / 1296.8
    // kJ/kg (the latent heat at -10 degC) = 2082 kg/h. The saturation
    // pressures are those of ammonia at -10 and 25 degC.
    void operatingData()
    {
        task("TASK_SERIES");
        BVFil::setProjectName(BVStr("coldstore3"));
        for (const auto& [path, value] : std::vector<std::pair<const char*, const char*>>{
                 {"GLOBVAR.KEY_SYSTEM", "SYSTEM_FLOOD"}, {"GLOBVAR.REFRIG", "R717"},
                 {"GLOBVAR.Q_EVAP", "250"},            {"GLOBVAR.M_LINE", "2082"},
                 {"GLOBVAR.T_EVAP", "-10"},            {"GLOBVAR.P_EVAP", "2.908"},
                 {"GLOBVAR.T_COND", "25"},             {"GLOBVAR.P_COND", "10.03"},
                 {"GLOBVAR.N_CIRC", "3"},              {"GLOBVAR.N_MULT", "1"},
                 {"GLOBVAR.DP_PUMP", "2.5"},           {"GLOBVAR.DH_CIRC", "2"},
                 {"GLOBVAR.DP_MAXLOAD", "0.0412"},     {"GLOBVAR.DT_MAXLOAD", "0.38"},
                 {"GLOBVAR.REC_SIZE_S", "DN80 (67.9)"}, {"GLOBVAR.REC_VEL", "12"},
                 {"_BRIV.INFO", "Cold store 3, evaporator E-301"}})
            setValue(path, value);
        // A wet suction line knows no superheat, subcooling or hot gas.
        for (const char* path : {"GLOBVAR.DT_SHEAT", "GLOBVAR.DT_SCOOL", "GLOBVAR.T_HOTGAS"})
            BVVar::lookupGlobal(BVStr(path), 1)->setState(2);

        struct Row {
            const char* kompid;
            const char* length;  // tubes only
            const char* dp;      // bar
            const char* dt;      // K
            const char* velocity;
            int err;
        };
        const Row rows[] = {
            {"TUWS-80", nullptr, "0.0061", "0.06", nullptr, 0},
            {"TUBH-80", "12", "0.0105", "0.10", nullptr, 0},
            {"B90-80", nullptr, "0.0023", "0.02", nullptr, 0},
            {"HPIPE-80", "8", "0.0074", "0.07", "13.6", 16384},
            {"TAJS-80", nullptr, "0.0112", "0.10", nullptr, 0},
            {"FITUP-80x100", nullptr, "0.0011", "0.01", nullptr, 0},
            {"TUBH-100", "6", "0.0026", "0.02", nullptr, 8192},
        };
        for (const Row& row : rows) {
            BVStruct* s = listed(row.kompid);
            auto put = [&](const char* member, const char* value) {
                BVVar::skipNextRangeCheck();
                s->lookupField(BVStr(member), 1)->setCValueNoAction(BVStr(value));
            };
            if (row.length) put("TUBELEN", row.length);
            put("DP_MAXLOAD", row.dp);
            put("DT_MAXLOAD", row.dt);
            if (row.velocity) put("IN_VEL_MAXLOAD", row.velocity);
            put("INFO_MAXREC", "100 %");
            put("ERR", std::to_string(row.err).c_str());
            put("ERR_REFRIG", "1");
        }
    }

    // The page drawn the way the canvas draws it, with a fixed date.
    ::testing::AssertionResult page(int n, const char* name)
    {
        report_->showPage(n);
        setValue("_BRIV.DATE", "18.12.2026");
        GRTextObjectVar::updateAll();
        GuiMemoryDC dc(600, 780);
        dc.clear();
        report_->draw(static_cast<GuiDC*>(&dc));
        return matchesGolden(dc, kGolden, name);
    }

    std::unique_ptr<RestoreValues> keepGlobals_;
};

TEST_F(ReportGolden, FirstPageOfASeriesLine)
{
    operatingData();
    EXPECT_TRUE(page(0, "report-page1"));
}

TEST_F(ReportGolden, SecondPageOfASeriesLine)
{
    operatingData();
    EXPECT_TRUE(page(1, "report-page2"));
}

} // namespace
