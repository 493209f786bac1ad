#include "InstanceFile.h"

#include "MainApp.h"

#include "BVErrZel.h"
#include "BVFil.h"
#include "BVRole.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarArray.h"

#include <string>

namespace {

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// Splits the text of an instance file into words and line ends.
class InstanceWords {
public:
    enum Kind { word, lineEnd, end };

    explicit InstanceWords(const std::string& text) : text_(text) {}

    // The next word (into `word`), line end or the end of the text.
    Kind next(std::string& word)
    {
        while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
        if (at_ >= text_.size()) return end;
        if (text_[at_] == '\n') {
            ++at_;
            return lineEnd;
        }
        word.clear();
        if (text_[at_] == '"') {
            ++at_;
            while (at_ < text_.size()) {
                const char c = text_[at_++];
                if (c != '"') {
                    word += c;
                } else if (at_ < text_.size() && text_[at_] == '"') {
                    word += '"';
                    ++at_;
                } else {
                    break;
                }
            }
            return Kind::word;
        }
        while (at_ < text_.size() && !isBlank(text_[at_]) && text_[at_] != '\n') word += text_[at_++];
        return Kind::word;
    }

    // Passes the words up to and including the next line end; false at the
    // end of the text.
    bool skipLine()
    {
        std::string ignored;
        for (;;) {
            const Kind kind = next(ignored);
            if (kind == end) return false;
            if (kind == lineEnd) return true;
        }
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

    const std::string& text_;
    std::size_t at_ = 0;
};

// The variable at the dotted path from the global scope, or null. Unlike the
// framework's lookup it asks nothing when the path runs through a variable
// that is no structure: a line of a file that names nothing is only skipped.
BVVar* findVariable(const std::string& path)
{
    BVStruct* scope = BVVar::getGlobalScope();
    std::size_t from = 0;
    while (scope) {
        const std::size_t dot = path.find('.', from);
        const std::string name = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        BVVar* field = scope->lookupField(BVStr(name.c_str()), 0);
        if (!field || dot == std::string::npos) return field;
        scope = field->classId() == BV_STRUCT ? static_cast<BVStruct*>(field) : nullptr;
        from = dot + 1;
    }
    return nullptr;
}

// "$INSTANCE <prototype> <name>": the prototype copied under the name. A
// line without both names, whose prototype is no structure, or whose dotted
// name leads into no structure, makes nothing. A name that names a variable already makes nothing either: the
// lines that follow set the members of that one (a project read twice).
// Returns false at the end of the text.
bool readInstanceLine(InstanceWords& words)
{
    std::string prototype, name;
    InstanceWords::Kind kind = words.next(prototype);
    if (kind != InstanceWords::word) return kind != InstanceWords::end;
    kind = words.next(name);
    if (kind != InstanceWords::word) return kind != InstanceWords::end;
    const bool more = words.skipLine();

    BVVar* source = findVariable(prototype);
    if (!source || source->classId() != BV_STRUCT) {
        bvWarning("readInstanceFile", "No structure %s to make the instance %s of", prototype.c_str(),
                  name.c_str());
        return more;
    }
    // A dotted name is made at its path: the structure holding it must exist.
    const std::size_t dot = name.rfind('.');
    BVVar* parent = dot == std::string::npos ? BVVar::getGlobalScope() : findVariable(name.substr(0, dot));
    if (!parent || parent->classId() != BV_STRUCT) {
        bvWarning("readInstanceFile", "No structure to hold the instance %s of %s", name.c_str(),
                  prototype.c_str());
        return more;
    }
    if (!findVariable(name)) source->copyVar(BVVar::getGlobalScope(), BVStr(name.c_str()));
    return more;
}

void applyInstanceText(const std::string& text)
{
    InstanceWords words(text);
    std::string word;
    for (;;) {
        InstanceWords::Kind kind = words.next(word);
        if (kind == InstanceWords::end) return;
        if (kind == InstanceWords::lineEnd) continue;
        if (word == "$INSTANCE") {
            if (!readInstanceLine(words)) return;
            continue;
        }
        BVVar* variable = findVariable(word[0] == '$' ? "$" + word : word);
        if (!variable) {
            if (!words.skipLine()) return;
            continue;
        }
        if (variable->classId() == BV_VARARRAY) {
            auto* array = static_cast<BVVarArray*>(variable);
            array->clear();
            while ((kind = words.next(word)) == InstanceWords::word) array->append(BVStr(word.c_str()));
            if (kind == InstanceWords::end) return;
            continue;
        }
        kind = words.next(word);
        if (kind == InstanceWords::end) return;
        if (kind == InstanceWords::lineEnd) continue;
        variable->setCValue(BVStr(word.c_str()));
        if (!words.skipLine()) return;
    }
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

bool isWritten(const BVVar* variable, int preferences)
{
    const BVRole* role = variable->getRole();
    if (preferences) return role == rolePref;
    return role == roleSP || role == roleCP || role == roleConst;
}

// The value in double quotes, each double quote in it doubled.
void writeQuoted(std::FILE* stream, const char* value)
{
    std::fputc('"', stream);
    for (const char* c = value; *c; ++c) {
        if (*c == '"') std::fputc('"', stream);
        std::fputc(*c, stream);
    }
    std::fputc('"', stream);
}

} // namespace

int readInstanceFile(const char* kindName)
{
    int result = 0;
    BVFil* kind = rsrcGetFile(kindName);
    if (kind->countChars() > 0) {
        // A copy: change actions fired on the way may read files themselves.
        if (const char* text = kind->readAll()) {
            const std::string content = text;
            result = 1;
            applyInstanceText(content);
        }
    }
    theMainApp().setModified(0);
    return result;
}

int writeInstanceFile(const char* kindName, BVStruct* structure, int preferences, bool askExit)
{
    BVFil* kind = rsrcGetFile(kindName);
    std::FILE* stream = kind->open("w");
    if (stream) {
        writeInstance(stream, structure, preferences);
        if (kind->close() == 0) return 1;
    } else if (askExit) {
        rsrcAskExit("Illegal file name for save...");
        return 0;
    }
    rsrcNotice("Could not save file: %s", kind->getFullPath().getCValue());
    return 0;
}

void writeInstance(std::FILE* stream, BVStruct* structure, int preferences)
{
    if (!stream || !structure) return;
    for (int i = 0; i < structure->getFieldCount(); ++i) {
        BVVar* member = structure->getFieldAt(i);
        if (!isWritten(member, preferences)) continue;
        if (member->classId() == BV_STRUCT) {
            auto* inner = static_cast<BVStruct*>(member);
            BVStruct* prototype = inner->getPrototype();
            if (prototype && prototype != inner) {
                std::fputs("$INSTANCE ", stream);
                std::fputs(prototype->getName(), stream);
                std::fputc(' ', stream);
                std::fputs(inner->getName(), stream);
                std::fputc('\n', stream);
            }
            writeInstance(stream, inner, preferences);
        } else if (member->classId() == BV_VARARRAY) {
            auto* array = static_cast<BVVarArray*>(member);
            std::fputs(array->getName(), stream);
            for (int j = 0; j < array->getCount(); ++j) {
                std::fputc(' ', stream);
                writeQuoted(stream, array->getCValueAt(j));
            }
            std::fputc('\n', stream);
        } else {
            std::fputs(member->getName(), stream);
            std::fputc(' ', stream);
            writeQuoted(stream, member->getCValue());
            std::fputc('\n', stream);
        }
    }
}
