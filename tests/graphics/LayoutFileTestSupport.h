// Shared by the tests of the layout-file and CAD readers and of the
// component pictures: the file kinds "FILE_FLG" (".flg") and "FILE_ACD"
// (".txt") over the fixtures of tests/graphics/data, a working directory of
// the test's own, readings that keep what they print, and the named groups a
// test made taken away again at its end.
#pragma once

#include "BVFil.h"
#include "GRGroup.h"
#include "GRLayoutReader.h"
#include "GRNamed.h"
#include "GRPoly.h"
#include "GRTag.h"
#include "comp_db_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

const std::string kLayoutData = VELOMAR_TEST_DATA_DIR;

class LayoutFiles {
public:
    // Files are looked for in the fixtures; the working directory is workDir.
    explicit LayoutFiles(const std::string& workDir)
        : directories_(workDir), previous_(BVFil::setDirectoryService(&directories_))
    {
        BVFil::resetDirectories();
        useDirectory(kLayoutData);
        flg_ = std::make_unique<BVFil>("FILE_FLG", 1, "layout", ".flg", "File with BRIV graphics");
        acd_ = std::make_unique<BVFil>("FILE_ACD", 1, "acad", ".txt", "File with ACAD graphics");
        const BVHashList<GRNamed>& named = GRNamed::getRegistry();
        for (int i = 0; i < named.count(); ++i) namedBefore_.insert(named.getAt(i));
    }
    ~LayoutFiles()
    {
        forgetNamed();
        acd_.reset();
        flg_.reset();
        BVFil::setDirectoryService(previous_);
        BVFil::resetDirectories();
    }
    LayoutFiles(const LayoutFiles&) = delete;
    LayoutFiles& operator=(const LayoutFiles&) = delete;

    // The program's own files (mode 1) are read from the directory.
    static void useDirectory(const std::string& directory)
    {
        BVFil::setDirectory(1, directory.c_str());
    }

    // Deletes the named groups made since the start.
    void forgetNamed()
    {
        const BVHashList<GRNamed>& named = GRNamed::getRegistry();
        for (int i = named.count() - 1; i >= 0; --i) {
            if (!namedBefore_.count(named.getAt(i))) delete named.getAt(i);
        }
    }

    // Reads a layout file (or a CAD listing), keeping what it printed.
    GRGroup* read(GRGroup* group, const char* name, const char* prefix = nullptr)
    {
        testing::internal::CaptureStdout();
        GRGroup* result = grParseIntoGRGroup(group, name, prefix);
        out = testing::internal::GetCapturedStdout();
        return result;
    }
    GRGroup* readCad(GRGroup* group, const char* name)
    {
        testing::internal::CaptureStdout();
        GRGroup* result = grParseIntoGRGroup_ACAD(group, name);
        out = testing::internal::GetCapturedStdout();
        return result;
    }

    // What the last reading printed.
    std::string out;

private:
    FixedDirectoryService directories_;
    BVDirectoryService* previous_;
    std::unique_ptr<BVFil> flg_;
    std::unique_ptr<BVFil> acd_;
    std::set<GRNamed*> namedBefore_;
};

inline void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The first member of the tag of that name; null when there is none.
inline GRComp* tagged(const char* name)
{
    GRTag* tag = GRTag::lookup(name);
    return tag && tag->count() > 0 ? tag->getComp(0) : nullptr;
}

// "x y" of every point of a polyline.
inline std::string pointsOf(GRComp* comp)
{
    auto* poly = dynamic_cast<GRPoly*>(comp);
    if (!poly) return "not a polyline";
    std::string s;
    for (int i = 0; i < poly->count(); ++i) {
        s += (i ? ", " : "") + std::to_string(poly->getX(i)) + " " + std::to_string(poly->getY(i));
    }
    return s;
}
