// Groups: children coming and going, boxes, moves and scales passed down,
// layout and drawing, deep copies, ownership, the bindings told of every
// change, and the debug listing.
#include "ComponentTestSupport.h"

#include "GRBindingHooks.h"
#include "GRPoly.h"
#include "GRRectangle.h"

#include <map>

namespace {

using GroupTest = ComponentTest;

std::string boxIn(GRComp* c)
{
    return boxOf([&](int& a, int& b, int& x, int& y) { return c->getBBox(a, b, x, y); });
}

std::string localBox(GRComp* c)
{
    return boxOf([&](int& a, int& b, int& x, int& y) { return c->getLocalBBox(a, b, x, y); });
}

std::string origin(GRComp* c)
{
    return boxOf([&](int& a, int& b, int&, int&) { return c->getOrigin(a, b); });
}

std::vector<GRComp*> childrenOf(const GRGroup& g)
{
    std::vector<GRComp*> out;
    for (int i = 0; i < g.count(); ++i) out.push_back(g.getComp(i));
    return out;
}

TEST_F(GroupTest, InsertClampsTheIndex)
{
    const struct {
        int index;
        int expectedPlace;
    } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {3, 3}, {1000, 3}};
    for (const auto& c : cases) {
        GRGroup g(nullptr, 0, 0);
        TestLeaf* a = new TestLeaf(&g);
        new TestLeaf(&g);
        new TestLeaf(&g);
        EXPECT_EQ(g.getComp(2)->getParent(), &g);  // made with a parent: its last child
        TestLeaf* x = new TestLeaf(nullptr);
        EXPECT_EQ(g.insertComp(x, c.index), x);
        EXPECT_EQ(g.count(), 4);
        EXPECT_EQ(g.getComp(c.expectedPlace), x) << c.index;
        EXPECT_EQ(x->getParent(), &g);
        EXPECT_EQ(g.getFirst(), c.expectedPlace == 0 ? static_cast<GRComp*>(x) : a);
    }
}

TEST_F(GroupTest, ChildrenMoveBetweenGroups)
{
    GRGroup a(nullptr, 0, 0);
    GRGroup b(nullptr, 0, 0);
    TestLeaf* c1 = new TestLeaf(&a);
    TestLeaf* c2 = new TestLeaf(&a);
    TestLeaf* c3 = new TestLeaf(&a);
    b.addComp(c2);
    EXPECT_EQ(childrenOf(a), (std::vector<GRComp*>{c1, c3}));
    EXPECT_EQ(childrenOf(b), (std::vector<GRComp*>{c2}));
    EXPECT_EQ(c2->getParent(), &b);
    a.addComp(c1);  // within its own group: to the end
    EXPECT_EQ(childrenOf(a), (std::vector<GRComp*>{c3, c1}));
    a.insertComp(c1, 0);
    EXPECT_EQ(childrenOf(a), (std::vector<GRComp*>{c1, c3}));

    // Destroying a child takes it out of its group.
    delete c3;
    EXPECT_EQ(childrenOf(a), (std::vector<GRComp*>{c1}));

    // Replacing: the new one takes the place, the old one is free and alive.
    TestLeaf* fresh = new TestLeaf(nullptr);
    const int alive = TestLeaf::alive;
    a.replaceComp(c1, fresh);
    EXPECT_EQ(childrenOf(a), (std::vector<GRComp*>{fresh}));
    EXPECT_EQ(c1->getParent(), nullptr);
    EXPECT_EQ(TestLeaf::alive, alive);
    a.replaceComp(c1, c2);       // c1 is no child: nothing
    a.replaceComp(fresh, nullptr);
    a.replaceComp(nullptr, c2);
    a.removeComp(c1);
    EXPECT_EQ(childrenOf(a), (std::vector<GRComp*>{fresh}));
    EXPECT_EQ(c2->getParent(), &b);
    delete c1;
}

TEST_F(GroupTest, RemovedChildrenAreHandedBackAlive)
{
    GRGroup g(nullptr, 0, 0);
    for (int i = 0; i < 4; ++i) new TestLeaf(&g);
    const int alive = TestLeaf::alive;
    GRComp* second = g.getComp(1);
    EXPECT_EQ(g.removeAt(1), second);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(g.count(), 3);
    std::vector<GRComp*> rest = childrenOf(g);
    g.removeAll();
    EXPECT_EQ(g.count(), 0);
    EXPECT_EQ(TestLeaf::alive, alive);
    for (GRComp* c : rest) {
        EXPECT_EQ(c->getParent(), nullptr);
        g.addComp(c);
    }
    delete second;
    g.deleteAll();
    EXPECT_EQ(g.count(), 0);
    EXPECT_EQ(TestLeaf::alive, alive - 4);
}

