// BVTokenizer: splits one text (usually the whole content of a file kind)
// into words, quoted strings, operators and, when asked, line ends, counting
// lines and columns for messages. It knows no keywords and no numbers: a word
// is any run of non-blank characters up to a blank, the end, or the start of
// a registered operator ("12.5" is a word too).
//
// Strings run from the quote character (the double quote unless set) to the
// next one, line ends included, with no escapes; a string that reaches the
// end of the input has the kind BVTOK_ERRSTRING. A quote inside a word is an
// ordinary character. Operators are matched longest first (of equal lengths,
// the first registered). Token texts live in one buffer sized once per input
// and are overwritten by the next read.
//
// Counting: every consumed character adds 1 to the column, every consumed
// line feed adds 1 to the line and resets the column; the quotes of a string
// and the characters of an operator add nothing.
//
// A tokenizer is kept for many inputs: setInput / setFile restart position,
// kind, line and column and keep operators, quote and the line-end setting.
#pragma once

#include "BVHashTable.h"
#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

#include <string>

class BVFil;

enum BVTokenKind {
    BVTOK_INIT = 0,        // nothing read since the input was set
    BVTOK_NULL = 1,        // the end, or nothing of the reader's sort here
    BVTOK_BLANK = 2,       // a run of blanks (readBlanks only)
    BVTOK_WORD = 3,
    BVTOK_OPER = 4,
    BVTOK_EOL = 5,         // a line end, when line-end tokens are on
    BVTOK_STRING = 6,      // a quoted string, or the rest of a line
    BVTOK_ERRSTRING = 7,   // a string without its closing quote
    BVTOK_COMMENT = 8,     // named only
    BVTOK_ERRCOMMENT = 9,  // named only
};

class BVTokenizer : public BVObject {
public:
    // The input is the file kind's whole text ("%BRIV_ERROR" when the file
    // cannot be read) or the given text ("%BRIV_ERROR" for null).
    explicit BVTokenizer(BVFil* file);
    explicit BVTokenizer(const char* text);
    ~BVTokenizer() override;

    // Registers a comment delimiter pair; both are operators to getToken.
    virtual void addComment(const char* start, const char* end);
    // Registers an operator and returns its stored text. An operator longer
    // than 255 characters asks "Exit now?"; on No it stays registered.
    virtual BVStr* addOperator(const char* text);
    virtual void setFile(BVFil* file);
    virtual void setInput(const char* text);
    // The next token: blanks are skipped, then a string, a pending operator,
    // a word (or an operator that starts right here) or, with line-end tokens
    // on, "\n". Null with kind BVTOK_NULL at the end of the input.
    virtual const char* getToken();
    virtual int getKind() const;
    virtual const char* getKindName() const;
    virtual void setQuote(char quote);
    virtual int getLine() const;
    virtual int getColumn() const;

    // The single readers. Each reads at the current position, sets the kind
    // and returns its token, or null (kind BVTOK_NULL, readOperator: kind
    // unchanged) when nothing of its sort is there.
    // Up to and including the next line feed; the token has no line feed.
    virtual const char* readRestOfLine();
    // Blanks, stopping at a line feed when line-end tokens are on.
    virtual const char* readBlanks();
    // Characters up to a blank, the end or the start of an operator; that
    // operator becomes pending and is not consumed.
    virtual const char* readWord();
    // The pending operator, if any, when the position is still where the
    // word reader found it; otherwise it is dropped and null is returned.
    virtual const char* readOperator();
    // A quoted string starting at the position.
    virtual const char* readString();

    // When not 0, a line end is a token of its own instead of a blank.
    void setEolTokens(int on) { eolTokens_ = on; }

private:
    // The longest registered operator at p; null when none matches.
    const BVStr* operatorAt(const char* p) const;
    // Moves the position over n characters, counting them.
    void consume(std::size_t n);
    const char* takeToken(const char* begin, std::size_t length, int kind);

    BVFil* file_ = nullptr;
    std::string input_;
    std::string tokenBuffer_;
    const char* position_ = nullptr;
    BVTHash<BVStr> operatorHash_;
    BVList<BVStr*> operators_;  // owned
    int maxOperatorLength_ = 0;
    BVList<BVStr*> commentStarts_;
    BVList<BVStr*> commentEnds_;
    int kind_ = BVTOK_INIT;
    const BVStr* pendingOperator_ = nullptr;
    const char* pendingAt_ = nullptr;  // where the pending operator stands
    int eolTokens_ = 0;
    char quote_ = '"';
    int line_ = 0;
    int column_ = 0;
};
