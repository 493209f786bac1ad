/*
 * Turns two kinds of text file into graphic elements inside a group the caller supplies. For
 * layout files, a loop takes one command per line, finds its handler in a table and lets the
 * handler pull its own arguments from the token stream. The handlers share a stack of open groups,
 * whose top receives new elements, a stack of origins, and the last token read, which settles what
 * a fault report quotes and whether part of the line is left to skip. CAD listings are read line
 * by line without these stacks. Either way the group is normalised once its elements are in.
 */
#include "GRLayoutReader.h"

#include "BVErrZel.h"
#include "BVFil.h"
#include "BVMLing.h"
#include "BVTokenizer.h"
#include "BVUtil.h"
#include "GRFlow.h"
#include "GRGroup.h"
#include "GRNamed.h"
#include "GRPoly.h"
#include "GRRectangle.h"
#include "GRTable.h"
#include "GRTag.h"
#include "GRText.h"
#include "UIProp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Coordinates, sizes and counts lie within a million units either way: far
// past any page, and small enough that boxes, origins and scaling by
// hundredths never overflow.
constexpr double kNumberLimit = 1000000;

// A number text rounded to the nearest integer, halves upward; false for a
// text that is no number or lies outside the limit.
bool readNumber(const std::string& text, int& value)
{
    if (text.empty()) return false;
    int status = 0;
    const double number = utilStrToDouble(text.c_str(), status);
    if (status != UTIL_STATUS_OK) return false;
    // Adding the half before going down makes 2.5 into 3 and -2.5 into -2.
    const double rounded = std::floor(number + 0.5);
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused too. The test must precede the cast, which is undefined for a value an int cannot
    // hold.
    if (!(std::fabs(rounded) <= kNumberLimit)) return false;
    value = static_cast<int>(rounded);
    return true;
}

// a + b when it stays within the limit.
bool addWithinLimit(int a, int b, int& sum)
{
    // Added as long long so that the test sees the true sum. The result is assigned only on
    // success, and a arrives by value, so one variable may serve as both a and sum, as in
    // beginOrigo().
    const long long s = static_cast<long long>(a) + b;
    if (s > kNumberLimit || s < -kNumberLimit) return false;
    sum = static_cast<int>(s);
    return true;
}

// The file of the kind with that base name, read whole; null when it cannot
// be read. A name that would lead out of the kind's directory names a file
// of that directory instead.
const char* readKindFile(const char* kindId, const char* fileName, BVStr& path)
{
    BVFil* kind = rsrcGetFile(kindId);
    BVStr safe;
    BVFil::makeSafeFileName(BVStr(fileName ? fileName : ""), safe);
    // The kind object carries the name, so it must be set before the path is asked for and the
    // file is read.
    kind->setBaseName(safe);
    path = kind->getFullPath();
    return kind->readAll();
}

// One object serves one reading: it is built on the text of the file and run() is called once. It
// does not own the groups on its stack; only templates without a name are destroyed with it. A
// handler returns the element it made so that run() can tag it, or null when there is nothing to
// tag.
class LayoutReader {
public:
    LayoutReader(GRGroup* caller, const char* content, const BVStr& path, const char* prefix)
        : tokens_(content), path_(path.getCValue()), prefix_(prefix ? prefix : "")
    {
        // Line ends must arrive as tokens, because they are what ends a list of arguments.
        tokens_.setEolTokens(1);
        // The bottom entries of both stacks, the caller's group and the origin 0,0, are never
        // popped, so top() and origins_.back() always have something to answer.
        open_.push_back({caller, "", 0});
        origins_.emplace_back(0, 0);
    }

    void run();

private:
    enum Kind { END, EOL, TEXT };
    struct Token {
        Kind kind = END;
        std::string text;
    };
    // A group on the stack, with the begin keyword and the line that opened it.
    struct Open {
        GRGroup* group;
        std::string keyword;
        int line;
    };
    using Command = GRComp* (LayoutReader::*)();

    Token next();
    // The next token as a word; false at a line end (which is then read) or
    // at the end of the file.
    bool word(std::string& text);
    // The next token as a number.
    bool number(int& value);
    // The next two tokens as a point, shifted by the origin.
    bool point(int& x, int& y);
    void skipRestOfLine();

