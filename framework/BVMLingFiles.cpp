// Language switching: the language sheets, the help-text files ".lng" and
// the choices of the language preference.
#include "BVMLing.h"

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVSTable.h"
#include "BVShell.h"
#include "BVUtil.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int HEADER_LINE = 1;  // the line of the language codes in a language sheet

// Plain range tests keep the answer independent of the C locale and work for negative char values,
// which isalpha must not be given.
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The text without blank characters at either end.
std::string trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && utilIsBlank(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && utilIsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// One line of the stream, without its line feed; false at the end of the
// stream when nothing was read.
bool readLine(std::FILE* in, std::string& line)
{
    line.clear();
    // An int, so that EOF stays distinct from a byte of value 255.
    int c = 0;
    while ((c = std::fgetc(in)) != EOF) {
        if (c == '\n') return true;
        line += static_cast<char>(c);
    }
    // A last line without a line feed still counts: "a", line feed, "b" gives two lines. An empty
    // line inside the stream returns true above with an empty text.
    return !line.empty();
}

void refuseCode(const char* method, const char* code)
{
    bvWarning(method, "Language code refused (two letters expected): %s", code);
}

// The sheet read through the kind, with its header line set.
void readSheet(BVFil* kind, BVSTable& sheet)
{
    sheet.readTabDelimited(kind);
    sheet.setHeader(HEADER_LINE, 0);
}

bool sheetHasColumn(BVFil* kind, const char* sheetName, const char* code)
{
    // The kind is shared and keeps this base name afterwards, so each reader sets its own name
    // before touching the file.
    kind->setBaseName(BVStr(sheetName));
    if (kind->countChars() < 0) return false;
    BVSTable sheet{BVStr(sheetName)};
    readSheet(kind, sheet);
    for (int column = 0; column < sheet.columnCount(); ++column) {
        const char* header = sheet.headerCell(column);
        if (header && std::strcmp(header, code) == 0) return true;
    }
    return false;
}

} // namespace

int BVMLing::isLanguageCode(const char* code)
{
    // The tests run left to right and stop at the first failure, so a short text is never read
    // past its terminator: for "U" the second character is the terminator and fails the letter
    // test.
    return code && isAsciiLetter(code[0]) && isAsciiLetter(code[1]) && code[2] == '\0' ? 1 : 0;
}

void BVMLing::setLanguage(const char* code)
{
    if (code) {
        // A refused code leaves the old one in place and the method carries on, so the texts are
        // read again in that language.
        if (isLanguageCode(code))
            currentLanguage().assign(code);
        else
            refuseCode("BVMLing::setLanguage", code);
    }
    BVFil* kind = BVFil::lookup(BVStr("FILE_DBA"));
    if (!kind) {
        bvWarning("BVMLing::setLanguage", "Reminder, language set before FIL_DBA is created");
        return;
    }
    const BVStr language(currentLanguage());
    const BVList<BVStr>& texts = textSheets();
    // Flag 1 sets the current texts. A key first met here also takes that text as its default,
    // until a default sheet below that has the key replaces it.
    for (int i = 0; i < texts.count(); ++i)
        readMLing(kind, texts[i].getCValue(), language.getCValue(), 1);
    const BVList<BVStr>& defaults = defaultTextSheets();
    for (int i = 0; i < defaults.count(); ++i)
        readMLing(kind, defaults[i].getCValue(), language.getCValue(), 0);
    // Comes last because parseLng looks up registered keys only, and the sheets above may be what
    // registers them.
    parseLng(language.getCValue());
}

int BVMLing::offersLanguage(const char* code)
{
    if (!isLanguageCode(code)) return 0;
    BVFil* kind = BVFil::lookup(BVStr("FILE_DBA"));
    if (!kind) return 0;
    for (const BVList<BVStr>* sheets : {&textSheets(), &defaultTextSheets()})
        for (int i = 0; i < sheets->count(); ++i)
            if (sheetHasColumn(kind, (*sheets)[i].getCValue(), code)) return 1;
    return 0;
}

void BVMLing::fillLanguageEnum()
{
    BVEnum* choice = BVEnum::lookupGlobal(BVStr("_PREF.LANGUAGE"));
    if (!choice) return;
    choice->clearChoices();
    const BVHashList<BVStr>& codes = languages();
    for (int p = 0; p < codes.count(); ++p) {
        choice->addChoice(*codes.getAt(p));
        // The list was just emptied and gets one choice per code, so position p in the codes is
        // also position p among the choices.
        if (*codes.getAt(p) == currentLanguage()) choice->select(p);
    }
}

