// The layout-file reader over its fixtures: every command and where its
// element lands, names and prefixes, drawing properties, every report of a
// faulty file, the edge cases of numbers, origins and files; and the CAD
// listing reader.
#include "ComponentTestSupport.h"
#include "LayoutFileTestSupport.h"
#include "LayoutTestSupport.h"

#include "BVErrZel.h"
#include "BVMLing.h"
#include "BVShell.h"
#include "GRFlow.h"
#include "GRRectangle.h"
#include "GRTable.h"
#include "GRText.h"
#include "GoldenImage.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kGolden = kLayoutData + "/golden";

class LayoutReaderTest : public ComponentTest {
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        files_ = std::make_unique<LayoutFiles>(tempDir());
    }
    void TearDown() override
    {
        files_.reset();
        ComponentTest::TearDown();
    }

    // Writes a layout file of the text into the test's directory and reads it
    // from there.
    GRGroup* readSnippet(GRGroup* group, const std::string& text, const char* prefix = nullptr)
    {
        writeText(tempDir() + "/snippet.flg", text);
        LayoutFiles::useDirectory(tempDir());
        return files_->read(group, "snippet", prefix);
    }

    std::unique_ptr<LayoutFiles> files_;
};

std::string className(GRComp* comp)
{
    return comp ? comp->className() : "none";
}

// Every drawing command, by the named element it made: its class and its box
// in canvas coordinates (the origin shift of 10 50 added to the shapes).
TEST_F(LayoutReaderTest, ShapesFileMakesEveryElementWhereItsLineSays)
{
    GRGroup root(nullptr, 0, 0);
    ASSERT_EQ(files_->read(&root, "shapes"), &root);
    EXPECT_EQ(files_->out, "");

    const struct {
        const char* name;
        const char* cls;
        const char* box;
    } cases[] = {
        {"frame", "GRRectangle", "0 0 400 280"},
        {"box", "GRRectangle", "10 50 70 90"},
        {"round", "GRRectangle", "80 50 140 90"},
        {"tank", "GRRectangle", "150 50 210 90"},
        {"pipe", "GRPoly", "10 110 140 130"},
        {"arrow", "GRPoly", "140 122 155 138"},
    };
    for (const auto& c : cases) {
        GRComp* comp = tagged(c.name);
        ASSERT_NE(comp, nullptr) << c.name;
        EXPECT_EQ(className(comp), c.cls) << c.name;
        EXPECT_EQ(absBoxOf(comp), c.box) << c.name;
        EXPECT_EQ(comp->getParent(), &root) << c.name;
    }
    EXPECT_NE(dynamic_cast<GRRoundedRect*>(tagged("round")), nullptr);
    EXPECT_NE(dynamic_cast<GROval*>(tagged("tank")), nullptr);
    EXPECT_EQ(pointsOf(tagged("pipe")), "10 110, 70 110, 70 130, 140 130");
    EXPECT_FALSE(static_cast<GRPoly*>(tagged("pipe"))->isClosed());
    EXPECT_TRUE(static_cast<GRPoly*>(tagged("arrow"))->isClosed());
    EXPECT_EQ(tagged("box")->getStyle(), UIProp::lookup("NORMAL"));
    EXPECT_EQ(tagged("tank")->getStyle(), UIProp::lookup("COMPONENT_NORMAL"));

    auto* title = dynamic_cast<GRLabelRect*>(tagged("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->getLabel()->getName(), "Layout shapes");
    EXPECT_EQ(title->getLabelFont(), UIFont::lookup("H2"));
    EXPECT_EQ(title->getStyle(), UIProp::lookup("SHAPES_TITLE"));

    auto* flowText = dynamic_cast<GRText*>(tagged("flowtext"));
    ASSERT_NE(flowText, nullptr);
    EXPECT_STREQ(flowText->getText(), "Flow");
    EXPECT_EQ(flowText->getX(), 160);
    EXPECT_EQ(flowText->getY(), 123);
    EXPECT_EQ(flowText->getFont(), UIFont::lookup("NORMAL"));

    // Groups keep their places (no origin shift): the group, the flow and
    // the table, after the eight named pieces and their tags and before the
    // last text.
    const int first = 16;
    ASSERT_EQ(root.count(), first + 4);
    const struct {
        const char* cls;
        int x, y, children;
    } groups[] = {
        {"GRGroup", 220, 50, 3}, {"GRFlow", 5, 90, 4}, {"GRTable", 220, 160, 6}};
    for (int i = 0; i < 3; ++i) {
        GRComp* g = root.getComp(first + i);
        EXPECT_EQ(className(g), groups[i].cls);
        int x = 0, y = 0;
        g->getOrigin(x, y);
        EXPECT_EQ(x, groups[i].x) << groups[i].cls;
        EXPECT_EQ(y, groups[i].y) << groups[i].cls;
        EXPECT_EQ(static_cast<GRGroup*>(g)->count(), groups[i].children) << groups[i].cls;
    }
    EXPECT_EQ(static_cast<GRFlow*>(root.getComp(first + 1))->getWidth(), 190);
    EXPECT_EQ(className(root.getComp(first + 3)), "GRText");

    // The template: registered, not in the group, with its text; its two
    // copies are plain groups, the second scaled from 60 to 40 wide.
    GRNamed* valve = GRNamed::lookup("SHAPES_VALVE", 0);
    ASSERT_NE(valve, nullptr);
    EXPECT_EQ(valve->getParent(), nullptr);
    EXPECT_EQ(valve->count(), 4);
    EXPECT_STREQ(BVMLing::lookup("SHAPES_VALVE")->getDefaultText(), "Stop valve");
    auto* inGroup = static_cast<GRGroup*>(root.getComp(first));
    EXPECT_EQ(className(inGroup->getComp(1)), "GRGroup");
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& d) { return inGroup->getComp(1)->getBBox(a, b, c, d); }),
              "10 20 70 60");
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& d) { return inGroup->getComp(2)->getBBox(a, b, c, d); }),
              "100 35 140 61");
}

