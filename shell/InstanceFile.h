// The instance format: the one text format of projects (".zel"), the
// project template (".tpl"), the preference file (".prf") and the export of
// the current data. One line per variable: its dotted path, a blank and its
// value text in double quotes (an array: its path and each element in double
// quotes); a structure made as a copy of another one is recreated by a line
//     $INSTANCE <path of the prototype> <path of the copy>
// written before the lines of its members.
//
// Words are separated by blanks (space, tab, carriage return, vertical tab,
// form feed); a line feed ends a line. A word beginning with a double quote
// runs to the next lone double quote, line feeds included; two double quotes
// inside it stand for one, so a value may hold any character but the NUL.
// A quoted word that is never closed runs to the end of the file. Any other
// word runs to the next blank or line end. A line whose first word names no
// variable is skipped whole, which lets such lines serve as comments.
#pragma once

#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class BVStruct;
class BVVar;

// One reading of an instance text. apply() sets the values its lines hold,
// in order, without firing change actions: a change action fired halfway
// would work from half a file and could rewrite a value that the file sets
// further down. finish() then fires, once each and in the order of their
// first lines, the change action of every variable whose value the reading
// changed: values that follow from others are made consistent once, from
// the whole file (a design size follows its text).
// A value that its variable cannot take (an enumeration's text that is none
// of its choices, a number variable's text that is no number or lies outside
// its limits) is not taken: the variable gets its default (the value it was
// made with), so that what a file gives never depends on what was read
// before, and the line is listed once in refusedText. The limits bound what
// a user gives (roles s_p and pref): a number the program derives (c_p, such
// as the mass flow of a large capacity) may lie beyond them and is taken as
// written. Whether a number is given or derived follows from the whole file
// (the mode lines switch the roles), so numbers outside their limits are
// judged in finish(), after the change actions.
class InstanceReading {
public:
    // The path of the file read, for the messages.
    explicit InstanceReading(std::string path) : path_(std::move(path)) {}

    void apply(const std::string& text);
    void finish();
    // "" when every value was taken; otherwise one text naming the file and
    // each refused variable with its value, why it was refused and the
    // default taken, for one notice:
    //   Values in <path> that could not be read take their defaults:
    //   GLOBVAR.Q_EVAP "abc" (no number): 10
    std::string refusedText() const;

private:
    void set(BVVar* variable, const std::string& text);

    // A number outside its variable's limits, taken for now (see finish).
    // Its place in refused_ is kept, so that the notice keeps the file's
    // order.
    struct OutOfLimits {
        BVVar* variable;
        std::string text;
        std::string reason;
        std::size_t place;
    };

    std::string path_;
    // The variables changed, in the order of their first change, and the same as a set.
    std::vector<BVVar*> changed_;
    std::vector<OutOfLimits> outOfLimits_;
    std::unordered_set<const BVVar*> changedSet_;
    std::vector<std::string> refused_;
};

// Reads the file of the registered file kind and applies its lines in order
// (InstanceReading; values refused are told in one notice). 1 when the file
// holds at least one character; 0 when it is missing or empty, and nothing
// changes; -1 when it is there but cannot be read (it is no regular file,
// the system refuses it, it is not single-byte text or holds a NUL byte):
// the notice "Could not read <path>: <reason>" tells it and nothing changes.
// Clears the project-modified mark at the end in every case.
int readInstanceFile(const char* kindName);

// Writes the structure (as writeInstance does) into the file of the
// registered file kind, through a temporary file that replaces the old one
// only when written whole. 1 when written; otherwise the old file stays as it
// was and 0 is answered: a file that cannot be made asks "Illegal file name
// for save..." with "Exit now?" when askExit is set, else, like a failed
// write, shows the notice "Could not save <path>: <the system's reason>".
int writeInstanceFile(const char* kindName, BVStruct* structure, int preferences, bool askExit);

// The project file's text as a save would write it now (writeInstance of
// the global scope with preferences 0).
std::string projectText();

// The lines of the text that name a variable or make an instance, counted
// without applying any: 0 for a text that holds nothing of a project.
int instanceLineCount(const std::string& text);

// Where a project text is cut short; "" when it holds whole records. A
// text is cut short when it ends inside a quoted value, when it lacks a value
// that the writer always writes (a member of the global scope's structures,
// or of a structure its "$INSTANCE" lines make), or when the text variable
// at listPath (null: none), whose words are paths of component structures,
// names one that no "$INSTANCE" line makes. The text says where: "the
// value begun on line 312 has no closing quote", "it ends at line 143
// without LINE_DISCHARGE.MODEL_0.LOCKED", "... without the component
// LINE_DISCHARGE.MODEL_2 and 3 more".
std::string instanceTextCutShort(const std::string& text, const char* listPath);

// Writes the members of the structure, in member order. With preferences 0
// the members of roles s_p, c_p and const are written, with 1 those of role
// pref; a member structure is entered only when its own role passes. The
// caller opens, checks and closes the stream.
void writeInstance(std::FILE* stream, BVStruct* structure, int preferences);
