// Shared by the page tests: the program's vocabulary and the shipped
// catalogue (CompDbTest), the default styles, the bindings' hooks, and the
// shipped layout files "pencase", "toolbox" and "comp" read once per process
// as the program reads them before it builds the catalogue.
#pragma once

#include "comp_db_test_support.h"

#include <memory>
#include <string>

class BVFil;

// The styles and symbols of the shipped layout files, read the first time
// (their standard output kept in shippedLayoutOutput()).
void readShippedLayouts();
const std::string& shippedLayoutOutput();

class PagesTest : public CompDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<BVFil> flg_;
};