    void report(int line, const std::string& message);
    void reportHere(const char* format, const char* a1 = nullptr, const char* a2 = nullptr,
                    const char* a3 = nullptr);
    // The argument that was missing (the command) or bad (the token).
    void badArgument();

    GRGroup* top() const { return open_.back().group; }
    // Records the present command and line with the group, so it must be called while that command
    // is being carried out; the report on unclosed groups quotes both.
    void push(GRGroup* group) { open_.push_back({group, command_, line_}); }
    // Pops the top group; an end without its begin is reported and ignored.
    bool pop();
    UIProp* shapeProperty(const std::string& name);

    GRComp* line() { return polyline(false); }
    GRComp* polygon() { return polyline(true); }
    GRComp* polyline(bool closed);
    GRComp* rectangle();
    GRComp* roundedRect();
    GRComp* oval();
    GRComp* label();
    GRComp* property();
    GRComp* createLing();
    GRComp* useLing();
    GRComp* beginOrigo();
    GRComp* endOrigo();
    GRComp* beginGroup();
    // begin_flow x y width and begin_table x y columns.
    template <class Layout>
    GRComp* beginLayout();
    GRComp* beginNamed();
    GRComp* endNamed();
    GRComp* endGroup();
    GRComp* useNamed();
    template <class Shape>
    GRComp* box();

    static Command lookupCommand(const std::string& keyword);

    BVTokenizer tokens_;
    std::string path_;
    std::string prefix_;
    // Above the caller's group stands one entry per begin still waiting for its end; after a bad
    // begin the same group stands here twice.
    std::vector<Open> open_;
    // Each pair is the full shift from 0,0, not the step from the pair below.
    std::vector<std::pair<int, int>> origins_;
    // The template whose name create_ling uses; set by begin_named and cleared by end_named.
    GRNamed* openNamed_ = nullptr;
    // Templates without a name: nothing can use them, so they last as long
    // as the reading.
    std::vector<std::unique_ptr<GRNamed>> nameless_;
    // The command of the line, its line number and the last token read.
    std::string command_;
    int line_ = 0;
    Token last_;
    std::string message_;
};

// Keeps the token in last_, where badArgument() and skipRestOfLine() look at it afterwards. The
// text is emptied first, so a line end or the end of the file never shows the word before it.
LayoutReader::Token LayoutReader::next()
{
    const char* text = tokens_.getToken();
    last_.text.clear();
    if (!text) {
        last_.kind = END;
    } else if (tokens_.getKind() == BVTOK_EOL) {
        last_.kind = EOL;
    } else {
        last_.kind = TEXT;
        last_.text = text;
    }
    return last_;
}

// On failure the caller's text is left as it was; beginNamed() relies on this to recognise a
// missing name by its empty string.
bool LayoutReader::word(std::string& text)
{
    if (next().kind != TEXT) return false;
    text = last_.text;
    return true;
}

// A token that is no number stays in last_, so badArgument() can quote it; value is then
// unchanged.
bool LayoutReader::number(int& value)
{
    return next().kind == TEXT && readNumber(last_.text, value);
}

// With the origin at 100,50 the tokens 10 20 give 110,70. A shifted value beyond the limit fails
// as well. x may already be set when y fails, so callers must drop both on false.
bool LayoutReader::point(int& x, int& y)
{
    int a = 0;
    int b = 0;
    if (!number(a)) return false;
    if (!number(b)) return false;
    if (!addWithinLimit(a, origins_.back().first, x) ||
        !addWithinLimit(b, origins_.back().second, y)) {
        return false;
    }
    return true;
}

// Once the line end has been read as a token, reading on would swallow the following line. The
// rest is therefore skipped only while the last token was still a word of this line.
void LayoutReader::skipRestOfLine()
{
    if (last_.kind == TEXT) tokens_.readRestOfLine();
}

// Prints the fault and also files it as a warning record. Trailing line breaks are cut from a
// copy, so only the warning loses them; the message for an illegal command ends in such a break.
void LayoutReader::report(int line, const std::string& message)
{
    std::printf("Error reading file %s at line %d\n", path_.c_str(), line);
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);
    std::string text = message;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    bvWarning("Error", "%s, line %s: %s", path_.c_str(), utilIntToText(line), text.c_str());
}

void LayoutReader::reportHere(const char* format, const char* a1, const char* a2, const char* a3)
{
    report(line_, utilFormatInto(message_, format, a1, a2, a3));
}

