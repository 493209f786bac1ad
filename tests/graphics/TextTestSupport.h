// Shared by the text tests: the binding requests of the text builders
// recorded, and a fixture with the application's vocabulary, the graphics
// services installed, a shell that keeps its notices, and variables of the
// tests' own in a structure "GRTEXT", removed after each test.
#pragma once

#include "ComponentTestSupport.h"

#include "BVMLing.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarTypeDouble.h"
#include "GRBindingHooks.h"
#include "GRServices.h"
#include "GRText.h"
#include "GRTextObject.h"
#include "vocab_test_support.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What the builders asked of the shell, in order. Each request is answered
// with a token of its own, never dereferenced.
class RecordingBindingHooks : public GRBindingHooks {
public:
    struct Request {
        std::string kind;  // "text", "edit" or "button"
        GRComp* comp;
        std::string key;  // the text key, or the button's argument
        BVVar* variable;
        BVAction* action;
        GRBinding* answer;
    };

    GRBinding* makeTextBinding(GRComp* comp, const char* textKey) override
    {
        return add({"text", comp, textKey ? textKey : "(null)", nullptr, nullptr, nullptr});
    }
    GRBinding* makeEditBinding(GRComp* comp, BVVar* variable, const char* textKey) override
    {
        return add({"edit", comp, textKey ? textKey : "(null)", variable, nullptr, nullptr});
    }
    GRBinding* makeButtonBinding(GRComp* comp, BVAction* action, const char* argument) override
    {
        return add({"button", comp, argument ? argument : "(null)", nullptr, action, nullptr});
    }

    std::vector<Request> requests;

private:
    GRBinding* add(Request request)
    {
        request.answer = reinterpret_cast<GRBinding*>(&tokens_[requests.size() % sizeof tokens_]);
        requests.push_back(request);
        return request.answer;
    }
    char tokens_[64] = {};
};

class TextTest : public ComponentTest {
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        vocabularySetUp();
        grInstallServices();
        static bool made = false;
        if (!made) {
            BVVarTypeDouble::create("GRT_TEMP", "Temperature", "\xB0" "C", "cross", "TEMP");
            BVVar::parseFromString(BVStr("* T_STRUCT GRTEXT s_p * * * {Text tests}"));
            made = true;
        }
        previousShell_ = bvSetShell(&shell_);
        previousHooks_ = grSetBindingHooks(&hooks_);
    }
    void TearDown() override
    {
        for (auto it = vars_.rbegin(); it != vars_.rend(); ++it) delete *it;
        grSetBindingHooks(previousHooks_);
        bvSetShell(previousShell_);
        ComponentTest::TearDown();
    }

    // A variable of GRTEXT from the rest of a description line
    // ("T_TEMP T_EVAP s_p -10 -80 150 {Evap.temp}"), removed after the test.
    BVVar* makeVar(const std::string& rest)
    {
        BVVar* v = BVVar::parseFromString(BVStr(("GRTEXT " + rest).c_str()));
        vars_.push_back(v);
        return v;
    }
    // Destroys a variable of makeVar now.
    void destroyVar(BVVar* v)
    {
        for (auto it = vars_.begin(); it != vars_.end(); ++it) {
            if (*it == v) {
                vars_.erase(it);
                break;
            }
        }
        delete v;
    }

    std::string log() const
    {
        std::ifstream in(tempDir() + "/briv.err");
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    RecordingShell shell_;
    RecordingBindingHooks hooks_;

private:
    BVShell* previousShell_ = nullptr;
    GRBindingHooks* previousHooks_ = nullptr;
    std::vector<BVVar*> vars_;
};
