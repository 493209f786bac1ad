// The series page as the user sees it: R717, flooded plant with pump
// circulation, wet suction line, three components, every value set by the
// test (no calculation runs): the status strip, the operating-data sheet
// with its frames, the chain of symbols on its dotted tube line between the
// evaporator and the liquid separator, the names, the result rows and the
// load bars, and a status code in red; and the same line whose tube has no
// result, with the totals' note in red.
#include "PagesTestSupport.h"

#include "QVCompListTable.h"

#include "BVStruct.h"
#include "BVVar.h"
#include "GRCanvas.h"
#include "GoldenImage.h"
#include "UIProp.h"
#include "UIStyle.h"

#include <gtest/gtest.h>

namespace {

const std::string kGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

// Drawn at the base font size a fresh start draws with.
class SeriesPageGoldenTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        UIFont::setBaseSize(12);
    }
    void TearDown() override
    {
        UIFont::setBaseSize(10);
        SeriesTest::TearDown();
    }
};

TEST_F(SeriesPageGoldenTest, FloodedWetSuctionWithThreeComponents)
{
    // Every component calculated; then the tube without result, so that the
    // totals hold the other two and say so under their numbers in red.
    struct Case {
        const char* golden;
        const char* tubeErr;
        const char* tubeDrop;
        const char* dp;
        const char* dt;
        const char* leftOut;
    };
    const Case cases[] = {
        {"series_page", "0", "0.038", "0.052", "0.41", ""},
        {"series_page_incomplete", "135169", "0", "0.014", "0.11", "TUBH-10"},
    };
    putGlobal("GLOBVAR.Q_EVAP", "250");
    putGlobal("GLOBVAR.M_EVAP", "3100");
    putGlobal("GLOBVAR.N_CIRC", "4");
    putGlobal("GLOBVAR.T_EVAP", "-30");
    putGlobal("GLOBVAR.P_EVAP", "1.195");
    putGlobal("GLOBVAR.REC_SIZE", "96.3");
    putGlobal("GLOBVAR.REC_SIZE_S", "DN100");
    putGlobal("GLOBVAR.DESIGN_SIZE_S", "DN100");
    putGlobal("GLOBVAR.DESIGN_VEL", "11.2");

    const char* types[] = {"TUW straight", "TUBH", "CUZ"};
    const char* drops[] = {"0.009", "0.038", "0.005"};
    const char* temps[] = {"0.07", "0.30", "0.04"};
    for (int i = 0; i < 3; ++i) {
        BVStruct* s = addComponent(types[i]);
        ASSERT_NE(s, nullptr);
        put(s, "ERR", "0");
        put(s, "ERR_REFRIG", "0");
        put(s, "DP_MAXLOAD", drops[i]);
        put(s, "DT_MAXLOAD", temps[i]);
        put(s, "IN_VEL_MAXLOAD", "11.2");
        put(s, "IN_VEL_MINLOAD", "2.8");
    }
    // The check valve runs below its recommended velocity.
    put(table_->getStruct(2), "ERR", "8192");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        putGlobal("GLOBVAR.DP_MAXLOAD", c.dp);
        putGlobal("GLOBVAR.DT_MAXLOAD", c.dt);
        putGlobal("GLOBVAR.TOTAL_NOCALC", c.leftOut);
        put(table_->getStruct(1), "ERR", c.tubeErr);
        put(table_->getStruct(1), "DP_MAXLOAD", c.tubeDrop);
        table_->refresh(0);
        dc_->clear();
        UIProp::getNormal()->apply(dc_.get(), 0, 0);
        table_->draw(dc_.get());
        EXPECT_TRUE(matchesGolden(*dc_, kGolden, c.golden));
    }
}

}  // namespace
