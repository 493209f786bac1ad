// Helpers of the tests of variables: structures below the global scope that
// go again at the end of a test (so that the global scope is empty between
// tests), a recording registry of canvas text objects and the listing of a
// variable as a text.
#pragma once

#include "BVRole.h"
#include "BVStruct.h"
#include "BVTextObjectRegistry.h"
#include "BVVar.h"

#include "FrameworkTestSupport.h"

#include <cstdio>
#include <string>
#include <vector>

// Deletes the structure (and with it its fields) at the end of the scope.
class OwnedStruct {
public:
    explicit OwnedStruct(BVStruct* s) : s_(s) {}
    ~OwnedStruct() { delete s_; }
    OwnedStruct(const OwnedStruct&) = delete;
    OwnedStruct& operator=(const OwnedStruct&) = delete;
    BVStruct* operator->() const { return s_; }
    BVStruct* get() const { return s_; }

private:
    BVStruct* s_;
};

// A structure directly below the global scope, deleted at the end of the scope.
class GlobalStruct : public OwnedStruct {
public:
    explicit GlobalStruct(const char* name, const char* description = "")
        : OwnedStruct(makeGlobal(name, description))
    {
    }

private:
    static BVStruct* makeGlobal(const char* name, const char* description)
    {
        BVVar::createGlobalScope();
        return new BVStruct(BVVar::getGlobalScope(), roleSP, name, description);
    }
};

// Records the variables that the canvas text objects are told to forget.
class RecordingTextObjects : public BVTextObjectRegistry {
public:
    RecordingTextObjects() : previous_(bvSetTextObjects(this)) {}
    ~RecordingTextObjects() override { bvSetTextObjects(previous_); }
    void forgetVar(BVVar* variable) override { forgotten.push_back(variable); }

    std::vector<BVVar*> forgotten;

private:
    BVTextObjectRegistry* previous_;
};

// What the stream operation writes, as one text.
template <class F>
std::string writtenText(F write)
{
    std::FILE* out = std::tmpfile();
    if (!out) return "(no temporary file)";
    write(out);
    std::rewind(out);
    std::string text;
    char buffer[512];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
    std::fclose(out);
    return text;
}

// The listing lines of the variable.
inline std::string listingOf(BVVar* variable, int indent = 0)
{
    return writtenText([&](std::FILE* out) { variable->print(out, indent); });
}

// The listing of the whole tree.
inline std::string globalListing()
{
    return writtenText([](std::FILE* out) { BVVar::printGlobals(out); });
}