// A tree of 1000 components: 40 groups of 24 leaves, in nests four deep.
TEST_F(GroupTest, DeletingTheRootDestroysEveryDescendantOnce)
{
    TestLeaf::destroyed = 0;
    CountingGroup::destroyed = 0;
    const int leavesBefore = TestLeaf::alive;
    const int groupsBefore = CountingGroup::alive;
    CountingGroup* root = new CountingGroup(nullptr, 0, 0);
    std::vector<GRGroup*> groups{root};
    while (groups.size() < 40) {
        GRGroup* parent = groups[(groups.size() - 1) / 3];
        groups.push_back(new CountingGroup(parent, 1, 1));
    }
    for (GRGroup* g : groups) {
        for (int i = 0; i < 24; ++i) new TestLeaf(g);
    }
    EXPECT_EQ(CountingGroup::alive - groupsBefore + TestLeaf::alive - leavesBefore, 1000);
    delete root;
    EXPECT_EQ(TestLeaf::alive, leavesBefore);
    EXPECT_EQ(CountingGroup::alive, groupsBefore);
    EXPECT_EQ(TestLeaf::destroyed + CountingGroup::destroyed, 1000);
}

TEST_F(GroupTest, BoxesAreTheUnionOfTheChildren)
{
    GRGroup empty(nullptr, 7, 7);
    EXPECT_EQ(localBox(&empty), "none");
    EXPECT_EQ(boxIn(&empty), "none");
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& d) { return empty.getInnerBBox(a, b, c, d); }),
              "none");
    EXPECT_FALSE(empty.hasCoordinates());
    EXPECT_EQ(empty.getFirst(), nullptr);
    EXPECT_EQ(origin(&empty), "7 7 -77 -77");

    GRGroup g(nullptr, 10, 20);
    new TestLeaf(&g);  // no box: no part of the union
    g.getComp(0)->setMode(2);
    EXPECT_FALSE(g.hasCoordinates());
    new GRRectangle(&g, 0, 0, 5, 5, nullptr);
    EXPECT_TRUE(g.hasCoordinates());
    EXPECT_EQ(localBox(&g), "0 0 5 5");
    EXPECT_EQ(boxIn(&g), "10 20 15 25");
    GRGroup* inner = new GRGroup(&g, -10, 3);
    new GRRectangle(inner, 2, 2, 4, 40, nullptr);
    EXPECT_EQ(localBox(&g), "-8 0 5 43");

    // The union starts from nine nines: a box beyond it keeps that corner.
    GRGroup far(nullptr, 0, 0);
    new GRRectangle(&far, 10000000, 10000001, 10000005, 10000006, nullptr);
    EXPECT_EQ(localBox(&far), "9999999 9999999 10000005 10000006");

    // The inner box: the first child's own inner box, widened by the boxes
    // of the others in the group's coordinates.
    GRGroup h(nullptr, 0, 0);
    GRGroup* first = new GRGroup(&h, 10, 10);
    new GRRectangle(first, 0, 0, 5, 5, nullptr);
    new GRRectangle(&h, 20, 20, 30, 30, nullptr);
    EXPECT_EQ(boxOf([&](int& a, int& b, int& c, int& d) { return h.getInnerBBox(a, b, c, d); }),
              "0 0 30 30");
}

TEST_F(GroupTest, MovesAndScalesPassDown)
{
    GRGroup g(nullptr, -3, 7);
    GRRectangle* r = new GRRectangle(&g, 0, 0, 10, 20, nullptr);
    GRRectangle* s = new GRRectangle(&g, -3, -3, 3, 3, nullptr);
    g.scale(50, 100);  // truncated towards zero
    EXPECT_EQ(origin(&g), "-1 3 -77 -77");
    EXPECT_EQ(localBox(r), "0 0 5 10");
    EXPECT_EQ(localBox(s), "-1 -1 1 1");

    // moveTo places the origin, not the box; normalise makes them coincide.
    GRGroup h(nullptr, 0, 0);
    new GRRectangle(&h, 4, 4, 10, 12, nullptr);
    new GRRectangle(&h, 6, 5, 8, 6, nullptr);
    h.moveTo(0, 0);
    EXPECT_EQ(boxIn(&h), "4 4 10 12");
    h.moveBy(2, 3);
    EXPECT_EQ(origin(&h), "2 3 -77 -77");
    h.normalise();
    EXPECT_EQ(localBox(&h), "0 0 6 8");
    h.moveTo(0, 0);
    EXPECT_EQ(boxIn(&h), "0 0 6 8");
    GRGroup empty(nullptr, 5, 5);
    empty.normalise();
    EXPECT_EQ(origin(&empty), "5 5 -77 -77");
}

