/*
 * Prepares the page tests in layers: process-wide styles and layouts are set up once, while file
 * types, variable states and the series table are set up for each test. PagesTest builds on
 * CompDbTest, and SeriesTest adds a catalogue, a component store, a drawing context and the table
 * on top. Each TearDown undoes its own layer before calling the one below, so saved values go back
 * while the base fixture still stands.
 */
#include "PagesTestSupport.h"

#include "BVAction.h"
#include "BVFil.h"
#include "GRBinding.h"
#include "GRComp.h"
#include "GRGroup.h"
#include "GRLayoutReader.h"
#include "GRServices.h"
#include "UIProp.h"
#include "GRCanvas.h"
#include "GRNamed.h"
#include "GuiDC.h"
#include "QVCompListTable.h"
#include "app_test_support.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "comp_type.h"
#include "list_store.h"

#include <gtest/gtest.h>

namespace {

std::string& layoutOutput()
{
    static std::string out;
    return out;
}

// The flag is set before the work, so later calls return at once and the default style is pushed a
// single time per process.
void ensureStylesAndHooks()
{
    static bool done = false;
    if (done) return;
    done = true;
    uiCreateDefaultStyles();
    GRComp::pushDefaultStyle();
    grInstallServices();
    shellInstallBindingHooks();
    // The shell's help action, which every binding names for its popup.
    if (!BVAction::lookup("ACTION_HOTHELP"))
        new BVAction("ACTION_HOTHELP", "Help on hot item", [](const char*) { return 0; });
}

}  // namespace

void readShippedLayouts()
{
    static bool read = false;
    if (read) return;
    read = true;
    ensureStylesAndHooks();
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    GRGroup scratch(nullptr, 0, 0);
    // gtest allows one stdout capture at a time, so the first call must not come from inside
    // another capture.
    testing::internal::CaptureStdout();
    for (const char* name : {"pencase", "toolbox", "comp"}) grParseIntoGRGroup(&scratch, name, nullptr);
    layoutOutput() = testing::internal::GetCapturedStdout();
}

const std::string& shippedLayoutOutput()
{
    return layoutOutput();
}

RestoreUsage::RestoreUsage()
{
    for (const char* name :
         {"FLAG_MQ", "Q_EVAP", "N_MULT", "N_CIRC", "M_COMPR", "M_EVAP", "FLAG_TP_EVAP", "T_EVAP",
          "P_EVAP", "DT_SHEAT", "FLAG_TP_COND", "T_COND", "P_COND", "DT_SCOOL", "T_HOTGAS",
          "DP_PUMP", "DH_CIRC"}) {
        // Variables that do not exist are skipped; for the others state and shown flag are kept,
        // not the value.
        const std::string path = std::string("GLOBVAR.") + name;
        if (BVVar* var = BVVar::lookupGlobal(BVStr(path.c_str()), 0))
            saved_.push_back({path, var->getState(), var->isShown()});
    }
}

RestoreUsage::~RestoreUsage()
{
    for (const Saved& s : saved_) {
        // Looked up again by path instead of through a kept pointer, so a variable that has gone
        // since is passed over.
        BVVar* var = BVVar::lookupGlobal(BVStr(s.path.c_str()), 0);
        if (!var) continue;
        var->setState(s.state);
        var->setShown(s.shown);
    }
}

void PagesTest::SetUp()
{
    CompDbTest::SetUp();
    usage_ = std::make_unique<RestoreUsage>();
    ensureStylesAndHooks();
    flg_ = std::make_unique<BVFil>("FILE_FLG", 1, "layout", ".flg", "File with BRIV graphics");
    // Repeated for every test, because readShippedLayouts returns early after its first call.
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    readShippedLayouts();
}

void PagesTest::TearDown()
{
    usage_.reset();
    flg_.reset();
    CompDbTest::TearDown();
}

void SeriesTest::SetUp()
{
    PagesTest::SetUp();
    // A failure here leaves SetUp early, yet gtest still runs TearDown, which copes with the
    // members still being null.
    ASSERT_NE(loadFrom(VELOMAR_DATA_DIR), nullptr);
    loadShippedLanguage();
    // Saved before the selections below change them.
    values_ = std::make_unique<RestoreValues>(std::initializer_list<const char*>{
        "GLOBVAR.KEY_SYSTEM", "GLOBVAR.REFRIG", "COMPLIST", "GLOBVAR.REC_SIZE",
        "GLOBVAR.DP_MAXLOAD", "GLOBVAR.DT_MAXLOAD", "GLOBVAR.TOTAL_NOCALC", "GLOBVAR.Q_EVAP",
        "GLOBVAR.FLAG_MQ"});
    store_ = std::make_unique<StoreScope>();
    StoreScope::select("TASK_SERIES", "LINE_SUCTION_WET");
    select("SYSTEM_FLOOD", "LINE_SUCTION_WET", "R717");
    dc_ = std::make_unique<GuiMemoryDC>(1000, 700);
    grSetPageBufferDC(dc_.get());
    canvas_ = GRCanvas::getOrCreate("SERIES");
    table_ = new QVCompListTable(canvas_, 0, 0);
}

void SeriesTest::TearDown()
{
    delete table_;
    table_ = nullptr;
    // Cleared before the context is destroyed, so the page buffer never points at a dead one.
    grSetPageBufferDC(nullptr);
    dc_.reset();
    store_.reset();
    values_.reset();
    PagesTest::TearDown();
}

BVStruct* SeriesTest::addComponent(const char* typeName)
{
    QVCompType* type = QVCompType::find(typeName);
    EXPECT_NE(type, nullptr) << typeName;
    // A type without an icon also gives null, but without a test failure.
    if (!type || !type->getIcon()) return nullptr;
    return store_->store().insertComponent(type->getIcon()->getStruct(), 1000);
}

std::string SeriesTest::listedPaths()
{
    std::string paths;
    QVStructArr* list = QVListStore::getStructArr();
    for (int i = 0; list && i < list->count(); ++i) {
        // The blank precedes every path but the first, so two entries give "A B"; no list gives an
        // empty string.
        if (i) paths += " ";
        paths += list->getAt(i)->getName();
    }
    return paths;
}

void SeriesTest::put(BVStruct* s, const char* member, const char* value)
{
    BVVar::skipNextRangeCheck();
    s->lookupField(BVStr(member), 1)->setCValueNoAction(BVStr(value));
}

void SeriesTest::putGlobal(const char* path, const char* value)
{
    BVVar::skipNextRangeCheck();
    BVVar::lookupGlobal(BVStr(path), 1)->setCValueNoAction(BVStr(value));
}
