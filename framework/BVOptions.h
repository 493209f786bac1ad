// Command-line options. A command line is the program, some plain arguments
// and options, each written as "-" directly followed by its name and then by
// its values:
//     prog a b -x 1 2 -y
// gives the program name prog, the plain arguments a and b (kept by the
// default option "#0"), the option x with the values x, 1, 2 (the first entry
// is the option's own name) and the option y with the value y. A value
// cannot begin with "-", since that starts an option; an option given twice
// collects both runs in one list. A lone "-" names no option and is taken as
// a plain value.
//
// A program defines the options it knows, parses the argument vector, asks
// for values by name, and calls check() to report every option given but
// never defined; parse() itself validates nothing.
#pragma once

#include "BVHashList.h"
#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

class BVOption : public BVSymbol {
public:
    // state: 0 defined and not given, 1 given (or the default option), -1
    // given but never defined.
    BVOption(const BVStr& name, int defineArg1, int defineArg2, int state);
    ~BVOption() override;

    BVList<BVStr> values;
    int defineArg1;
    int defineArg2;
    int state;
};

class BVOptions : public BVObject {
public:
    BVOptions();
    // Deletes the options from the last defined to the first.
    ~BVOptions() override;

    // Defines an option (state 0) and returns it. A name defined before stays
    // with its first option; the duplicate is reported by the table.
    virtual BVOption* define(const char* name, int arg1, int arg2);
    // Reads the argument vector: the program name, then plain arguments and
    // options. Options nobody defined are created with state -1.
    virtual void parse(int count, const char* const* vector);
    // -1 for an option defined but not given; otherwise the number of its
    // entries (k + 1 for an option given once with k values). "#0" is the
    // default option (the plain arguments before the first option); a name
    // that has no option at all gives 0.
    virtual int count(const char* name);
    // The entry at the index: 0 is the name as typed, 1 the first value.
    // Null for an index outside 0 to count - 1 or an unknown name.
    virtual const char* value(const char* name, int index);
    // The number of options given but never defined; each gives a WARNING
    // "Undefined option: <name>".
    virtual int check();

    const char* getProgramName() const { return programName_.getCValue(); }

private:
    BVOption* find(const char* name);

    BVHashList<BVOption> options_;
    BVOption defaultOption_;
    BVStr programName_;
};
