// Shared by the report tests: the page fixture (vocabulary, styles, symbols,
// bindings) with the shipped catalogue and language, the shell's project
// record _BRIV and the project file kind, a measuring context, a component
// store of the test's own and a report canvas made for each test.
#pragma once

#include "PagesTestSupport.h"

#include "QVReportCanvas.h"

#include "app_test_support.h"

#include <memory>
#include <string>
#include <vector>

class BVFil;
class BVStruct;
class GRSheet;

class ReportTest : public PagesTest {
public:
    // The texts of the components of a sheet's line, column by column
    // ("" for an empty cell); components without text count as "<shape>".
    static std::vector<std::string> lineTexts(GRSheet* sheet, int line);
    // The text of every line of a sheet from line 1 on, cells joined by "|",
    // up to the first empty line.
    static std::vector<std::string> rows(GRSheet* sheet);

protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the task (and the series line LINE_SUCTION_WET).
    static void task(const char* key);
    // Appends a component of the catalogue row of the KOMPID to the current
    // array, as the series page or GenerateSingle lists it, calculated
    // without a fault (ERR 0, ERR_REFRIG 1).
    BVStruct* listed(const char* kompid);
    // n components of alternating types, identifiers "C1" .. "Cn".
    void listMany(int n);
    // A global value without its change action.
    static void setValue(const char* path, const char* text);

    std::unique_ptr<StoreScope> store_;
    std::unique_ptr<QVReportCanvas> report_;

private:
    std::unique_ptr<BVFil> inputKind_;
    std::unique_ptr<RestoreValues> keep_;
    std::string projectName_;
    int made_ = 0;
};
