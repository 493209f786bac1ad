// A whole project text for tests of damaged or hand-made project files: the
// project as a save would write it now, with the lines of an overlay put in.
// Only a file that holds all a saved project holds is opened, so a test that
// means one damaged value writes that value into a whole project.
#pragma once

#include "InstanceFile.h"

#include "BVStruct.h"
#include "BVVar.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The project text of now (projectText) with the overlay's lines: a line
// whose first word is a path the text holds takes that line's place, any
// other line goes to the end. An overlay line "$INSTANCE <prototype> <name>"
// brings a whole record with it, the prototype's values under the name as a
// save writes them, which later lines of the overlay may change.
inline std::string wholeProjectText(const std::string& overlay)
{
    std::vector<std::string> lines;
    std::map<std::string, std::size_t> at;
    const auto firstWord = [](const std::string& line) { return line.substr(0, line.find(' ')); };
    const auto put = [&](const std::string& line) {
        const std::string word = firstWord(line);
        const auto found = at.find(word);
        if (found != at.end() && word != "$INSTANCE") {
            lines[found->second] = line;
            return;
        }
        at[word] = lines.size();
        lines.push_back(line);
    };
    std::istringstream base(projectText());
    for (std::string line; std::getline(base, line);) put(line);
    std::istringstream added(overlay);
    for (std::string line; std::getline(added, line);) {
        put(line);
        std::istringstream words(line);
        std::string keyword, prototypePath, name;
        words >> keyword >> prototypePath >> name;
        BVStruct* prototype = keyword == "$INSTANCE" ? BVStruct::lookupGlobal(BVStr(prototypePath.c_str())) : nullptr;
        if (!prototype) continue;
        char* buffer = nullptr;
        std::size_t size = 0;
        std::FILE* stream = ::open_memstream(&buffer, &size);
        writeInstance(stream, prototype, 0);
        std::fclose(stream);
        std::istringstream record(std::string(buffer, size));
        std::free(buffer);
        for (std::string member; std::getline(record, member);)
            put(name + member.substr(prototypePath.size()));
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}