// For "rectangle NORMAL 10 x" the last token is the word x, which is quoted. For "rectangle NORMAL
// 10" the line ended first, so the command is quoted instead.
void LayoutReader::badArgument()
{
    const std::string& what = last_.kind == TEXT ? last_.text : command_;
    reportHere("Missing or bad argument: \"%s\"", what.c_str());
}

// The caller's group must stay, so two entries are the least from which one may be taken. The
// result tells endNamed() whether anything was closed.
bool LayoutReader::pop()
{
    if (open_.size() < 2) {
        reportHere("Unbalanced %s", command_.c_str());
        return false;
    }
    open_.pop_back();
    return true;
}

// An unknown name does not stop the shape: it is reported, and the shape is made with the normal
// property.
UIProp* LayoutReader::shapeProperty(const std::string& name)
{
    if (UIProp* prop = UIProp::lookup(name.c_str())) return prop;
    reportHere("Unkonwn property: %s", name.c_str());
    return UIProp::getNormal();
}

// The points are gathered before anything is built, so a command without one good point leaves the
// group untouched. A bad token ends the list: "line NORMAL 0 0 10 x" is reported and still gives a
// polyline holding the single point 0,0.
GRComp* LayoutReader::polyline(bool closed)
{
    std::string propName;
    if (!word(propName)) {
        badArgument();
        return nullptr;
    }
    std::vector<std::pair<int, int>> points;
    bool bad = false;
    // The loop has to take a token to learn whether the line goes on, so the first coordinate is
    // parsed from last_ and only the second is fetched through number().
    while (next().kind == TEXT) {
        int x = 0;
        int y = 0;
        int a = 0;
        if (!readNumber(last_.text, a)) {
            bad = true;
            break;
        }
        int b = 0;
        if (!number(b) || !addWithinLimit(a, origins_.back().first, x) ||
            !addWithinLimit(b, origins_.back().second, y)) {
            bad = true;
            break;
        }
        points.emplace_back(x, y);
    }
    if (bad || points.empty()) badArgument();
    if (points.empty()) return nullptr;
    auto* poly = new GRPoly(top(), 4, shapeProperty(propName));
    for (const auto& p : points) poly->addPoint(p.first, p.second);
    if (closed) poly->close();
    return poly;
}

// Serves the shapes whose constructor takes the group, two corners and a property. The chain of
// conditions reads the arguments in file order and stops at the first failure; the coordinates may
// be used only after all four were read.
template <class Shape>
GRComp* LayoutReader::box()
{
    std::string propName;
    int x0, y0, x1, y1;
    if (!word(propName) || !point(x0, y0) || !point(x1, y1)) {
        badArgument();
        return nullptr;
    }
    return new Shape(top(), x0, y0, x1, y1, shapeProperty(propName));
}

GRComp* LayoutReader::rectangle()
{
    return box<GRRectangle>();
}

GRComp* LayoutReader::roundedRect()
{
    return box<GRRoundedRect>();
}

GRComp* LayoutReader::oval()
{
    return box<GROval>();
}

GRComp* LayoutReader::label()
{
    std::string propName;
    std::string fontName;
    std::string key;
    int x0, y0, x1, y1;
    if (!word(propName) || !word(fontName) || !point(x0, y0) || !point(x1, y1) || !word(key)) {
        badArgument();
        return nullptr;
    }
    // Unlike shapeProperty(), this replaces an unknown property or font without a report, by the
    // normal property and the font "H3".
    UIProp* prop = UIProp::lookup(propName.c_str());
    UIFont* font = UIFont::lookup(fontName.c_str());
    return new GRLabelRect(top(), x0, y0, x1, y1, prop ? prop : UIProp::getNormal(),
                           BVMLing::getOrCreateNamed(key.c_str()),
                           font ? font : UIFont::lookup("H3"));
}

