#include "InstanceFile.h"

#include "MainApp.h"

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVList.h"
#include "BVRole.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "BVVarArray.h"
#include "BVVarType.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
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
            bool closed = false;
            while (at_ < text_.size() && !closed) {
                const char c = text_[at_++];
                if (c == '\n') ++line_;
                if (c != '"') {
                    word += c;
                } else if (at_ < text_.size() && text_[at_] == '"') {
                    word += '"';
                    ++at_;
                } else {
                    closed = true;
                }
            }
            if (!closed) unclosedLine_ = tokenLine_;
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
    // The line on which a quoted word began that the text ends inside; 0
    // while there is none.
    int unclosedLine() const { return unclosedLine_; }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

    const std::string& text_;
    std::size_t at_ = 0;
    int line_ = 1;
    int tokenLine_ = 1;
    int unclosedLine_ = 0;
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

// Why the variable cannot take the text as read; "" when it can. An
// enumeration refuses a text that is none of its choices (unless its choices
// are filled in later), a number variable a text that is no number or lies
// outside the limits it is described with. The limits it holds may be those
// a calculation of the project open before set (the refrigerant's range, a
// chosen valve's set pressures); the calculation of the project read sets
// its own.
std::string refusal(BVVar* variable, const std::string& text)
{
    if (variable->classId() == BV_ENUM) {
        auto* enumeration = static_cast<BVEnum*>(variable);
        const bool refused = !enumeration->hasOpenChoices() && enumeration->indexOf(BVStr(text.c_str())) < 0;
        return refused ? "none of its choices" : "";
    }
    const auto bound = [](double value) {
        char number[64];
        std::snprintf(number, sizeof number, "%g", value);
        return std::string(number);
    };
    switch (variable->checkDeclaredCValue(BVStr(text.c_str()))) {
    case 0:
        return "";
    case 2:
        return "below " + bound(variable->getDeclaredMin());
    case 3:
        return "above " + bound(variable->getDeclaredMax());
    default: {
        // A number too large for any variable is still told as one.
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || !std::isfinite(number)) return "no number";
        if (number > variable->getDeclaredMax()) return "above " + bound(variable->getDeclaredMax());
        if (number < variable->getDeclaredMin()) return "below " + bound(variable->getDeclaredMin());
        return "no number";
    }
    }
}

bool isOutOfLimits(const std::string& reason)
{
    return reason.rfind("below ", 0) == 0 || reason.rfind("above ", 0) == 0;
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
    // The file's last line for a variable is the one that counts.
    const auto earlier = std::find_if(outOfLimits_.begin(), outOfLimits_.end(),
                                      [variable](const OutOfLimits& number) { return number.variable == variable; });
    if (earlier != outOfLimits_.end()) outOfLimits_.erase(earlier);
    const std::string reason = refusal(variable, text);
    // A number outside its limits is taken for now: given or derived is
    // known once the whole file is read.
    if (isOutOfLimits(reason)) {
        outOfLimits_.push_back({variable, text, reason, refused_.size()});
        refused_.emplace_back();
    }
    // A value the variable holds already changes nothing, also one that is
    // no choice (an enumeration's default, "Undefined").
    if (text == variable->getCValue()) return;
    // A value the variable cannot take gives way to the variable's default:
    // the project is then what the file gives it, whatever was open before.
    std::string value = text;
    if (!reason.empty() && !isOutOfLimits(reason)) {
        value = variable->getDefaultValue();
        refused_.push_back(std::string(variable->getName()) + " \"" + text + "\" (" + reason + "): " + value);
        if (value == variable->getCValue()) return;
    }
    // A number is judged above, by the limits it is described with: those it
    // holds now may follow the project open before.
    const int code = variable->getTypeCode();
    if (code == T_INT || code == T_DOUBLE) BVVar::skipNextRangeCheck();
    // The change action waits for the end of the file: fired now, it would
    // work from a file read halfway and could rewrite a value the file sets
    // later on.
    // An enumeration stores any text (one of open choices too).
    if (variable->setCValueNoAction(BVStr(value.c_str())) != 0 && variable->classId() != BV_ENUM) return;
    if (changedSet_.insert(variable).second) changed_.push_back(variable);
}

void InstanceReading::finish()
{
    const std::vector<BVVar*> changed = std::move(changed_);
    changed_.clear();
    changedSet_.clear();
    for (BVVar* variable : changed) variable->fireChangeAction();
    // The roles now are those of the file: a number given outside its
    // limits takes the default, a derived one stays as written.
    const std::vector<OutOfLimits> outOfLimits = std::move(outOfLimits_);
    outOfLimits_.clear();
    for (const OutOfLimits& number : outOfLimits) {
        const BVRole* role = number.variable->getRole();
        if (!role || !role->isEditable()) continue;
        const std::string value = number.variable->getDefaultValue();
        refused_[number.place] =
            std::string(number.variable->getName()) + " \"" + number.text + "\" (" + number.reason + "): " + value;
        BVVar::skipNextRangeCheck();
        number.variable->setCValue(BVStr(value.c_str()));
    }
    refused_.erase(std::remove(refused_.begin(), refused_.end(), std::string()), refused_.end());
}