TEST_F(GroupTest, WordsAndStylesPassDown)
{
    UIProp* normal = UIProp::lookup("NORMAL");
    UIProp* tab = UIProp::lookup("TABFIELD");
    GRGroup g(nullptr, 0, 0);
    GRRectangle* a = new GRRectangle(&g, 0, 0, 1, 1, nullptr);
    GRGroup* inner = new GRGroup(&g, 0, 0);
    GRRectangle* b = new GRRectangle(inner, 0, 0, 1, 1, UIProp::lookup("SELECTED"));
    g.setState(1)->setFashion(2);
    for (GRComp* c : {static_cast<GRComp*>(&g), static_cast<GRComp*>(a), static_cast<GRComp*>(inner), static_cast<GRComp*>(b)}) {
        EXPECT_EQ(c->getState(), 1);
        EXPECT_EQ(c->getFashion(), 2);
    }
    g.replaceStyle(normal, tab);
    EXPECT_EQ(g.getStyle(), tab);
    EXPECT_EQ(a->getStyle(), tab);
    EXPECT_EQ(inner->getStyle(), tab);
    EXPECT_EQ(b->getStyle(), UIProp::lookup("SELECTED"));
}

// Layout runs over every child whatever its flag; drawing lays a flagged
// group out first.
TEST_F(GroupTest, LayoutAndDrawing)
{
    GRGroup g(nullptr, 0, 0);
    TestLeaf* still = new TestLeaf(&g, 0);
    TestLeaf* moving = new TestLeaf(&g, 1);
    still->markLaidOut();
    EXPECT_EQ(g.layout(), 1);
    EXPECT_EQ(still->layouts, 1);
    EXPECT_EQ(moving->layouts, 1);
    EXPECT_FALSE(g.needsLayout());
    delete moving;
    EXPECT_EQ(g.layout(), 0);

    DrawRecorder dc;
    g.draw(&dc);  // laid out already
    EXPECT_EQ(still->layouts, 2);
    still->invalidate();  // a flagged leaf alone changes nothing
    g.draw(&dc);
    EXPECT_EQ(still->layouts, 2);
    g.invalidate();
    g.draw(nullptr);  // laid out even without a context
    EXPECT_EQ(still->layouts, 3);
    EXPECT_FALSE(g.needsLayout());
}

TEST_F(GroupTest, DeepCopy)
{
    GRGroup source(nullptr, 4, 5);
    source.setStyle(UIProp::lookup("SELECTED"))->setFashion(1);
    new GRRectangle(&source, 1, 2, 3, 4, nullptr);
    GRGroup* inner = new GRGroup(&source, 7, 8);
    GROval* oval = new GROval(inner, 0, 0, 9, 9, UIProp::lookup("TABFIELD"));
    GRPoly* poly = new GRPoly(inner, 0, nullptr);
    poly->addPoint(1, 1);
    poly->addPoint(5, 1);

    GRGroup target(nullptr, 0, 0);
    GRComp* copy = source.copyComp(&target);
    ASSERT_EQ(target.count(), 1);
    EXPECT_EQ(target.getComp(0), copy);
    EXPECT_EQ(copy->classId(), GR_GROUP);
    EXPECT_EQ(copy->getStyle(), UIProp::lookup("NORMAL"));
    EXPECT_EQ(copy->getFashion(), 0);
    EXPECT_EQ(origin(copy), "4 5 -77 -77");
    GRGroup* g = static_cast<GRGroup*>(copy);
    ASSERT_EQ(g->count(), 2);
    EXPECT_EQ(localBox(g->getComp(0)), "1 2 3 4");
    GRGroup* innerCopy = static_cast<GRGroup*>(g->getComp(1));
    EXPECT_NE(innerCopy, inner);
    EXPECT_EQ(origin(innerCopy), "7 8 -77 -77");
    ASSERT_EQ(innerCopy->count(), 2);
    EXPECT_NE(dynamic_cast<GROval*>(innerCopy->getComp(0)), nullptr);
    EXPECT_EQ(innerCopy->getComp(0)->getStyle(), oval->getStyle());
    EXPECT_EQ(localBox(innerCopy->getComp(1)), "1 1 5 1");
    EXPECT_EQ(boxIn(&source), boxIn(copy));
}

