// BVMLing: a multilingual text, named by its key ("TXT_UNNAMED", "NO_INFO",
// an action's name, a variable's dotted path). It holds the current language
// only: a default text (from the creating code or the main language sheet), a
// text in the current language (from the further language sheets) and the
// help lines of the key (from the language's help-text file).
//
// Which text a key shows: the current-language text when one was ever set,
// else the default text when one was set, else the key itself. A set text is
// never unset again: setting null stores the empty text, which then shows.
//
// Language files: the language sheets ("mling", "types", "label": one
// column per language, headed by its two-letter code) give the default and
// current-language texts; the help-text file of a language (its code in
// lower case, ".lng") gives help lines: "#" starts a comment, "@<key>" starts
// the lines of that object, an empty line is the help line " ".
//
// Every object registers itself under its key in one process-wide registry
// (creation order kept). A second object of a registered key is reported and
// left out of the registry: lookups keep finding the first. The registry owns
// nothing; text objects live until the program ends.
#pragma once

#include "BVHashList.h"
#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

#include <cstdio>
#include <memory>

class BVFil;

class BVMLing : public BVSymbol {
public:
    // The default text may be null (the key then stands in for it).
    BVMLing(const char* name, const char* defaultText);
    ~BVMLing() override;

    int classId() const override;

    virtual void setDefaultText(const char* text);
    // The default text when set, else the key.
    virtual const char* getDefaultText() const;
    virtual void setText(const char* text);
    // The current-language text when set, else getDefaultText().
    virtual const char* getText() const;
    // Replaces the help lines by copies of the given ones.
    virtual void setHelpLines(const BVList<BVStr>& lines);
    // Replaces the help lines by the one text.
    virtual void setHelpLine(const char* line);
    virtual BVList<BVStr>& getHelpLines();

    // --- Lookups by key ------------------------------------------------------

    // The registered object of that name, or null; creates nothing.
    static BVMLing* lookup(const char* name);
    // The registered object of that name, made with the default text when
    // there is none. An existing object keeps its texts.
    static BVMLing* getOrCreate(const char* name, const char* defaultText);
    // getOrCreate with the name as the default text.
    static BVMLing* getOrCreateNamed(const char* name);
    // The text to show for a key, creating its object (default: the given
    // text, or the name when null) when needed.
    static const char* text(const char* name, const char* defaultText);
    // The registered object, else the object "NO_INFO" ("No information
    // available"), made on first need.
    static BVMLing* lookupOrNoInfo(const char* name);
    // The current text of the registered object, else the id itself;
    // "(id=null)" for null. Creates nothing.
    static const char* textOrId(const char* id);
    // As textOrId with the default text; every key beginning with
    // "THESTRUCT.STATUS" shares the text of "THESTRUCT.STATUS".
    static const char* defaultTextOrId(const char* id);
    // The help lines of the registered object, else one shared empty list; a
    // null id gives a shared list holding the one line "(id=null)".
    static const BVList<BVStr>& helpLinesOf(const char* id);

    // --- Languages -----------------------------------------------------------

    // The current language code; "UK" at start.
    static const char* getLanguage();
    // Makes the language current (null keeps the current one) and reads its
    // texts: every current-language sheet, every default-text sheet, then
    // its help-text file, all through the file kind "FILE_DBA" and
    // "FILE_LNG". A code that is not two ASCII letters is refused with a
    // warning and the current language is read again. Before "FILE_DBA"
    // exists only the code changes.
    static void setLanguage(const char* code);
    // Replaces the choices of "_PREF.LANGUAGE" by the languages met so far,
    // in first-met order, and selects the current one among them.
    static void fillLanguageEnum();
    // 1 for a language code: exactly two ASCII letters.
    static int isLanguageCode(const char* code);
    // 1 when a registered language sheet (current-language or default
    // texts) has a column of the code; the sheets are read for their header
    // alone, no text changes and nothing is shown.
    static int offersLanguage(const char* code);
    // Names of the language sheets giving current-language texts, and those
    // giving the default texts, in registration order.
    static void addTextSheet(const char* sheetName);
    static void addDefaultTextSheet(const char* sheetName);
    static const BVList<BVStr>& textSheets();
    static const BVList<BVStr>& defaultTextSheets();
    // The language codes met in language sheets, in the order first met; the
    // list owns the code texts.
    static BVHashList<BVStr>& languages();

    // One line per registered object, in creation order:
    //     <key> "<default text>" "<current text>"
    // Texts are written as they stand (no escaping).
    static void writeAll(std::FILE* out);

    // Every registered text object, in creation order.
    static BVHashList<BVMLing>& registry();

private:
    static BVStr& currentLanguage();

    std::unique_ptr<BVStr> defaultText_;
    std::unique_ptr<BVStr> text_;
    BVList<BVStr> helpLines_;
};

// Reads one language sheet (base name sheetName, through the file kind) in
// the language: the texts of its column of that code, else of its first
// language column, else the keys themselves. With textFlag set they become
// the current-language texts, else the default texts; objects are made for
// keys not yet registered. A sheet that cannot be read is warned of and the
// exit question asked.
void readMLing(BVFil* kind, const char* sheetName, const char* code, int textFlag);
// Reads the help-text file of the language (null: nothing) into the help
// lines of the registered objects it names. Lines before the first named
// object go to it; the lines after a key that no object has are skipped.
void parseLng(const char* code);
