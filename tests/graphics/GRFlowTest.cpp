// The flow: line breaks, horizontal and vertical alignments, layout
// commands and state changes, alignments kept across layouts, copies.
#include "LayoutTestSupport.h"

#include "BVErrZel.h"
#include "GRFlow.h"

#include <memory>
#include <sstream>

namespace {

using FlowTest = ComponentTest;

// Children from words: "40x10" a box, "10x12/9" one with descent 9, "="
// followed by a command ("=return", "=halign_r").
std::vector<GRComp*> fill(GRFlow* flow, const std::string& words)
{
    std::vector<GRComp*> placed;
    std::istringstream in(words);
    std::string w;
    while (in >> w) {
        if (w[0] == '=') {
            new CommandLeaf(flow, w.c_str() + 1);
            continue;
        }
        int width = 0, height = 0, descent = 0;
        char x, slash;
        std::istringstream size(w);
        size >> width >> x >> height;
        if (size >> slash) size >> descent;
        placed.push_back(new BoxLeaf(flow, width, height, descent));
    }
    return placed;
}

// In a flow at (0, 0), 100 wide: where every box lands (top-left corners,
// joined by " | "). The default vertical alignment stands a box's bottom
// less its descent on the line's top less the line's largest descent.
TEST_F(FlowTest, LinesAndAlignments)
{
    const struct {
        const char* children;
        const char* places;
    } cases[] = {
        // Two fit, the third starts the next line at the first one's bottom.
        {"40x10 40x10 40x10", "0 -10 | 40 -10 | 0 0"},
        // A box ending exactly on the right edge still fits.
        {"50x10 50x10", "0 -10 | 50 -10"},
        // The next line starts at the lowest bottom of the line.
        {"60x10 30x25 20x10", "0 -10 | 60 -25 | 0 15"},
        // A box wider than the line stands alone, unsplit and unshifted.
        {"30x10 120x10 =halign_r 30x10", "0 -10 | 0 0 | 70 10"},
        // "return" on an empty line does not advance.
        {"=return 40x10 =return =return 40x10", "0 -10 | 0 0"},
        // Right and centre: a line of 80 is shifted by 20 or by 10.
        {"=halign_r 40x10 40x10", "20 -10 | 60 -10"},
        {"=halign_c 40x10 40x10", "10 -10 | 50 -10"},
        {"=halign_c 41x10 40x10", "9 -10 | 50 -10"},
        // The alignment in force when the line is flushed counts for it all.
        {"60x10 =halign_r 60x10", "40 -10 | 40 0"},
        // Only the first six characters are compared; the eighth is taken.
        {"=halignXr 40x10", "60 -10"},
        {"=valignXt 40x10", "0 0"},
        // "halign_" alone gives the null character, which acts as left.
        {"=halign_r =halign_ 40x10", "0 -10"},
        // "valign_t" and "valign_c" hold for the next box only.
        {"=valign_t 40x10 40x10", "0 0 | 40 -10"},
        {"=valign_c 40x11 40x10", "0 -5 | 40 -10"},
        // Height 12, descent 9, largest descent 9: line y - 12.
        {"10x12/9", "0 -12"},
        // A box without descent stands on the baseline the text sets.
        {"10x12/9 20x8", "0 -12 | 10 -17"},
    };
    for (const auto& c : cases) {
        GRFlow flow(nullptr, 0, 0, 100);
        std::vector<GRComp*> boxes = fill(&flow, c.children);
        EXPECT_EQ(flow.layout(), 1);
        std::string places;
        for (GRComp* b : boxes) places += (places.empty() ? "" : " | ") + placeOf(b);
        EXPECT_EQ(places, c.places) << c.children;
    }
}

// The first line starts at the origin taken in the flow's own coordinates:
// content from twice the origin in the parent.
TEST_F(FlowTest, TheFirstLineStartsAtTheOriginInOwnCoordinates)
{
    GRGroup root(nullptr, 0, 0);
    GRFlow* flow = new GRFlow(&root, 5, 7, 100);
    std::vector<GRComp*> boxes = fill(flow, "=valign_t 40x10 40x10 =return =valign_t 30x5");
    root.layout();
    EXPECT_EQ(placeOf(boxes[0]), "5 7");
    EXPECT_EQ(placeOf(boxes[1]), "45 -3");
    EXPECT_EQ(placeOf(boxes[2]), "5 17");
    EXPECT_EQ(absBoxOf(boxes[0]), "10 14 50 24");
}

// The line keeps its alignments from one layout to the next: the first line
// is set, at the second layout, with the last alignment of the first.
TEST_F(FlowTest, AlignmentsStayAcrossLayouts)
{
    GRFlow flow(nullptr, 0, 0, 100);
    std::vector<GRComp*> boxes = fill(&flow, "=valign_c 60x10 =return =halign_r 60x10");
    flow.layout();
    EXPECT_EQ(placeOf(boxes[0]), "0 -5");
    EXPECT_EQ(placeOf(boxes[1]), "40 0");
    EXPECT_EQ(flow.getLine().getHAlign(), 'r');
    flow.layout();
    EXPECT_EQ(placeOf(boxes[0]), "40 -5");
    EXPECT_EQ(placeOf(boxes[1]), "40 0");
}

// Commands that are none of the known ones are reported for the line and
// ignored; so are "halign" and "valign" without a further character.
TEST_F(FlowTest, UnknownCommandsAreReportedAndIgnored)
{
    for (const char* command : {"frobnicate", "halign", "valign", "Return", ""}) {
        GRFlow flow(nullptr, 0, 0, 100);
        std::vector<GRComp*> boxes = fill(&flow, "40x10");
        new CommandLeaf(&flow, command);
        BoxLeaf* after = new BoxLeaf(&flow, 40, 10);
        const int warnings = BVErrZel::warningCount();
        flow.layout();
        EXPECT_EQ(BVErrZel::warningCount(), warnings + 1) << command;
        EXPECT_NE(readErrorLog(tempDir()).find("method=addComp\n  unknown layoutCommand: \"" +
                                               std::string(command) + "\""),
                  std::string::npos)
            << command;
        EXPECT_EQ(placeOf(after), "40 -10") << command;
    }
}

// A child without coordinates and without command is drawn at once on the
// measuring context and takes no place in any line; without a measuring
// context it is left alone.
TEST_F(FlowTest, StateChangesAreDrawnOnTheMeasuringContext)
{
    DrawRecorder measure;
    GRFlow flow(nullptr, 0, 0, 100);
    BoxLeaf* first = new BoxLeaf(&flow, 40, 10);
    StateLeaf* state = new StateLeaf(&flow);
    BoxLeaf* second = new BoxLeaf(&flow, 40, 10);

    flow.layout();
    EXPECT_TRUE(state->drawnOn.empty());
    grSetPageBufferDC(&measure);
    flow.layout();
    ASSERT_EQ(state->drawnOn.size(), 1u);
    EXPECT_EQ(state->drawnOn[0], &measure);
    EXPECT_EQ(flow.getLine().count(), 0);
    EXPECT_EQ(placeOf(first), "0 -10");
    EXPECT_EQ(placeOf(second), "40 -10");
}

// A flow in a named template is copied as a flow: the copy flows its
// children, with the original's width and alignments.
TEST_F(FlowTest, ACopyIsAFlow)
{
    GRGroup templ(nullptr, 0, 0);
    GRFlow* flow = new GRFlow(&templ, 0, 0, 100);
    fill(flow, "=halign_c 40x10 40x10 40x10");
    GRGroup page(nullptr, 0, 0);
    GRComp* copy = static_cast<GRGroup*>(templ.copyComp(&page))->getFirst();
    ASSERT_EQ(copy->classId(), GR_FLOW);
    EXPECT_EQ(static_cast<GRFlow*>(copy)->getWidth(), 100);
    page.draw(nullptr);
    GRGroup* copied = static_cast<GRGroup*>(copy);
    EXPECT_EQ(placeOf(copied->getComp(1)), "10 -10");
    EXPECT_EQ(placeOf(copied->getComp(2)), "50 -10");
    EXPECT_EQ(placeOf(copied->getComp(3)), "30 0");
}

}  // namespace
