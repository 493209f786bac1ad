// Shared by the tests of the palette, the single-component table and the
// safety-valve page: on top of the page tests' styles, symbols and bindings,
// a component database (the shipped catalogue, or the small one of the
// calculation tests) whose types find their symbols and figures in data/, a
// component-list store, a page buffer to measure texts on, and every
// variable the pages write put back afterwards.
#pragma once

#include "PagesTestSupport.h"
#include "app_test_support.h"

#include "GRTable.h"
#include "GuiDC.h"

#include <memory>
#include <string>
#include <vector>

class BVStruct;
class GRComp;
class GRGroup;

const std::string kPagesGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

class TaskPageTest : public PagesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The shipped catalogue (or, with loadSmall, the small one of sheets_),
    // the store made, and the task, line and single-task type selected.
    QVBase* loadShipped();
    QVBase* loadSmall();
    void selectTask(const char* task, const char* type = nullptr);
    // The current list regenerated for the selected type; its structures.
    std::vector<BVStruct*> generate();
    // Keeps only the first n structures of the current list.
    void keepFirst(int n);
    // Sets a member's value text (and result state) without actions.
    static void put(BVStruct* s, const char* member, const char* value, int state = 0);
    static void putGlobal(const char* path, const char* value);

    std::unique_ptr<GuiMemoryDC> measure;

private:
    std::unique_ptr<StoreScope> store_;
    std::unique_ptr<RestoreValues> values_;
};

// The text a component shows: a text component's text, "" for anything else
// or null.
std::string textOf(GRComp* comp);
// The texts of the children of a group, in order.
std::vector<std::string> textsOf(GRGroup* group);
// The name of a component's style.
std::string styleOf(GRComp* comp);
