#include "PagesTestSupport.h"

#include "BVFil.h"
#include "GRBinding.h"
#include "GRComp.h"
#include "GRGroup.h"
#include "GRLayoutReader.h"
#include "GRServices.h"
#include "UIProp.h"

#include <gtest/gtest.h>

namespace {

std::string& layoutOutput()
{
    static std::string out;
    return out;
}

void ensureStylesAndHooks()
{
    static bool done = false;
    if (done) return;
    done = true;
    uiCreateDefaultStyles();
    GRComp::pushDefaultStyle();
    grInstallServices();
    shellInstallBindingHooks();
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
    testing::internal::CaptureStdout();
    for (const char* name : {"pencase", "toolbox", "comp"}) grParseIntoGRGroup(&scratch, name, nullptr);
    layoutOutput() = testing::internal::GetCapturedStdout();
}

const std::string& shippedLayoutOutput()
{
    return layoutOutput();
}

void PagesTest::SetUp()
{
    CompDbTest::SetUp();
    ensureStylesAndHooks();
    flg_ = std::make_unique<BVFil>("FILE_FLG", 1, "layout", ".flg", "File with BRIV graphics");
    BVFil::setDirectory(1, VELOMAR_DATA_DIR);
    readShippedLayouts();
}

void PagesTest::TearDown()
{
    flg_.reset();
    CompDbTest::TearDown();
}
