// The program started as it starts for the user, headless: a home of its
// own, the application installed, the set-up through the kit's entry. The
// start happens once per process, so each test runs its body in a child
// process of its own (runIsolated).
#pragma once

#include "AppStart.h"

#include "GuiHeadless.h"
#include "RunIsolated.h"
#include "RunTool.h"
#include "calc_test_fluid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GRCanvas;
class GRComp;
class GRGroup;
class GuiMemoryDC;

const std::string kPagesGolden = std::string(VELOMAR_TEST_DATA_DIR) + "/golden";

class StartedApp {
public:
    // The home of its own (XDG_DATA_HOME) and the headless back end; an
    // unscripted dialog fails the test.
    StartedApp();
    ~StartedApp();
    // Runs the entry as the kit does, answering the first start's notice;
    // what the start wrote on standard output is kept. The entry's result.
    int start();

    std::string programDirectory() const { return home_.path() + "/data/velomar/program/"; }
    std::string projectsDirectory() const { return home_.path() + "/data/velomar/projects/"; }
    const std::string& startOutput() const { return output_; }
    // The dialogs the start showed (the first start's notice among them).
    const std::vector<GuiModalLogEntry>& startDialogs() const { return startDialogs_; }

    GuiHeadless& gui;
    VelomarApplication application;

private:
    TempDir home_;
    std::string output_;
    std::vector<GuiModalLogEntry> startDialogs_;
};

// A left click at the canvas point, through the drawing pane as the user
// makes it.
void clickOnCanvas(GuiHeadless& gui, GRCanvas* canvas, int x, int y);
// The same at the middle of the component's box.
void clickOnMiddle(GuiHeadless& gui, GRCanvas* canvas, GRComp* comp);

// The canvas of that name drawn alone into an image of its content's size
// (plus a margin), on white.
GuiMemoryDC* drawCanvas(const char* name, int margin = 10);
// The current page as the pane shows it.
GuiMemoryDC* drawCurrentPage();
// The lines of the error log in the projects directory (the working
// directory), "" when there is none.
std::string errorLog();