// Names the components it is told of and checks that a component is in a
// group whenever it joins or leaves a canvas.
class RecordingHooks : public GRBindingHooks {
public:
    void attachToCanvas(GRComp* c) override
    {
        EXPECT_NE(c->getParent(), nullptr);
        calls.push_back("attach " + names[c]);
    }
    void detachFromCanvas(GRComp* c) override
    {
        EXPECT_NE(c->getParent(), nullptr);
        calls.push_back("leave " + names[c]);
    }
    void detachComp(GRComp* c) override { calls.push_back("dead " + names[c]); }

    std::map<GRComp*, std::string> names;
    std::vector<std::string> calls;
};

TEST_F(GroupTest, BindingsAreToldOnceInOrder)
{
    RecordingHooks hooks;
    GRBindingHooks* previous = grSetBindingHooks(&hooks);
    GRGroup* a = new GRGroup(nullptr, 0, 0);
    GRGroup* b = new GRGroup(nullptr, 0, 0);
    hooks.names[a] = "A";
    hooks.names[b] = "B";
    TestLeaf* x = new TestLeaf(nullptr);
    TestLeaf* y = new TestLeaf(nullptr);
    hooks.names[x] = "x";
    hooks.names[y] = "y";

    a->addComp(x);     // attach x
    a->insertComp(y, 0);  // attach y
    b->addComp(x);     // leave x (from A), attach x
    a->removeComp(y);  // leave y
    delete y;          // dead y
    delete x;          // dead x, leave x
    a->addComp(b);     // attach B
    TestLeaf* z = new TestLeaf(nullptr);
    hooks.names[z] = "z";
    b->addComp(z);     // attach z
    delete a;          // leave B, leave z, dead z, dead B, dead A
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"attach x", "attach y", "leave x", "attach x", "leave y",
                                        "dead y", "dead x", "leave x", "attach B", "attach z",
                                        "leave B", "leave z", "dead z", "dead B", "dead A"}));
    EXPECT_EQ(grSetBindingHooks(previous), &hooks);
    EXPECT_NE(grBindingHooks(), &hooks);
}

std::string listing(GRComp& c)
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&text, &size);
    c.debugPrint(f, 0);
    std::fclose(f);
    std::string s(text, size);
    std::free(text);
    return s;
}

// Group g at (3, 4) holding r (0, 0, 5, 5) and group h at (1, 1) holding
// s (1, 1, 2, 2): r is at (3, 4, 8, 9) on the canvas, s at (5, 6, 6, 7).
TEST_F(GroupTest, DebugListing)
{
    GRGroup g(nullptr, 3, 4);
    GRRectangle* r = new GRRectangle(&g, 0, 0, 5, 5, nullptr);
    GRGroup* h = new GRGroup(&g, 1, 1);
    GRRectangle* s = new GRRectangle(h, 1, 1, 2, 2, nullptr);
    new TestLeaf(h);
    const std::string gn = g.getName(), rn = r->getName(), hn = h->getName(),
                      sn = s->getName(), ln = h->getComp(1)->getName();
    EXPECT_EQ(listing(g), "GRGroup null." + gn + ", bbox=(3 4 8 9), size=2, x=3, y=4\n" +
                              "  GRRectangle " + gn + "." + rn + ", bbox=(3 4 8 9)...(0)\n" +
                              "  GRGroup " + gn + "." + hn + ", bbox=(5 6 6 7), size=2, x=1, y=1\n" +
                              "    GRRectangle " + hn + "." + sn + ", bbox=(5 6 6 7)...(0)\n" +
                              "    GRComp " + hn + "." + ln + "...(1)\n" +
                              "...(1)\n");
    GRGroup empty(nullptr, 0, 0);
    EXPECT_EQ(listing(empty), "GRGroup null." + std::string(empty.getName()) +
                                  ", size=0, x=0, y=0\n");
}

}  // namespace