std::string InstanceReading::refusedText() const
{
    if (refused_.empty()) return "";
    std::string text = "Values in " + path_ + " that could not be read take their defaults:";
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
    const std::string path = kind->getFullPath().getCValue();
    if (const char* text = kind->readText()) {
        // A copy: change actions fired on the way may read files themselves.
        const std::string content = text;
        if (!content.empty()) {
            result = 1;
            InstanceReading reading(path);
            reading.apply(content);
            reading.finish();
            const std::string refused = reading.refusedText();
            if (!refused.empty()) rsrcNotice("%s", refused.c_str());
        }
    } else if (!kind->lastReadMissing()) {
        rsrcNotice("Could not read %s: %s", path.c_str(), kind->lastError().c_str());
        result = -1;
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

namespace {

// What a project text holds: the paths its lines give a value (an array's
// line may give none), the instances its "$INSTANCE" lines make, each
// path's last value, and where the text ends.
struct TextOutline {
    std::set<std::string> valued;
    std::set<std::string> bare;
    std::vector<std::pair<std::string, std::string>> instances;  // name, prototype
    std::map<std::string, std::string> values;
    int lastLine = 0;
    int unclosedLine = 0;
};

TextOutline outline(const std::string& text)
{
    TextOutline result;
    InstanceWords words(text);
    std::string word;
    bool more = true;
    while (more) {
        InstanceWords::Kind kind = words.next(word);
        if (kind == InstanceWords::end) break;
        if (kind == InstanceWords::lineEnd) continue;
        if (word == "$INSTANCE") {
            std::string prototype, name;
            if ((kind = words.next(prototype)) == InstanceWords::word &&
                (kind = words.next(name)) == InstanceWords::word)
                result.instances.emplace_back(name, prototype);
            more = kind == InstanceWords::lineEnd || (kind == InstanceWords::word && words.skipLine());
            continue;
        }
        const std::string path = word[0] == '$' ? "$" + word : word;
        std::string value;
        kind = words.next(value);
        if (kind == InstanceWords::word) {
            result.valued.insert(path);
            result.values[path] = value;
            more = words.skipLine();
        } else {
            result.bare.insert(path);
            more = kind == InstanceWords::lineEnd;
        }
    }
    result.unclosedLine = words.unclosedLine();
    // The line of the text's last character that is no blank.
    const std::size_t last = text.find_last_not_of(" \t\r\v\f\n");
    if (last != std::string::npos)
        result.lastLine = 1 + static_cast<int>(std::count(text.begin(), text.begin() + last, '\n'));
    return result;
}

// Calls back with the path of every value that the writer always writes
// for the structure's members (instance structures among them come and go
// with the project: they are not), each path made of the prefix and the
// member's path below the structure, and whether it is an array's.
void everyWrittenValue(BVStruct* structure, const BVStruct* base, const std::string& prefix,
                       const std::function<void(const std::string&, bool)>& take)
{
    for (int i = 0; i < structure->getFieldCount(); ++i) {
        BVVar* member = structure->getFieldAt(i);
        if (!isWritten(member, 0)) continue;
        const std::string path = prefix + member->getPathFrom(base);
        if (member->classId() == BV_STRUCT) {
            auto* inner = static_cast<BVStruct*>(member);
            const BVStruct* prototype = inner->getPrototype();
            if (!prototype || prototype == inner) everyWrittenValue(inner, base, prefix, take);
        } else {
            take(path, member->classId() == BV_VARARRAY);
        }
    }
}

} // namespace

std::string instanceTextCutShort(const std::string& text, const char* listPath)
{
    const TextOutline held = outline(text);
    if (held.unclosedLine > 0)
        return "the value begun on line " + std::to_string(held.unclosedLine) + " has no closing quote";

    std::vector<std::string> missing;
    const auto need = [&](const std::string& path, bool array) {
        if (!held.valued.count(path) && !(array && held.bare.count(path))) missing.push_back(path);
    };
    BVStruct* global = BVVar::getGlobalScope();
    if (global) everyWrittenValue(global, global, "", need);
    std::set<std::string> records;
    for (const auto& [name, prototypePath] : held.instances) {
        records.insert(name);
        // Only a record that reading makes (readInstanceLine) must be whole.
        BVVar* prototype = findVariable(prototypePath);
        if (!prototype || prototype->classId() != BV_STRUCT) continue;
        auto* structure = static_cast<BVStruct*>(prototype);
        BVStruct* place = BVStruct::placeOf(global, BVStr(name.c_str()));
        if (!place || structure->holds(place)) continue;
        everyWrittenValue(structure, structure, name + ".", need);
    }
    const auto list = listPath ? held.values.find(listPath) : held.values.end();
    if (list != held.values.end()) {
        BVList<BVStr> named;
        named.splitWords(list->second.c_str());
        for (int i = 0; i < named.count(); ++i) {
            const std::string path = named[i].getCValue();
            if (path.find('.') != std::string::npos && !records.count(path))
                missing.push_back("the component " + path);
        }
    }
    if (missing.empty()) return "";
    std::string where = "it ends at line " + std::to_string(held.lastLine) + " without " + missing.front();
    if (missing.size() > 1) where += " and " + std::to_string(missing.size() - 1) + " more";
    return where;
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
