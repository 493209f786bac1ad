// Component pictures: the palette icons of the catalogue's types made from
// the symbol groups, the figures and symbols of the component panel, and the
// picture component itself (made from a symbol or a symbol file, copied with
// its record, fitted to the recommended size when dropped).
#include "ComponentTestSupport.h"
#include "LayoutFileTestSupport.h"
#include "LayoutTestSupport.h"

#include "BVStruct.h"
#include "BVVar.h"
#include "GRCompPictures.h"
#include "GRRectangle.h"
#include "GRNamed.h"
#include "comp_type.h"

#include <map>
#include <memory>
#include <string>

namespace {

class CompPicturesTest : public CompDbTest {
protected:
    void SetUp() override
    {
        CompDbTest::SetUp();
        ensureComponentStyles();
        files_ = std::make_unique<LayoutFiles>(dir_.path());
        previous_ = qvSetCompPictures(&pictures_);
    }
    void TearDown() override
    {
        files_.reset();
        CompDbTest::TearDown();  // lets go of the icons through the pictures
        qvSetCompPictures(previous_);
    }

    void readSymbols()
    {
        GRGroup scratch(nullptr, 0, 0);
        LayoutFiles::useDirectory(kLayoutData);
        ASSERT_EQ(files_->read(&scratch, "symbols"), &scratch);
        ASSERT_EQ(files_->out, "");
    }

    // A component structure from THESTRUCT with that type, not owned by the test.
    BVStruct* record(const char* name, const char* typeId)
    {
        BVStruct* templ = BVStruct::lookupGlobal("THESTRUCT");
        BVStruct* s = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), name));
        s->lookupField("TYPEID", 1)->setCValue(typeId);
        return s;
    }

    GRCompPictures pictures_;
    std::unique_ptr<LayoutFiles> files_;

private:
    QVCompPictures* previous_ = nullptr;
};

// Counts the components of a tree with each style, the tree's root included.
void countStyles(GRComp* comp, std::map<std::string, int>& styles)
{
    if (comp->classId() != GR_TAG) styles[comp->getStyle()->getName()] += 1;
    if (auto* group = dynamic_cast<GRGroup*>(comp)) {
        for (int i = 0; i < group->count(); ++i) countStyles(group->getComp(i), styles);
    }
}

// With the symbols read first, as the program reads its layout files before
// it builds the catalogue, every type of the shipped catalogue gets an icon
// bound to its prototype, drawn in the icon styles.
TEST_F(CompPicturesTest, EveryShippedTypeGetsAnIconOfItsSymbol)
{
    readSymbols();
    ASSERT_NE(loadFrom(VELOMAR_DATA_DIR), nullptr);
    const BVHashList<QVCompType>& types = QVCompType::getRegistry();
    ASSERT_GT(types.count(), 50);
    int stops = 0, tubes = 0, generic = 0;
    for (int i = 0; i < types.count(); ++i) {
        QVCompType* type = types.getAt(i);
        const std::string name = type->getName();
        GRModel* icon = type->getIcon();
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->classId(), GR_MODEL);
        EXPECT_EQ(icon->getParent(), nullptr);
        ASSERT_NE(icon->getStruct(), nullptr) << name;
        EXPECT_EQ(icon->getStruct(), BVStruct::lookupGlobal(name.c_str())) << name;
        EXPECT_STREQ(icon->getName(), name.c_str());
        int x1, y1, x2, y2;
        ASSERT_TRUE(icon->getLocalBBox(x1, y1, x2, y2)) << name;
        EXPECT_EQ(x1, 0) << name;
        EXPECT_EQ(y1, 0) << name;

        std::map<std::string, int> styles;
        countStyles(icon, styles);
        EXPECT_EQ(styles["COMPONENT_NORMAL"], 0) << name;
        EXPECT_EQ(styles["COMPONENT_FILLED"], 0) << name;
        const std::string symbol = QVCompType::getSymbolName(name.c_str());
        if (symbol == "SYM_STOP") {
            ++stops;
            EXPECT_EQ(icon->count(), 4) << name;
            EXPECT_EQ(styles["COMPICON_NORMAL"], 3) << name;
            EXPECT_EQ(styles["COMPICON_FILLED"], 1) << name;
        } else if (symbol == "SYM_TUBE") {
            ++tubes;
            EXPECT_EQ(icon->count(), 1) << name;
            EXPECT_EQ(styles["COMPICON_FILLED"], 1) << name;
        } else {
            ++generic;
            EXPECT_EQ(icon->count(), 2) << name;  // GENERIC
            EXPECT_EQ(styles["COMPICON_NORMAL"], 2) << name;
        }
    }
    // The shipped types sheet: five stop valves and two tubes drawn so.
    EXPECT_EQ(stops, 5);
    EXPECT_EQ(tubes, 2);
    EXPECT_EQ(stops + tubes + generic, types.count());
}

