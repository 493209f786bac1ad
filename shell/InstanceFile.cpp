#include "InstanceFile.h"

#include "MainApp.h"

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVRole.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarArray.h"

#include <cstdlib>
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
        tokenLine_ = line_;
        if (at_ >= text_.size()) return end;
        if (text_[at_] == '\n') {
            ++at_;
            ++line_;
            return lineEnd;
        }
        word.clear();
        if (text_[at_] == '"') {
            ++at_;
            while (at_ < text_.size()) {
                const char c = text_[at_++];
                if (c == '\n') ++line_;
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

    // The line, counted from 1, on which the last word or line end began.
    int line() const { return tokenLine_; }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

    const std::string& text_;
    std::size_t at_ = 0;
    int line_ = 1;
    int tokenLine_ = 1;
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
// line without both names, whose prototype is no structure, whose dotted
// name leads into no structure, or whose name lies within the prototype (a
// copy that would hold itself), makes nothing; each is reported with the
// file and line, and reading goes on. A name that names a variable already
// makes nothing either: the lines that follow set the members of that one (a
// project read twice). Returns false at the end of the text.
bool readInstanceLine(InstanceWords& words, const char* path)
{
    const std::string line = std::to_string(words.line());
    std::string prototype, name;
    InstanceWords::Kind kind = words.next(prototype);
    if (kind != InstanceWords::word) return kind != InstanceWords::end;
    kind = words.next(name);
    if (kind != InstanceWords::word) return kind != InstanceWords::end;
    const bool more = words.skipLine();

    BVVar* source = findVariable(prototype);
    if (!source || source->classId() != BV_STRUCT) {
        bvWarning("readInstanceFile", "%s, line %s: no structure %s to make the instance %s of", path,
                  line.c_str(), prototype.c_str(), name.c_str());
        return more;
    }
    // A dotted name is made at its path: the structure holding it must exist.
    BVStruct* place = BVStruct::placeOf(BVVar::getGlobalScope(), BVStr(name.c_str()));
    if (!place) {
        bvWarning("readInstanceFile", "%s, line %s: no structure to hold the instance %s of %s", path,
                  line.c_str(), name.c_str(), prototype.c_str());
        return more;
    }
    auto* structure = static_cast<BVStruct*>(source);
    if (structure->holds(place)) {
        bvWarning("readInstanceFile", "%s, line %s: the instance %s of %s would lie inside %s itself",
                  path, line.c_str(), name.c_str(), prototype.c_str(), prototype.c_str());
        return more;
    }
    if (!findVariable(name)) structure->copyVar(BVVar::getGlobalScope(), BVStr(name.c_str()));
    return more;
}

// A value that the variable cannot hold as read: an enumeration's text that
// is none of its choices (unless its choices are filled in later).
bool refusesText(BVVar* variable, const std::string& text)
{
    if (variable->classId() != BV_ENUM) return false;
    auto* enumeration = static_cast<BVEnum*>(variable);
    return !enumeration->hasOpenChoices() && enumeration->indexOf(BVStr(text.c_str())) < 0;
}

} // namespace

void InstanceReading::apply(const std::string& text)
{
    InstanceWords words(text);
    std::string word;
    for (;;) {
        InstanceWords::Kind kind = words.next(word);
        if (kind == InstanceWords::end) return;
        if (kind == InstanceWords::lineEnd) continue;
        if (word == "$INSTANCE") {
            if (!readInstanceLine(words, path_.c_str())) return;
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
        set(variable, word);
        if (!words.skipLine()) return;
    }
}

void InstanceReading::set(BVVar* variable, const std::string& text)
{
    // A value the variable holds already changes nothing, also one that is
    // no choice (an enumeration's default, "Undefined").
    if (text == variable->getCValue()) return;
    if (refusesText(variable, text)) {
        refused_.push_back(std::string(variable->getName()) + " \"" + text + "\"");
        return;
    }
    // The change action waits for the end of the file: fired now, it would
    // work from a file read halfway and could rewrite a value the file sets
    // later on.
    // An enumeration stores any text (one of open choices too); another
    // variable refuses a value its check refuses.
    if (variable->setCValueNoAction(BVStr(text.c_str())) != 0 && variable->classId() != BV_ENUM) return;
    if (changedSet_.insert(variable).second) changed_.push_back(variable);
}

void InstanceReading::finish()
{
    const std::vector<BVVar*> changed = std::move(changed_);
    changed_.clear();
    changedSet_.clear();
    for (BVVar* variable : changed) variable->fireChangeAction();
}

std::string InstanceReading::refusedText() const
{
    if (refused_.empty()) return "";
    std::string text = "Values in " + path_ + " that are none of their choices were not read:";
    const std::size_t shown = refused_.size() > 10 ? 9 : refused_.size();
    for (std::size_t i = 0; i < shown; ++i) text += "\n" + refused_[i];
    if (shown < refused_.size()) text += "\nand " + std::to_string(refused_.size() - shown) + " more";
    return text;
}

namespace {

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
            InstanceReading reading(kind->getFullPath().getCValue());
            reading.apply(content);
            reading.finish();
            const std::string refused = reading.refusedText();
            if (!refused.empty()) rsrcNotice("%s", refused.c_str());
        }
    }
    theMainApp().setModified(0);
    return result;
}

std::string projectText()
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = ::open_memstream(&buffer, &size);
    if (!stream) return std::string();
    writeInstance(stream, BVVar::getGlobalScope(), 0);
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

int instanceLineCount(const std::string& text)
{
    InstanceWords words(text);
    std::string word;
    int lines = 0;
    for (;;) {
        const InstanceWords::Kind kind = words.next(word);
        if (kind == InstanceWords::end) return lines;
        if (kind == InstanceWords::lineEnd) continue;
        if (word == "$INSTANCE" || findVariable(word[0] == '$' ? "$" + word : word)) ++lines;
        if (!words.skipLine()) return lines;
    }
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
    rsrcNotice("Could not save %s: %s", kind->getFullPath().getCValue(), kind->lastError().c_str());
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
