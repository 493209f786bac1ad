/*
 * Writes text through a temporary file and a rename, and formats numbers and comment text for
 * generated files.
 */
#include "textfile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

bool writeTextFile(const std::string& path, const std::string& text, std::string& error)
{
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "w");
    if (f == nullptr) {
        error = "cannot write " + tmp;
        return false;
    }
    const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered text may reach the disk only at fclose, so its result counts as much as that of
    // fwrite.
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !closed) {
        std::remove(tmp.c_str());
        error = "writing " + tmp + " failed";
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        error = "cannot replace " + path;
        return false;
    }
    return true;
}

std::string shortestNumber(double v)
{
    char buf[40];
    // 17 significant digits are enough for any finite IEEE double, so the last pass is exact; 0.1
    // already stops at 6 digits as "0.1".
    for (int prec = 6; prec <= 17; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::string commentBlock(const std::string& text)
{
    std::istringstream words(text);
    std::string w, line = "//", out;
    while (words >> w) {
        // The 1 is the space put before the word.
        if (line.size() + 1 + w.size() > 100) {
            out += line + "\n";
            line = "//";
        }
        line += " " + w;
    }
    return out + line + "\n";
}