// All six words must be there before any of them is checked. The result is null in every case,
// since a property is no element that could be tagged.
GRComp* LayoutReader::property()
{
    std::string words[6];
    for (std::string& w : words) {
        if (!word(w)) {
            badArgument();
            return nullptr;
        }
    }
    static const char* const fashions[] = {"enabled", "disabled", "selected"};
    static const char* const states[] = {"normal", "highlighted", "pressed"};
    int fashion = -1;
    int state = -1;
    // The place in the list is the number handed on: "disabled pressed" gives fashion 1 and state
    // 2. An unknown word leaves -1, which the tests below report.
    for (int i = 0; i < 3; ++i) {
        if (words[0] == fashions[i]) fashion = i;
        if (words[1] == states[i]) state = i;
    }
    // Only the first fault found is reported, and nothing is defined unless every test is passed.
    if (fashion < 0) {
        reportHere("Unknown fasion: %s", words[0].c_str());
    } else if (state < 0) {
        reportHere("Unknown state: %s", words[1].c_str());
    } else if (!UIPen::lookup(words[3].c_str())) {
        reportHere("Unknown pen: %s", words[3].c_str());
    } else if (!UIBrush::lookup(words[4].c_str())) {
        reportHere("Unknown brush: %s", words[4].c_str());
    } else {
        UIProp::define(words[2].c_str(), fashion, state, words[3].c_str(), words[4].c_str(),
                       words[5].c_str());
    }
    return nullptr;
}

GRComp* LayoutReader::createLing()
{
    std::string text;
    // Read before the test for an open template, so that the report on a misplaced command can
    // quote the word.
    const bool given = word(text);
    if (!openNamed_) {
        reportHere("LING_CREATE outside named component: \"%s\"", text.c_str());
    } else if (!given) {
        reportHere("LING_CREATE without argument in %s", openNamed_->getName());
    } else {
        BVMLing::getOrCreate(openNamed_->getName(), text.c_str());
    }
    return nullptr;
}

GRComp* LayoutReader::useLing()
{
    int x, y;
    std::string key;
    if (!point(x, y) || !word(key)) {
        badArgument();
        return nullptr;
    }
    auto* text = new GRText(top(), x, y, UIFont::getNormal());
    text->setText(key.c_str());
    return text;
}

// Shifts add up: within an origin of 100,50 the command "begin_origo 10 -5" gives 110,45.
GRComp* LayoutReader::beginOrigo()
{
    int dx = 0;
    int dy = 0;
    std::pair<int, int> origin = origins_.back();
    if (!number(dx) || !number(dy) || !addWithinLimit(origin.first, dx, origin.first) ||
        !addWithinLimit(origin.second, dy, origin.second)) {
        // Kept balanced: the matching end goes back to the present origin.
        badArgument();
        // The first sum may already have changed the x part when the second one fails, so the
        // whole pair is taken afresh.
        origin = origins_.back();
    }
    origins_.push_back(origin);
    return nullptr;
}

// The first pair is kept whatever the file says, because point() and beginOrigo() read the last
// pair without testing for an empty stack.
GRComp* LayoutReader::endOrigo()
{
    if (origins_.size() > 1) origins_.pop_back();
    return nullptr;
}

// Reads with number() and not point(), so the origin is not added to the place. After a bad begin
// the elements that follow go into the group around it.
GRComp* LayoutReader::beginGroup()
{
    int x, y;
    if (!number(x) || !number(y)) {
        // The matching end closes this entry and leaves the present group.
        badArgument();
        push(top());
        return nullptr;
    }
    push(new GRGroup(top(), x, y));
    return nullptr;
}

// The third number is whatever the layout's constructor takes last: the width for a flow, the
// column count for a table. A bad begin pushes the present group again, as in beginGroup(), so
// that its end has an entry to pop.
template <class Layout>
GRComp* LayoutReader::beginLayout()
{
    int x, y, size;
    if (!number(x) || !number(y) || !number(size)) {
        badArgument();
        push(top());
        return nullptr;
    }
    push(new Layout(top(), x, y, size));
    return nullptr;
}

// No parent is passed to the template, as use_named places copies of it later. A begin at second
// level or without a name is reported and still pushed, so that its end finds an entry.
GRComp* LayoutReader::beginNamed()
{
    std::string name;
    if (openNamed_) reportHere("NAMEGEGIN called at second level, max one");
    if (!word(name)) reportHere("NAMEGEGIN called without a name, HEIABORT");
    openNamed_ = new GRNamed(name.c_str());
    if (name.empty()) nameless_.emplace_back(openNamed_);
    push(openNamed_);
    return nullptr;
}

GRComp* LayoutReader::endNamed()
{
    if (!openNamed_) reportHere("END_NAME called at second level, max one, HEIABORT");
    if (pop()) openNamed_ = nullptr;
    return nullptr;
}