TEST_F(CompPicturesTest, WithoutAnySymbolNullSourceIsReportedOnce)
{
    ASSERT_EQ(GRNamed::lookup("GENERIC", 0), nullptr);
    ASSERT_NE(load(), nullptr);
    const BVHashList<QVCompType>& types = QVCompType::getRegistry();
    ASSERT_GT(types.count(), 3);
    for (int i = 0; i < types.count(); ++i) EXPECT_EQ(types.getAt(i)->getIcon(), nullptr);
    EXPECT_EQ(count("Null source"), 1) << log();
    EXPECT_EQ(count("method=GRModel::createModel"), 1);
}

// The component panel's figure: the figure file fitted to the box, the file
// "nofigure" in its place when the figure cannot be read, the type's symbol
// at 20 x 20 when the component has no figure.
TEST_F(CompPicturesTest, FiguresAndSymbolsOfTheComponentPanel)
{
    readSymbols();
    ASSERT_NE(load(), nullptr);
    LayoutFiles::useDirectory(kLayoutData);

    BVStruct* tube = newComponent("PIC_TUBE");
    set(tube, "KOMPID", "TUBH-20");
    ASSERT_STREQ(QVCompType::getFigureName("TUBH-20"), "tubefigure");
    GRGroup figure(nullptr, 0, 0);
    testing::internal::CaptureStdout();
    QVCompType::buildFigure(&figure, tube, 150, 50);
    testing::internal::GetCapturedStdout();
    // nofigure: a 100 x 100 box with its diagonals, fitted into 150 x 50.
    ASSERT_EQ(figure.count(), 3);
    EXPECT_EQ(absBoxOf(&figure), "0 0 50 50");
    EXPECT_EQ(pointsOf(figure.getComp(2)), "0 50, 50 0");

    BVStruct* stop = newComponent("PIC_STOP");
    set(stop, "KOMPID", "TUWS-25");
    set(stop, "TYPEID", "TUW straight");
    GRGroup symbol(nullptr, 0, 0);
    QVCompType::buildFigure(&symbol, stop, 150, 100);
    // SYM_STOP is 40 x 30: 20 x 15 at 20 x 20, the outlines active.
    ASSERT_EQ(symbol.count(), 1);
    EXPECT_EQ(absBoxOf(&symbol), "0 0 20 15");
    std::map<std::string, int> styles;
    countStyles(symbol.getComp(0), styles);
    EXPECT_EQ(styles["COMPONENT_ACTIVE"], 3);
    EXPECT_EQ(styles["COMPONENT_FILLED"], 1);
    EXPECT_EQ(styles["COMPONENT_NORMAL"], 0);
}

