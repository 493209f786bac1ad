// Shared by the page tests: the program's vocabulary and the shipped
// catalogue (CompDbTest), the default styles, the bindings' hooks, and the
// shipped layout files "pencase", "toolbox" and "comp" read once per process
// as the program reads them before it builds the catalogue.
#pragma once

#include "app_test_support.h"
#include "comp_db_test_support.h"
#include "GuiDC.h"

#include <memory>
#include <string>
#include <vector>

class BVFil;

// The styles and symbols of the shipped layout files, read the first time
// (their standard output kept in shippedLayoutOutput()).
void readShippedLayouts();
const std::string& shippedLayoutOutput();

// The usage modes and shown flags of the operating-data variables, which
// every layout of an operating-data sheet sets, put back as they were.
class RestoreUsage {
public:
    RestoreUsage();
    ~RestoreUsage();
    RestoreUsage(const RestoreUsage&) = delete;
    RestoreUsage& operator=(const RestoreUsage&) = delete;

private:
    struct Saved {
        std::string path;
        int state;
        int shown;
    };
    std::vector<Saved> saved_;
};

class PagesTest : public CompDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<BVFil> flg_;
    std::unique_ptr<RestoreUsage> usage_;
};

class GRCanvas;
class GuiMemoryDC;
class QVCompListTable;
class StoreScope;
class BVStruct;

// The series page on its canvas: the shipped catalogue, a fresh component
// store, the table on the canvas "SERIES" at (0, 0), a page-sized memory
// context for measuring and drawing, and the series task selected.
class SeriesTest : public PagesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a component of the type, as the palette offers it, to the
    // current list; answers the listed structure.
    BVStruct* addComponent(const char* typeName);
    // The paths of the current list, one blank between them.
    std::string listedPaths();
    // Sets a member's value text (range checks passed over).
    static void put(BVStruct* s, const char* member, const char* value);
    static void putGlobal(const char* path, const char* value);

    GRCanvas* canvas_ = nullptr;
    QVCompListTable* table_ = nullptr;
    std::unique_ptr<GuiMemoryDC> dc_;
    std::unique_ptr<StoreScope> store_;
    std::unique_ptr<RestoreValues> values_;
};