// One handler serves end_group, end_flow and end_table, since closing any of them only takes an
// entry off the stack; pop() makes the report when there is none.
GRComp* LayoutReader::endGroup()
{
    pop();
    return nullptr;
}

GRComp* LayoutReader::useNamed()
{
    std::string name;
    if (!word(name)) {
        reportHere("USE_NAMED called without a name");
        return nullptr;
    }
    int x = 0;
    int y = 0;
    // A word that is no number is a bad argument; a line end passes on to the next test, which
    // reports the missing coordinate.
    if (next().kind == TEXT && !readNumber(last_.text, x)) {
        badArgument();
        return nullptr;
    }
    // The kind is tested first, so that number() does not read into the next line when this one
    // ended before x.
    if (last_.kind != TEXT || !number(y)) {
        reportHere("USE_NAMED called without y coordinate, name=%s", name.c_str());
        return nullptr;
    }
    int width = 0;
    // A line end is no fault here: the width is optional and stays 0, which leaves the copy
    // unscaled.
    if (next().kind == TEXT && !readNumber(last_.text, width)) {
        badArgument();
        return nullptr;
    }
    GRNamed* named = GRNamed::lookup(name.c_str(), 0);
    if (!named) {
        reportHere("Error: Unknown name %s in flg-file", name.c_str());
        return nullptr;
    }
    // A template placed within itself would copy its own copy without end.
    for (const GRGroup* g = top(); g; g = g->getParent()) {
        // The whole chain of parents is compared, so a use in a group nested inside the template
        // is caught as well.
        if (g == named) {
            reportHere("Template %s used within itself", name.c_str());
            return nullptr;
        }
    }
    GRComp* copy = named->copyComp(top());
    // Scaled at 0,0 and moved to its place only afterwards, so that the scaling cannot disturb the
    // x and y given in the file.
    if (width > 0) {
        copy->moveTo(0, 0);
        copy->irrevScaleToWidth(width);
    }
    copy->moveTo(x, y);
    return nullptr;
}

// Keywords are matched exactly, case included. A new command needs a row here and a handler that
// reads its arguments in order; run() skips the words left over.
LayoutReader::Command LayoutReader::lookupCommand(const std::string& keyword)
{
    static const struct {
        const char* keyword;
        Command command;
    } commands[] = {
        {"line", &LayoutReader::line},
        {"polygon", &LayoutReader::polygon},
        {"rectangle", &LayoutReader::rectangle},
        {"roundedrect", &LayoutReader::roundedRect},
        {"oval", &LayoutReader::oval},
        {"label", &LayoutReader::label},
        {"property", &LayoutReader::property},
        {"create_ling", &LayoutReader::createLing},
        {"use_ling", &LayoutReader::useLing},
        {"begin_origo", &LayoutReader::beginOrigo},
        {"end_origo", &LayoutReader::endOrigo},
        {"begin_group", &LayoutReader::beginGroup},
        {"end_group", &LayoutReader::endGroup},
        {"begin_flow", &LayoutReader::beginLayout<GRFlow>},
        {"end_flow", &LayoutReader::endGroup},
        {"begin_table", &LayoutReader::beginLayout<GRTable>},
        {"end_table", &LayoutReader::endGroup},
        {"begin_named", &LayoutReader::beginNamed},
        {"end_named", &LayoutReader::endNamed},
        {"use_named", &LayoutReader::useNamed},
    };
    for (const auto& c : commands) {
        if (keyword == c.keyword) return c.command;
    }
    return nullptr;
}