void readMLing(BVFil* kind, const char* sheetName, const char* code, int textFlag)
{
    if (!kind) return;
    kind->setBaseName(BVStr(sheetName));
    if (kind->countChars() < 0) {
        const BVStr path = kind->getFullPath();
        bvWarning("readMLing", "Could not open language file: %s", path.getCValue());
        rsrcAskExit("Could not open language file: %s", path.getCValue());
        return;
    }

    BVSTable sheet{BVStr(sheetName)};
    readSheet(kind, sheet);

    // Language columns: headed by a two-letter code; the last column of the
    // requested code is the chosen one.
    std::vector<int> languageColumns;
    // Stays -1 until a header equals the code exactly, case included. With the headers KEY, UK,
    // DE, the code DE gives column 2, while FR leaves -1 and falls back to column 1, the first
    // language column.
    int chosen = -1;
    for (int column = 0; column < sheet.columnCount(); ++column) {
        const char* header = sheet.headerCell(column);
        if (!BVMLing::isLanguageCode(header)) continue;
        languageColumns.push_back(column);
        // The list is shared by all sheets, so a code met in an earlier sheet keeps its place and
        // is not added twice.
        if (!BVMLing::languages().find(BVStr(header)))
            BVMLing::languages().add(new BVStr(header), BVStr(header));  // kept for the run
        if (code && std::strcmp(header, code) == 0) chosen = column;
    }
    if (chosen < 0) {
        rsrcNotice("Language %s is missing in %s", code, sheetName);
        if (!languageColumns.empty()) {
            chosen = languageColumns.front();
        } else {
            rsrcNotice("No languages in %s", sheetName);
            chosen = 0;  // every key becomes its own text
        }
    }

    for (int line = sheet.firstDataLine(); line < sheet.lineCount(); ++line) {
        const char* key = sheet.getCell(line, 0);
        if (!key) continue;
        const char* text = sheet.getCell(line, chosen);
        // A null cell in the chosen column borrows the first text found in the language columns
        // from left to right: with DE chosen but missing and UK holding "Open", the key gets
        // "Open".
        for (std::size_t i = 0; !text && i < languageColumns.size(); ++i)
            text = sheet.getCell(line, languageColumns[i]);
        // The text passed here serves only a newly made object; one that already exists gets it
        // through the setter below.
        BVMLing* object = BVMLing::getOrCreate(key, text);
        if (textFlag)
            object->setText(text);
        else
            object->setDefaultText(text);
    }
}

void parseLng(const char* code)
{
    if (!code) return;
    // The code becomes the base name of a file, so only two ASCII letters get that far; "UK" then
    // opens the file named "uk".
    if (!BVMLing::isLanguageCode(code)) {
        refuseCode("parseLng", code);
        return;
    }
    BVFil* kind = rsrcGetFile("FILE_LNG");
    BVStr baseName(code);
    kind->setBaseName(baseName.toLower());
    std::FILE* in = kind->open("r");
    if (!in) {
        bvWarning("parseLng", "Cannot open file %s", kind->getFullPath().getCValue());
        return;
    }

    BVMLing* current = nullptr;
    BVList<BVStr> collected;
    // The block of an unregistered key is skipped, so that its lines do not
    // end up in the help of another object.
    bool skipping = false;
    std::string line;
    // Lines pile up in collected and are handed over when the next known key or the end of the
    // file is reached. For "@A", "one", an empty line, "@B", "two", with B unregistered, A gets
    // "one" and " ", and "two" is dropped.
    while (readLine(in, line)) {
        const std::string text = trimmed(line);
        if (!text.empty() && text[0] == '#') continue;
        if (!text.empty() && text[0] == '@') {
            const std::string key = trimmed(text.substr(1));
            BVMLing* named = BVMLing::lookup(key.c_str());
            if (!named) {
                bvWarning("parseLng", "Unknown ling object: %s", key.c_str());
                // current and collected stay untouched, so the lines gathered before the unknown
                // key still reach their object later.
                skipping = true;
                continue;
            }
            // Lines before the first known key go to that key's object.
            if (current) {
                // setHelpLines replaces what was there, so a key named twice in the file ends up
                // with the lines of its last block, and a key without lines loses its old help.
                current->setHelpLines(collected);
                collected.clear();
            }
            current = named;
            skipping = false;
            continue;
        }
        if (skipping) continue;
        collected.append(BVStr(text.empty() ? " " : text.c_str()));
    }
    // No further key follows the last block, so its lines are handed over here. A null current
    // means that the file named no registered key at all.
    if (current) {
        current->setHelpLines(collected);
    } else {
        std::printf("Warning: No ling specified in %s\n", kind->getName());
        std::fflush(stdout);
    }
    kind->close();
}
