// The recommended design velocities of the preferences carry the limits a
// refrigerant line can carry, 0.1 to 50 m/s: their editor refuses a velocity
// outside them as every field refuses one, in SI and in Imperial units, and a
// preference file holding one has it refused.
#include "WorkflowSupport.h"

#include "GRBinding.h"
#include "GRCanvas.h"
#include "GREdit.h"
#include "GRBaseEditText.h"
#include "GRPage.h"

#include "BVAction.h"
#include "BVVar.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kVelocities[] = {"_PREF.PREF_RECVEL_HOT", "_PREF.PREF_RECVEL_WET", "_PREF.PREF_RECVEL_DRY",
                                   "_PREF.PREF_RECVEL_LIQ"};

constexpr unsigned kEnter = 0xff0d;
constexpr unsigned kEscape = 0xff1b;

BVVar* var(const char* path) { return BVVar::lookupGlobal(BVStr(path), 1); }

// The value field of the variable on the preferences page, as drawn now.
GRComp* preferenceField(BVVar* variable)
{
    GRCanvas* canvas = GRCanvas::lookup("PREFERENCES");
    canvas->draw(1);
    for (int i = 0; i < canvas->bindingCount(); ++i) {
        auto* edit = dynamic_cast<GRBindingEdit*>(canvas->listedBinding(i));
        if (edit && edit->getVar() == variable) return edit->getComp();
    }
    return nullptr;
}

GRBaseEditText* textEditor()
{
    GRBaseEdit* editor = GREdit::getEditor();
    return editor && editor->classId() == 53 ? static_cast<GRBaseEditText*>(editor) : nullptr;
}

} // namespace

TEST(PreferredVelocity, EachCarriesTheLimitsOfARefrigerantLineInMetresPerSecond)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        for (const char* path : kVelocities) {
            SCOPED_TRACE(path);
            BVVar* velocity = var(path);
            ASSERT_TRUE(velocity->hasMin());
            ASSERT_TRUE(velocity->hasMax());
            EXPECT_EQ(velocity->getMin(), 0.1);
            EXPECT_EQ(velocity->getMax(), 50.0);
            EXPECT_EQ(velocity->checkCValue(BVStr("0")), 2);
            EXPECT_EQ(velocity->checkCValue(BVStr("54")), 3);
        }
    });
}

// What the user typed into the wet line's velocity on the preferences page:
// refused with the limits in the display unit (1 ft = 0.3048 m: 0.1 m/s is
// 0.328 ft/s, 50 m/s is 164 ft/s), the editor kept open and the velocity
// kept; a velocity within them is stored in m/s.
TEST(PreferredVelocity, TheEditorRefusesAVelocityOutsideTheLimits)
{
    runIsolated([] {
        StartedApp app;
        ASSERT_EQ(app.start(), 0);
        ASSERT_EQ(BVAction::executeByName("ACTION_EDIT_PREFERENCES", ""), 0);
        GRCanvas* canvas = GRCanvas::lookup("PREFERENCES");
        BVVar* wet = var("_PREF.PREF_RECVEL_WET");
        const struct {
            const char* units;
            const char* typed;
            const char* hint;    // the editor's hint after Enter; null: accepted
            const char* stored;  // the value then, m/s
        } cases[] = {
            {"SI", "0", "Below the minimum: Min=0.100, Max=50.0", "12"},
            {"SI", "54", "Above the maximum: Min=0.100, Max=50.0", "12"},
            {"SI", "1055", "Above the maximum: Min=0.100, Max=50.0", "12"},
            {"SI", "20", nullptr, "20"},
            {"Imperial", "0.2", "Below the minimum: Min=0.328, Max=164", "20"},
            {"Imperial", "165", "Above the maximum: Min=0.328, Max=164", "20"},
            {"Imperial", "100", nullptr, "30.48"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.units) + " " + c.typed);
            var("_PREF.UNITSYSTEM")->setCValue(BVStr(c.units));
            GRComp* field = preferenceField(wet);
            ASSERT_NE(field, nullptr);
            clickOnMiddle(app.gui, canvas, field);
            ASSERT_NE(textEditor(), nullptr);
            app.gui.type(c.typed);
            app.gui.key(kEnter);
            if (c.hint) {
                ASSERT_NE(textEditor(), nullptr);
                EXPECT_STREQ(textEditor()->getHint(), c.hint);
                app.gui.key(kEscape);
            }
            EXPECT_FALSE(GREdit::isOpen());
            EXPECT_EQ(valueOf("_PREF.PREF_RECVEL_WET"), c.stored);
        }
    });
}

// A preference file whose velocities lie outside the limits: each takes its
// default, and one notice names them all.
TEST(PreferredVelocity, APreferenceFileVelocityOutsideTheLimitsTakesTheDefault)
{
    runIsolated([] {
        StartedApp app;
        std::filesystem::create_directories(app.programDirectory());
        std::ofstream(app.programDirectory() + "briv.prf")
            << "_PREF.PREF_RECVEL_HOT \"1055\"\n_PREF.PREF_RECVEL_WET \"0\"\n_PREF.PREF_RECVEL_DRY \"54\"\n"
               "_PREF.PREF_RECVEL_LIQ \"0.05\"\n";
        app.gui.script(GuiAnswer::ok);
        ASSERT_EQ(app.start(), 0);
        EXPECT_EQ(valueOf("_PREF.PREF_RECVEL_HOT"), "15");
        EXPECT_EQ(valueOf("_PREF.PREF_RECVEL_WET"), "12");
        EXPECT_EQ(valueOf("_PREF.PREF_RECVEL_DRY"), "10");
        EXPECT_EQ(valueOf("_PREF.PREF_RECVEL_LIQ"), "1");
        ASSERT_EQ(app.startDialogs().size(), 1u);
        const std::string notice = GuiHeadless::describe(app.startDialogs()[0].request);
        for (const char* line : {"_PREF.PREF_RECVEL_HOT \"1055\"", "_PREF.PREF_RECVEL_WET \"0\"",
                                 "_PREF.PREF_RECVEL_DRY \"54\"", "_PREF.PREF_RECVEL_LIQ \"0.05\""})
            EXPECT_NE(notice.find(line), std::string::npos) << line << "\n" << notice;
    });
}