// A picture made from a symbol file 200 x 100 is 40 x 20, at (0, 0); from a
// group it copies the children and stands where the group's enclosing groups
// put it.
TEST_F(CompPicturesTest, CreateModelFromAFileOrAGroup)
{
    readSymbols();  // the component styles the symbol file draws in
    GRGroup empty(nullptr, 0, 0);
    GRGroup page(nullptr, 0, 0);
    testing::internal::CaptureStdout();
    GRModel* fromFile = GRModel::createModel(&page, &empty, record("PIC_VALVE", "VALVE"), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(out, "           ----->PARSED!\n");
    EXPECT_EQ(fromFile->count(), 2);
    EXPECT_EQ(absBoxOf(fromFile), "0 0 40 20");
    EXPECT_STREQ(fromFile->getName(), "PIC_VALVE");

    GRGroup outer(nullptr, 10, 0);
    GRGroup* inner = new GRGroup(&outer, 5, 5);
    GRGroup* source = new GRGroup(inner, 100, 100);
    new GRRectangle(source, 0, 0, 8, 4, nullptr);
    new GRRectangle(source, 2, 2, 6, 12, nullptr);
    testing::internal::CaptureStdout();
    GRModel* fromGroup = GRModel::createModel(&page, source, record("PIC_GROUP", "NO_SUCH_SYMBOL"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_NE(fromGroup, nullptr);
    int x = 0, y = 0;
    fromGroup->getOrigin(x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(fromGroup->count(), 2);
    EXPECT_EQ(absBoxOf(fromGroup), "15 5 23 17");

    const int fatals = BVErrZel::fatalCount();
    EXPECT_EQ(GRModel::createModel(&page, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(BVErrZel::fatalCount(), fatals + 1);
    EXPECT_EQ(page.count(), 2);

    // While a file scope is open a type's file is read once, and every model
    // of the type is still made from it; a type without a file from its group.
    GRModel::FileScope once;
    const struct {
        const char* name;
        const char* type;
        GRGroup* source;
        const char* box;
    } cases[] = {
        {"PIC_SCOPE_1", "VALVE", &empty, "0 0 40 20"},
        {"PIC_SCOPE_2", "NO_SUCH_SYMBOL", source, "15 5 23 17"},
        {"PIC_SCOPE_3", "VALVE", &empty, "0 0 40 20"},
    };
    testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        GRModel* model = GRModel::createModel(&page, c.source, record(c.name, c.type), 1);
        ASSERT_NE(model, nullptr) << c.name;
        EXPECT_EQ(model->count(), 2) << c.name;
        EXPECT_EQ(absBoxOf(model), c.box) << c.name;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "           ----->PARSED!\n           ----->PARSED!\n");
}

// Two pictures never share a record: a copy duplicates it into the same
// structure, under the copy's own name, and each deletes its own.
TEST_F(CompPicturesTest, ACopyDuplicatesTheRecord)
{
    GRGroup page(nullptr, 0, 0);
    BVStruct* original = record("PIC_ORIGINAL", "ZOH");
    original->lookupField("KOMPID", 1)->setCValue("ZOH-50");
    auto* model = new GRModel(&page, 3, 4, original);
    new GRRectangle(model, 0, 0, 4, 4, nullptr);
    auto* copy = static_cast<GRModel*>(model->copyComp(&page));
    ASSERT_NE(copy->getStruct(), nullptr);
    EXPECT_NE(copy->getStruct(), original);
    EXPECT_EQ(copy->getStruct()->getParent(), original->getParent());
    EXPECT_STREQ(copy->getStruct()->getFieldValue("KOMPID"), "ZOH-50");
    EXPECT_EQ(std::string(copy->getName()).rfind("$GRModel:#", 0), 0u) << copy->getName();
    EXPECT_EQ(copy->count(), 1);
    EXPECT_EQ(absBoxOf(copy), "3 4 7 8");
    const std::string copyName = copy->getName();
    delete copy;
    EXPECT_EQ(BVVar::lookupGlobal(copyName.c_str(), 0), nullptr);
    EXPECT_EQ(BVStruct::lookupGlobal("PIC_ORIGINAL"), original);
    delete model;
    EXPECT_EQ(BVVar::lookupGlobal("PIC_ORIGINAL", 0), nullptr);

    // Without a record the copy has none.
    GRModel bare(nullptr, 0, 0, nullptr);
    std::unique_ptr<GRComp> bareCopy(bare.copyComp(nullptr));
    EXPECT_EQ(bareCopy->getStruct(), nullptr);
}

// A dropped picture takes the model of its type that suits the recommended
// size: the smallest of at least 0.95 x the size, else the largest; before
// any size is recommended, the one for 20. ZOH comes in 25, 50 and 80.
TEST_F(CompPicturesTest, ADroppedPictureFitsTheRecommendedSize)
{
    ASSERT_NE(load(), nullptr);
    RestoreValues keep({"GLOBVAR.REC_SIZE"});
    GRModel model(nullptr, 0, 0, record("PIC_DROPPED", "ZOH"));
    BVVar* kompid = model.getStruct()->lookupField("KOMPID", 1);
    BVVar* recommended = BVVar::lookupGlobal("GLOBVAR.REC_SIZE", 1);
    const struct {
        const char* recommended;
        const char* model;
    } cases[] = {
        {"50", "ZOH-50"},   // 47.5
        {"53", "ZOH-80"},   // 50.35
        {"0", "ZOH-25"},    // no size yet: 20
        {"24", "ZOH-25"},
        {"500", "ZOH-80"},  // none big enough: the largest
        {"", "ZOH-25"},
    };
    for (const auto& c : cases) {
        recommended->setCValueNoAction(c.recommended);
        kompid->setCValue("NONE");
        model.dropped();
        EXPECT_STREQ(kompid->getCValue(), c.model) << c.recommended;
    }
    // A type without models leaves KOMPID as it is.
    model.getStruct()->lookupField("TYPEID", 1)->setCValue("NO_SUCH_TYPE");
    testing::internal::CaptureStdout();
    model.resize(25);
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(kompid->getCValue(), "ZOH-25");
}

}  // namespace
