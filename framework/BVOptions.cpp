/*
 * Sorts a command line into named value lists and answers queries about them. parse() walks the
 * vector with one current option, at first the default one, and appends tokens to it; a dashed
 * token switches the current option. count() and value() read those lists through find(). check()
 * looks for options that parse() had to create itself, so define() calls belong before parse().
 */
#include "BVOptions.h"

BVOption::BVOption(const BVStr& name, int arg1, int arg2, int initialState)
    : BVSymbol(name), defineArg1(arg1), defineArg2(arg2), state(initialState)
{
}

BVOption::~BVOption() = default;

// The default option starts as given, so count("#0") is 0 without plain arguments and not -1.
BVOptions::BVOptions() : defaultOption_("#0", -1, -1, 1) {}

BVOptions::~BVOptions()
{
    while (options_.count() > 0) {
        BVOption* option = options_.last();
        options_.removeElement(option, BVStr(option->getName()));
        delete option;
    }
}

BVOption* BVOptions::define(const char* name, int arg1, int arg2)
{
    BVOption* option = new BVOption(BVStr(name), arg1, arg2, 0);
    options_.add(option, BVStr(name));
    return option;
}

void BVOptions::parse(int count, const char* const* vector)
{
    if (!vector) return;
    if (count > 0) programName_ = vector[0];
    BVOption* current = &defaultOption_;
    for (int i = 1; i < count; ++i) {
        const char* token = vector[i];
        if (!token) continue;
        if (token[0] == '-' && token[1] != '\0') {
            // Past the dash, the token serves as the lookup name and is also appended below as
            // entry 0.
            ++token;
            current = options_.find(BVStr(token));
            if (!current) {
                current = define(token, -1, -1);
                current->state = -1;
            }
            // A state of -1 stays, so an undefined option given again is still counted by check().
            if (current->state == 0) current->state = 1;
        }
        current->values.append(BVStr(token));
    }
}

BVOption* BVOptions::find(const char* name)
{
    const BVStr key(name);
    // The default option is not in the table, so it is matched first.
    if (key == defaultOption_.getName()) return &defaultOption_;
    return key.isEmpty() ? nullptr : options_.find(key);
}

int BVOptions::count(const char* name)
{
    const BVOption* option = find(name);
    if (!option) return 0;
    if (option->state == 0) return -1;
    return option->values.count();
}

const char* BVOptions::value(const char* name, int index)
{
    const BVOption* option = find(name);
    if (!option || index < 0 || index >= option->values.count()) return nullptr;
    return option->values[index].getCValue();
}

int BVOptions::check()
{
    int undefined = 0;
    for (int i = 0; i < options_.count(); ++i) {
        const BVOption* option = options_.getAt(i);
        if (option->state >= 0) continue;
        ++undefined;
        warning("check", "Undefined option: %s", option->getName());
    }
    return undefined;
}
