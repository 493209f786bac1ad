/*
 * Holds the texts of the program by key and answers what to show for each. Constructing an object
 * with a usable key enters it in the shared registry, and the static lookups search that registry.
 * Some lookups create what they miss, while others fall back to the id or a fixed text and leave
 * the registry as it was. The current language and the lists of sheet names are kept here as
 * shared state for the code that reads the language files.
 */
#include "BVMLing.h"

#include "BVErrZel.h"

#include <cstring>

namespace {

const char* const STATUS_KEY = "THESTRUCT.STATUS";

// Stands in for every lookup by a null or empty key, which no registry entry
// can have; made once, registered nowhere.
BVMLing* namelessText()
{
    static BVMLing* nameless = new BVMLing("", nullptr);
    return nameless;
}

bool isEmptyName(const char* name) { return name == nullptr || name[0] == '\0'; }

void writeText(std::FILE* out, const char* text)
{
    std::fputs(text ? text : "", out);
}

} // namespace

BVMLing::BVMLing(const char* name, const char* defaultText) : BVSymbol(BVStr(name))
{
    // Set before the checks below, so an object that stays out of the registry still has its
    // default text for whoever holds its pointer.
    if (defaultText) defaultText_ = std::make_unique<BVStr>(defaultText);
    if (!name) fatal("BVMLing", "Internal error in BVMLing::BVMLing: name=NULL");
    if (isEmptyName(name)) return;  // no key to register under
    if (registry().find(BVStr(name))) {
        warning("BVMLing", "BVMLing Warning: BVMLing object already defined: %s\n", name);
        return;
    }
    registry().add(this, BVStr(name));
}

BVMLing::~BVMLing() = default;

int BVMLing::classId() const { return BV_LING; }

void BVMLing::setDefaultText(const char* text)
{
    if (!defaultText_) defaultText_ = std::make_unique<BVStr>();
    defaultText_->assign(text);
}

const char* BVMLing::getDefaultText() const
{
    return defaultText_ ? defaultText_->getCValue() : getName();
}

void BVMLing::setText(const char* text)
{
    if (!text_) text_ = std::make_unique<BVStr>();
    text_->assign(text);
}

// Goes through the virtual getDefaultText, so a subclass that overrides it also changes what an
// untranslated object shows.
const char* BVMLing::getText() const { return text_ ? text_->getCValue() : getDefaultText(); }

void BVMLing::setHelpLines(const BVList<BVStr>& lines)
{
    // getHelpLines hands out the object's own list; passed back in here, it would be emptied by
    // the clear before it could be copied.
    if (&lines == &helpLines_) return;
    helpLines_.clear();
    for (int i = 0; i < lines.count(); ++i) helpLines_.append(lines[i]);
}

void BVMLing::setHelpLine(const char* line)
{
    helpLines_.clear();
    helpLines_.append(BVStr(line));
}

BVList<BVStr>& BVMLing::getHelpLines() { return helpLines_; }

BVHashList<BVMLing>& BVMLing::registry()
{
    // Made on first use and never deleted, so text objects built during static initialisation can
    // register in whatever order they come.
    static BVHashList<BVMLing>* objects = new BVHashList<BVMLing>;
    return *objects;
}

BVMLing* BVMLing::lookup(const char* name)
{
    if (isEmptyName(name)) return nullptr;
    return registry().find(BVStr(name));
}

BVMLing* BVMLing::getOrCreate(const char* name, const char* defaultText)
{
    // lookup answers null for such a key, so without this step every call would make another
    // unregistered object.
    if (isEmptyName(name)) return namelessText();
    BVMLing* found = lookup(name);
    return found ? found : new BVMLing(name, defaultText);
}

BVMLing* BVMLing::getOrCreateNamed(const char* name) { return getOrCreate(name, name); }

const char* BVMLing::text(const char* name, const char* defaultText)
{
    // The default counts only on creation: after a first call with "x" for a new key, a call with
    // "y" still returns "x" unless the texts were set in between.
    return getOrCreate(name, defaultText ? defaultText : name)->getText();
}

BVMLing* BVMLing::lookupOrNoInfo(const char* name)
{
    BVMLing* found = lookup(name);
    return found ? found : getOrCreate("NO_INFO", "No information available");
}

const char* BVMLing::textOrId(const char* id)
{
    if (!id) return "(id=null)";
    const BVMLing* found = lookup(id);
    return found ? found->getText() : id;
}

const char* BVMLing::defaultTextOrId(const char* id)
{
    if (!id) return "(id=null)";
    // Only the first 16 characters are compared, so "THESTRUCT.STATUS.X" is looked up as
    // "THESTRUCT.STATUS"; with no such object, that shortened key is what comes back.
    if (std::strncmp(id, STATUS_KEY, std::strlen(STATUS_KEY)) == 0) id = STATUS_KEY;
    const BVMLing* found = lookup(id);
    return found ? found->getDefaultText() : id;
}

const BVList<BVStr>& BVMLing::helpLinesOf(const char* id)
{
    static const BVList<BVStr>* const noLines = new BVList<BVStr>;
    static BVList<BVStr>* nullIdLines = nullptr;
    if (!id) {
        if (!nullIdLines) {
            nullIdLines = new BVList<BVStr>;
            nullIdLines->append(BVStr("(id=null)"));
        }
        return *nullIdLines;
    }
    BVMLing* found = lookup(id);
    // This is the object's live list and not a copy, so a later setHelpLines changes what the
    // caller sees.
    return found ? found->getHelpLines() : *noLines;
}

BVStr& BVMLing::currentLanguage()
{
    static BVStr* code = new BVStr("UK");
    return *code;
}

const char* BVMLing::getLanguage() { return currentLanguage().getCValue(); }

namespace {
BVList<BVStr>& textSheetNames()
{
    static BVList<BVStr>* names = new BVList<BVStr>;
    return *names;
}
BVList<BVStr>& defaultTextSheetNames()
{
    static BVList<BVStr>* names = new BVList<BVStr>;
    return *names;
}
} // namespace

void BVMLing::addTextSheet(const char* sheetName) { textSheetNames().append(BVStr(sheetName)); }

void BVMLing::addDefaultTextSheet(const char* sheetName)
{
    defaultTextSheetNames().append(BVStr(sheetName));
}

const BVList<BVStr>& BVMLing::textSheets() { return textSheetNames(); }

const BVList<BVStr>& BVMLing::defaultTextSheets() { return defaultTextSheetNames(); }

BVHashList<BVStr>& BVMLing::languages()
{
    static BVHashList<BVStr>* codes = new BVHashList<BVStr>;
    return *codes;
}

void BVMLing::writeAll(std::FILE* out)
{
    if (!out) return;
    BVHashList<BVMLing>& all = registry();
    for (int i = 0; i < all.count(); ++i) {
        // An untranslated object repeats its default, as in: NO_INFO "No information available"
        // "No information available".
        const BVMLing* object = all.getAt(i);
        writeText(out, object->getName());
        std::fputs(" \"", out);
        writeText(out, object->getDefaultText());
        std::fputs("\" \"", out);
        writeText(out, object->getText());
        std::fputs("\"\n", out);
    }
}