// The whole vocabulary as a page shows it: the frame and title, the shapes
// shifted by the origin, the valve template twice (once at 40 wide), the
// flow of four pieces, the table of three columns and the texts.
TEST_F(LayoutReaderTest, ShapesFileAsDrawn)
{
    GuiMemoryDC dc(404, 284);
    grSetPageBufferDC(&dc);
    dc.clear();
    UIProp::getNormal()->apply(&dc, 0, 0);
    GRGroup root(nullptr, 2, 2);
    ASSERT_EQ(files_->read(&root, "shapes"), &root);
    root.draw(&dc);
    EXPECT_TRUE(matchesGolden(dc, kGolden, "layout_shapes"));
}

TEST_F(LayoutReaderTest, NamesBecomeTagsUnderThePrefixAndOnlyForElements)
{
    {
        GRGroup root(nullptr, 0, 0);
        ASSERT_EQ(files_->read(&root, "shapes", "shapes"), &root);
        EXPECT_NE(GRTag::lookup("shapes.frame"), nullptr);
        EXPECT_NE(GRTag::lookup("shapes.flowtext"), nullptr);
        EXPECT_EQ(GRTag::lookup("frame"), nullptr);
        EXPECT_EQ(GRTag::lookup("shapes.frame")->getParent(), &root);
    }
    // Reading into a group that is then deleted leaves no tag behind.
    EXPECT_EQ(GRTag::lookup("shapes.frame"), nullptr);

    GRGroup root(nullptr, 0, 0);
    readSnippet(&root,
                ":frame rectangle NORMAL 0 0 10 10\n"
                ":frame line NORMAL 0 0 5 5\n"
                ":group begin_group 20 0\n"
                ":inner use_ling 0 0 x\n"
                "end_group\n"
                ":origo begin_origo 1 1\n"
                ":prop property enabled normal LAYOUT_NAMED BLACK TRANSPARENT BLACK\n",
                "comp");
    EXPECT_EQ(files_->out, "");
    GRTag* frame = GRTag::lookup("comp.frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->count(), 2);
    EXPECT_NE(GRTag::lookup("comp.inner"), nullptr);
    for (const char* none : {"comp.group", "comp.origo", "comp.prop", "group"}) {
        EXPECT_EQ(GRTag::lookup(none), nullptr) << none;
    }
}

// A property is made whole by its first line, then amended cell by cell:
// the normal state sets the three states of its fashion.
TEST_F(LayoutReaderTest, PropertyLinesMakeThenAmendCells)
{
    GRGroup root(nullptr, 0, 0);
    files_->read(&root, "shapes");
    UIProp* frame = UIProp::lookup("SHAPES_FRAME");
    ASSERT_NE(frame, nullptr);
    const struct {
        int fashion, state;
        const char* pen;
        const char* brush;
    } cells[] = {
        {0, 0, "DIMBLUE", "TRANSPARENT"}, {0, 1, "DIMBLUE", "TRANSPARENT"},
        {0, 2, "DIMBLUE", "TRANSPARENT"}, {1, 0, "GRAY", "TRANSPARENT"},
        {1, 1, "GRAY", "TRANSPARENT"},    {1, 2, "RED", "HIGHLIGHT"},
        {2, 0, "DIMBLUE", "TRANSPARENT"}, {2, 1, "DIMBLUE", "TRANSPARENT"},
        {2, 2, "DIMBLUE", "TRANSPARENT"},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(frame->getPen(c.fashion, c.state), UIPen::lookup(c.pen)) << c.fashion << c.state;
        EXPECT_EQ(frame->getBrush(c.fashion, c.state), UIBrush::lookup(c.brush))
            << c.fashion << c.state;
        EXPECT_EQ(frame->getTextPen(c.fashion, c.state), UIPen::lookup(c.pen)) << c.fashion << c.state;
    }
    // An unknown text pen means the pen.
    readSnippet(&root, "property enabled normal LAYOUT_TEXTPEN RED FILLED NO_SUCH_PEN\n");
    EXPECT_EQ(files_->out, "");
    EXPECT_EQ(UIProp::lookup("LAYOUT_TEXTPEN")->getTextPen(2, 2), UIPen::lookup("RED"));
}

// Origins shift shapes and texts, not groups; they nest and unwind; groups,
// flows and tables nest; templates are copied at their place and width.
TEST_F(LayoutReaderTest, NestingFilePlacesOriginsGroupsFlowsTablesAndTemplates)
{
    GRGroup root(nullptr, 0, 0);
    ASSERT_EQ(files_->read(&root, "nesting"), &root);
    EXPECT_EQ(files_->out, "");
    root.layout();

    const struct {
        const char* name;
        const char* box;
    } cases[] = {
        {"origin0", "0 0 10 10"},
        {"shifted", "100 50 110 60"},
        {"ingroup", "105 55 115 65"},  // the group at (5, 5), the shape shifted within
        {"deeper", "50 60 54 64"},
        {"unshifted", "0 0 10 10"},
        {"after", "1 1 2 2"},
        {"deepest", "320 20 325 25"},
        // A table of two columns, margin 1: columns 32 and 12 wide, rows 22
        // and 12 high.
        {"t1", "201 201 231 211"},
        {"t2", "233 201 243 221"},
        {"t3", "201 223 211 233"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(tagged(c.name), nullptr) << c.name;
        EXPECT_EQ(absBoxOf(tagged(c.name)), c.box) << c.name;
    }
    GRGroup* inOrigin = tagged("ingroup")->getParent();
    int x = 0, y = 0;
    inOrigin->getOrigin(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(GRTag::lookup("ingroupline"), nullptr);

    // Halves round upward: 2.5 to 3, -2.5 to -2, 7.49 to 7, 12.5 to 13.
    EXPECT_EQ(pointsOf(tagged("rounding")), "3 7, -2 13");

    // The flow of width 100 puts two 40-wide pieces on a line and the third
    // on the next.
    int f1[4], f2[4], f3[4];
    tagged("f1")->getBBox(f1[0], f1[1], f1[2], f1[3]);
    tagged("f2")->getBBox(f2[0], f2[1], f2[2], f2[3]);
    tagged("f3")->getBBox(f3[0], f3[1], f3[2], f3[3]);
    EXPECT_EQ(f2[0], f1[2]);
    EXPECT_EQ(f2[1], f1[1]);
    EXPECT_EQ(f3[0], f1[0]);
    EXPECT_EQ(f3[1], f1[3]);
    EXPECT_EQ(className(tagged("f1")->getParent()), "GRFlow");

    // The template is 80 x 40; its copies at (400, 0) as it is, at (400, 100)
    // scaled to 40 wide and half as high, and at (400, 200) with width 0 as it is.
    std::vector<std::string> copies;
    for (int i = 0; i < root.count(); ++i) {
        GRComp* c = root.getComp(i);
        int ox = 0, oy = 0;
        if (c->classId() == GR_GROUP && c->getOrigin(ox, oy) && ox == 400) copies.push_back(absBoxOf(c));
    }
    EXPECT_EQ(copies, (std::vector<std::string>{"400 0 480 40", "400 100 440 120", "400 200 480 240"}));
    EXPECT_STREQ(BVMLing::lookup("NEST_BOX")->getDefaultText(), "A nested box");
}

// Every report of a faulty file, against the output written down beside it;
// then what the faulty lines made and what they did not.
TEST_F(LayoutReaderTest, ErrorsFilePrintsEveryReportAndGoesOn)
{
    const int fatals = BVErrZel::fatalCount();
    const int warnings = BVErrZel::warningCount();
    GRGroup root(nullptr, 0, 0);
    ASSERT_EQ(files_->read(&root, "errors"), &root);

    std::string expected = readText(kLayoutData + "/errors.out");
    for (std::size_t at; (at = expected.find("<dir>")) != std::string::npos;) {
        expected.replace(at, 5, kLayoutData);
    }
    EXPECT_EQ(files_->out, expected);
    EXPECT_EQ(BVErrZel::fatalCount() - fatals, 0);
    EXPECT_EQ(BVErrZel::warningCount() - warnings, 27);

    // An unknown property falls back to "NORMAL".
    EXPECT_EQ(className(root.getComp(0)), "GRRectangle");
    EXPECT_EQ(root.getComp(0)->getStyle(), UIProp::getNormal());
    EXPECT_EQ(UIProp::lookup("ERRORS_PROP"), nullptr);
    EXPECT_EQ(BVMLing::lookup("Orphan"), nullptr);
    // Lines keep the points read before the fault.
    EXPECT_EQ(pointsOf(tagged("dangling")), "0 0, 10 10");
    EXPECT_EQ(pointsOf(tagged("cut")), "0 0");
    EXPECT_TRUE(static_cast<GRPoly*>(tagged("cut"))->isClosed());
    // A label falls back to "NORMAL" and "H3" without a word.
    auto* label = dynamic_cast<GRLabelRect*>(tagged("silent"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStyle(), UIProp::getNormal());
    EXPECT_EQ(label->getLabelFont(), UIFont::lookup("H3"));
    // Templates: the nested one made and kept, the nameless one unfindable.
    EXPECT_NE(GRNamed::lookup("ERRORS_TEMPLATE", 0), nullptr);
    EXPECT_NE(GRNamed::lookup("ERRORS_SECOND", 0), nullptr);
    // The caller's group holds the rectangle, the two lines, the label, the
    // group left open (holding its rectangle) and the tags: nothing else.
    int shapes = 0;
    int groups = 0;
    for (int i = 0; i < root.count(); ++i) {
        const int id = root.getComp(i)->classId();
        if (id == GR_RECTANGLE || id == GR_POLY) ++shapes;
        if (id == GR_GROUP) ++groups;
    }
    EXPECT_EQ(shapes, 4);
    ASSERT_EQ(groups, 1);
    EXPECT_EQ(className(root.getComp(root.count() - 1)), "GRGroup");
    EXPECT_EQ(static_cast<GRGroup*>(root.getComp(root.count() - 1))->count(), 1);
}

TEST_F(LayoutReaderTest, ArgumentsNeverComeFromTheNextLine)
{
    const struct {
        const char* text;
        int children;
    } cases[] = {
        {"rectangle NORMAL 0 0 10\n10\n", 0},
        {"label NORMAL H3 0 0 40 20\nTXT_OK\n", 0},
        {"begin_group 0\n0\nrectangle NORMAL 0 0 1 1\nend_group\n", 1},
        {"begin_origo 5\n5\nrectangle NORMAL 0 0 1 1\nend_origo\n", 1},
        {"property enabled normal LAYOUT_CUT BLACK\nFILLED BLACK\n", 0},
        {"use_ling 0 0\nTXT_OK\n", 0},
        {"oval NORMAL 0 0 99999999 1\n", 0},
        {"begin_table 0 0 1e12\nend_table\n", 0},
    };
    for (const auto& c : cases) {
        GRGroup root(nullptr, 0, 0);
        ASSERT_EQ(readSnippet(&root, c.text), &root) << c.text;
        EXPECT_NE(files_->out.find("Missing or bad argument"), std::string::npos) << c.text;
        EXPECT_EQ(files_->out.find("Unbalanced"), std::string::npos) << c.text;
        EXPECT_EQ(root.count(), c.children) << c.text;
        // A rectangle of a group or origin whose numbers were cut stays unshifted.
        if (c.children) {
            EXPECT_EQ(absBoxOf(root.getComp(0)), "0 0 1 1") << c.text;
        }
    }
    EXPECT_EQ(UIProp::lookup("LAYOUT_CUT"), nullptr);
}

TEST_F(LayoutReaderTest, FilesEdgeCases)
{
    // A missing file and an empty one: null, nothing said, nothing moved.
    GRGroup root(nullptr, 0, 0);
    auto* before = new GRRectangle(&root, 5, 5, 15, 15, nullptr);
    EXPECT_EQ(files_->read(&root, "no_such_layout"), nullptr);
    EXPECT_EQ(files_->out, "");
    EXPECT_EQ(readSnippet(&root, ""), nullptr);
    EXPECT_EQ(files_->out, "");
    EXPECT_EQ(absBoxOf(before), "5 5 15 15");

    // A named pipe of the file's name is never opened (reading it would wait
    // for a writer for good): null, and a notice says why.
    struct NoticeShell : BVHeadlessShell {
        std::vector<std::string> notices;
        void notice(const char* text) override { notices.emplace_back(text); }
    } shell;
    BVShell* previous = bvSetShell(&shell);
    const std::string pipe = tempDir() + "/piped.flg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    LayoutFiles::useDirectory(tempDir());
    EXPECT_EQ(files_->read(&root, "piped"), nullptr);
    bvSetShell(previous);
    EXPECT_EQ(shell.notices, std::vector<std::string>{"Could not read " + pipe + ": it is a named pipe, not a regular file"});
    EXPECT_EQ(absBoxOf(before), "5 5 15 15");

    // Comments only: the group comes back normalised, children it had before
    // included.
    EXPECT_EQ(readSnippet(&root, "# one\n\n   # two\n#three rectangle NORMAL 0 0 1 1\r\n"), &root);
    EXPECT_EQ(files_->out, "");
    EXPECT_EQ(root.count(), 1);
    EXPECT_EQ(absBoxOf(before), "0 0 10 10");

    // Trailing words are comments; a named comment is a comment.
    GRGroup other(nullptr, 0, 0);
    readSnippet(&other, "rectangle NORMAL 0 0 4 4 a frame\n:x #note\n");
    EXPECT_EQ(files_->out, "");
    EXPECT_EQ(other.count(), 1);

    // A name without a command is an illegal command, line counted from 0.
    readSnippet(&other, "\n\n:lonely\n");
    EXPECT_NE(files_->out.find("at line 2\nIllegal command in " + tempDir() +
                               "/snippet.flg(2): \"\"\n"),
              std::string::npos)
        << files_->out;
}

// A template placed within itself, directly or from a group inside it,
// would copy its own copy without end: it is reported and not placed.
TEST_F(LayoutReaderTest, ATemplateIsNeverPlacedWithinItself)
{
    GRGroup root(nullptr, 0, 0);
    readSnippet(&root,
                "begin_named LAYOUT_SELF\n"
                "rectangle NORMAL 0 0 4 4\n"
                "use_named LAYOUT_SELF 0 0\n"
                "begin_group 1 1\n"
                "use_named LAYOUT_SELF 0 0\n"
                "end_group\n"
                "end_named\n"
                "use_named LAYOUT_SELF 5 5\n");
    const std::string report = "Template LAYOUT_SELF used within itself\n";
    EXPECT_NE(files_->out.find("at line 2\n" + report), std::string::npos) << files_->out;
    EXPECT_NE(files_->out.find("at line 4\n" + report), std::string::npos) << files_->out;
    GRNamed* self = GRNamed::lookup("LAYOUT_SELF", 0);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->count(), 2);
    ASSERT_EQ(root.count(), 1);
    EXPECT_EQ(absBoxOf(root.getComp(0)), "0 0 4 4");  // placed at (5, 5), then normalised
}

// A template that names one of its pieces: every copy (placed by the file,
// by code, as a component picture) is made without a report, and the copy
// of the piece joins the tag of its name, so the name switches every copy.
TEST_F(LayoutReaderTest, ANamedPieceOfATemplateIsTaggedInEveryCopy)
{
    const int fatals = BVErrZel::fatalCount();
    const int warnings = BVErrZel::warningCount();
    GRGroup root(nullptr, 0, 0);
    files_->read(&root, "named_piece");
    GRNamed* templ = GRNamed::lookup("T", 0);
    ASSERT_NE(templ, nullptr);
    GRTag* tag = GRTag::lookup("piece");
    ASSERT_NE(tag, nullptr);
    ASSERT_EQ(tag->count(), 1);

    readSnippet(&root, "use_named T 20 0\nuse_named T 40 0 20\n");
    GRComp* byCode = GRNamed::copyInto(&root, "T");
    GRModel* picture = GRModel::createModel(&root, templ, nullptr, 0);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals);
    EXPECT_EQ(BVErrZel::warningCount(), warnings);
    ASSERT_EQ(root.count(), 4);
    ASSERT_EQ(tag->count(), 5);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        GRComp* piece = tag->getComp(i);
        EXPECT_EQ(className(piece), "GRRectangle");
        EXPECT_EQ(piece->getParent(), root.getComp(i - 1));
        // The copies hold the rectangle alone: no tag of their own.
        EXPECT_EQ(static_cast<GRGroup*>(root.getComp(i - 1))->count(), 1);
    }
    EXPECT_EQ(absBoxOf(root.getComp(1)), "20 0 40 20");  // scaled to the width of 20, normalised
    GRTag::setModeByName("piece", 1);
    EXPECT_NE(tag->getComp(3)->getMode(), 0);
    EXPECT_EQ(byCode, root.getComp(2));

    // A copy that goes takes its piece out of the tag.
    delete picture;
    EXPECT_EQ(tag->count(), 4);
}

TEST_F(LayoutReaderTest, UseLingShowsAKnownTextOrTheCharacters)
{
    BVMLing::getOrCreate("TXT_LAYOUT_OK", "Ok");
    GRGroup root(nullptr, 0, 0);
    readSnippet(&root, ":known use_ling 10 10 TXT_LAYOUT_OK\n:unknown use_ling 10 30 TXT_LAYOUT_NEVER\n");
    EXPECT_STREQ(static_cast<GRText*>(tagged("known"))->getText(), "Ok");
    EXPECT_STREQ(static_cast<GRText*>(tagged("unknown"))->getText(), "TXT_LAYOUT_NEVER");
    EXPECT_EQ(BVMLing::lookup("TXT_LAYOUT_NEVER"), nullptr);
}

// A layout name from outside data never leads out of the layout directory.
TEST_F(LayoutReaderTest, NamesWithPathsReadNothingOutsideTheDirectory)
{
    namespace fs = std::filesystem;
    const std::string layouts = tempDir() + "/layouts";
    fs::create_directories(layouts + "/sub");
    const std::string rect = "rectangle NORMAL 0 0 10 10\n";
    writeText(tempDir() + "/outside.flg", rect);
    writeText(layouts + "/sub/inner.flg", rect);
    LayoutFiles::useDirectory(layouts);
    for (const char* name : {"../outside", "sub/inner", "..", "/etc/passwd", "sub\\inner"}) {
        GRGroup root(nullptr, 0, 0);
        EXPECT_EQ(files_->read(&root, name), nullptr) << name;
        EXPECT_EQ(root.count(), 0) << name;
    }
}

TEST_F(LayoutReaderTest, CadListingGivesOnePolylinePerWellFormedLine)
{
    GRGroup root(nullptr, 0, 0);
    ASSERT_EQ(files_->readCad(&root, "acad"), &root);
    EXPECT_EQ(files_->out, "");
    // (1, 2)-(3, 4) and (12.5, -0.5)-(20, -0.5), the latter rounded to (13, 0)
    // and (20, 0); normalised by (-1, 0). The circle, the polyline entities, a
    // "Layer:" line of another kind, a malformed, a short and a cut LINE
    // make nothing.
    ASSERT_EQ(root.count(), 2);
    EXPECT_EQ(pointsOf(root.getComp(0)), "0 2, 2 4");
    EXPECT_EQ(pointsOf(root.getComp(1)), "12 0, 19 0");
    EXPECT_FALSE(static_cast<GRPoly*>(root.getComp(0))->isClosed());
    EXPECT_EQ(root.getComp(0)->getStyle(), UIProp::getNormal());

    // One LINE alone normalises to (0, 0)-(2, 2); a missing listing leaves the
    // group as it was, normalised.
    GRGroup one(nullptr, 0, 0);
    writeText(tempDir() + "/one.txt",
              "LINE Layer: 0\nSpace\nHandle\nfrom point, X= 1.0 Y= 2.0 Z= 0\nto point, X= 3.0 Y= 4.0 Z= 0\n");
    LayoutFiles::useDirectory(tempDir());
    files_->readCad(&one, "one");
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(pointsOf(one.getComp(0)), "0 0, 2 2");
    auto* kept = new GRRectangle(&one, 10, 10, 20, 20, nullptr);
    EXPECT_EQ(files_->readCad(&one, "no_such_listing"), &one);
    EXPECT_EQ(one.count(), 2);
    EXPECT_EQ(absBoxOf(kept), "10 10 20 20");
}

}  // namespace