void LayoutReader::run()
{
    for (;;) {
        Token token = next();
        if (token.kind == END) break;
        if (token.kind == EOL) continue;
        // Taken at the first word of the line, before a handler reads on, so that reports name the
        // line of the command.
        line_ = tokens_.getLine();
        std::string name;
        // In ":box rectangle ..." the keyword is the second token. When the line ends right after
        // the name, the next token is no word and is reported as an illegal command.
        if (token.text[0] == ':') {
            name = token.text.substr(1);
            token = next();
        }
        command_ = token.text;
        GRComp* made = nullptr;
        if (Command command = token.kind == TEXT ? lookupCommand(token.text) : nullptr) {
            made = (this->*command)();
        } else if (token.kind != TEXT || token.text[0] != '#') {
            // Reached for an unknown keyword or a name with nothing after it; a word beginning
            // with # matches neither branch and passes silently.
            std::string message;
            utilFormatInto(message, "Illegal command in %s(%s): \"%s\"\n", path_.c_str(),
                           utilIntToText(line_), token.text.c_str());
            report(line_, message);
        }
        // Needed after success and failure alike: words left on the line would otherwise be taken
        // as the next command.
        skipRestOfLine();
        // Begin, end and template commands return null, so a name before them is not used. With
        // the prefix "p1" the name ":box" is tagged as "p1.box".
        if (made && !name.empty()) {
            if (prefix_.empty()) {
                GRTag::add(name.c_str(), made);
            } else {
                GRTag::add((prefix_ + "." + name).c_str(), made);
            }
        }
    }
    if (open_.size() > 1) {
        // Everything still open is closed here, with one report for the
        // innermost begin.
        const Open& innermost = open_.back();
        // Reported before the erase, because innermost refers to an entry that is about to go. The
        // entries hold plain pointers, so erasing them destroys no group.
        report(innermost.line, utilFormatInto(message_, "Unbalanced %s", innermost.keyword.c_str()));
        open_.erase(open_.begin() + 1, open_.end());
    }
}

}  // namespace

// Elements go straight into the caller's group, so those made before a faulty line stay there.
// Templates without a name are destroyed on return, after the group was normalised.
GRGroup* grParseIntoGRGroup(GRGroup* group, const char* fileName, const char* prefix)
{
    if (!group) return nullptr;
    BVStr path;
    const char* content = readKindFile("FILE_FLG", fileName, path);
    if (!content || !*content) return nullptr;
    LayoutReader reader(group, content, path, prefix);
    reader.run();
    group->normalise();
    return group;
}

// --- CAD listings ---------------------------------------------------------------------

namespace {

// The line with its blanks collapsed, split into its words.
std::vector<std::string> cleanWords(const char* line)
{
    std::string text(line);
    // The blanks are collapsed in place, which can leave the text shorter than the string's size.
    // The loop below therefore runs to the first zero character and not to the size.
    text.push_back('\0');
    utilCollapseBlanks(&text[0]);
    std::vector<std::string> words;
    const char* p = text.c_str();
    while (*p) {
        const char* end = std::strchr(p, ' ');
        // The last word has no blank after it and reaches to the end of the text.
        if (!end) end = p + std::strlen(p);
        words.emplace_back(p, end);
        p = *end ? end + 1 : end;
    }
    return words;
}

// Words 4 and 6 of a point line as a point.
bool cadPoint(const char* line, int& x, int& y)
{
    // Null when the listing ended in the middle of an entry.
    if (!line) return false;
    const std::vector<std::string> words = cleanWords(line);
    // The words "a b c 12.4 d 7.5" give 12,8. x may be set although the answer is false.
    return words.size() >= 6 && readNumber(words[3], x) && readNumber(words[5], y);
}

}  // namespace

GRGroup* grParseIntoGRGroup_ACAD(GRGroup* group, const char* fileName)
{
    if (!group) return nullptr;
    UIProp* prop = UIProp::getNormal();
    BVStr path;
    if (const char* content = readKindFile("FILE_ACD", fileName, path)) {
        BVTokenizer lines(content);
        lines.setEolTokens(1);
        while (const char* line = lines.readRestOfLine()) {
            // A quick test that spares most of the work: only lines with this mark are split into
            // words.
            if (!std::strstr(line, "Layer:")) continue;
            const std::vector<std::string> words = cleanWords(line);
            if (words.empty() || words[0] != "LINE") continue;
            // Lines 2 and 3 of the entry are not used; 4 and 5 hold the points.
            lines.readRestOfLine();
            lines.readRestOfLine();
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // Both lines are read before either result is tested. Otherwise a bad first point
            // would leave the second line to be examined as the start of an entry.
            const bool from = cadPoint(lines.readRestOfLine(), x0, y0);
            const bool to = cadPoint(lines.readRestOfLine(), x1, y1);
            if (!from || !to) continue;
            auto* poly = new GRPoly(group, 4, prop);
            poly->addPoint(x0, y0);
            poly->addPoint(x1, y1);
        }
    }
    group->normalise();
    return group;
}
