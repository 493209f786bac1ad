/*
 * Cuts the text held in input_ into tokens by moving position_ forward through it. getToken skips
 * blanks, then tries the string, operator and word readers in turn. The word reader stops in front
 * of an operator and leaves it pending; the operator reader then consumes it. The readers share
 * position_, kind_ and tokenBuffer_, so a caller can mix them with getToken. Operators are matched
 * while reading, so one must be registered before the text that contains it is read.
 */
#include "BVTokenizer.h"

#include "BVFil.h"
#include "BVShell.h"
#include "BVUtil.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int LONGEST_OPERATOR = 255;
const char* const ERROR_INPUT = "%BRIV_ERROR";

// Indexed by token kind, so the order must match BVTokenKind; a new last kind also needs the upper
// bound in getKindName moved.
const char* const kindNames[] = {
    "BVTOK_INIT",  "BVTOK_NULL",   "BVTOK_BLANK",     "BVTOK_WORD",    "BVTOK_OPER",
    "BVTOK_EOL",   "BVTOK_STRING", "BVTOK_ERRSTRING", "BVTOK_COMMENT", "BVTOK_ERRCOMMENT",
};

} // namespace

BVTokenizer::BVTokenizer(BVFil* file) { setFile(file); }

BVTokenizer::BVTokenizer(const char* text) { setInput(text); }

BVTokenizer::~BVTokenizer()
{
    // The table is emptied before its texts are deleted. The comment lists point to these same
    // texts, so deleting through them as well would free them twice.
    operatorHash_.clear();
    for (int i = 0; i < operators_.count(); ++i) delete operators_[i];
}

void BVTokenizer::addComment(const char* start, const char* end)
{
    commentStarts_.append(addOperator(start));
    commentEnds_.append(addOperator(end));
}

BVStr* BVTokenizer::addOperator(const char* text)
{
    BVStr* stored = new BVStr(text);
    // An empty operator never matches; it is kept in the list only.
    if (!stored->isEmpty()) operatorHash_.add(stored, *stored);
    operators_.append(stored);
    // A length above 0 also tells readWord that there is something to match; until then it skips
    // the operator search.
    if (stored->length() > maxOperatorLength_) {
        maxOperatorLength_ = stored->length();
        if (maxOperatorLength_ > LONGEST_OPERATOR)
            rsrcAskExit("addOperator: Extremely long operator, aborting...");
    }
    return stored;
}

void BVTokenizer::setFile(BVFil* file)
{
    file_ = file;
    setInput(file ? file->readAll() : nullptr);
}

void BVTokenizer::setInput(const char* text)
{
    input_.assign(text ? text : ERROR_INPUT);
    tokenBuffer_.clear();
    // No token is longer than the input, so later tokens fit without moving the buffer. A new
    // input may move it, so token pointers from the previous input must not be kept.
    tokenBuffer_.reserve(input_.size() + 1);
    position_ = input_.c_str();
    pendingOperator_ = nullptr;
    pendingAt_ = nullptr;
    kind_ = BVTOK_INIT;
    line_ = 0;
    column_ = 0;
}

int BVTokenizer::getKind() const { return kind_; }

const char* BVTokenizer::getKindName() const
{
    return kind_ >= BVTOK_INIT && kind_ <= BVTOK_ERRCOMMENT ? kindNames[kind_] : "";
}

void BVTokenizer::setQuote(char quote) { quote_ = quote; }

int BVTokenizer::getLine() const { return line_; }

int BVTokenizer::getColumn() const { return column_; }

void BVTokenizer::consume(std::size_t n)
{
    // Stops at the terminator even when n is larger, so the position cannot leave the input.
    for (std::size_t i = 0; i < n && *position_ != '\0'; ++i, ++position_) {
        if (*position_ == '\n') {
            ++line_;
            column_ = 0;
        } else {
            ++column_;
        }
    }
}

const char* BVTokenizer::takeToken(const char* begin, std::size_t length, int kind)
{
    tokenBuffer_.assign(begin, length);  // within the reserved size: no allocation
    kind_ = kind;
    return tokenBuffer_.c_str();
}

const BVStr* BVTokenizer::operatorAt(const char* p) const
{
    const BVStr* best = nullptr;
    int bestLength = 0;
    for (int i = 0; i < operators_.count(); ++i) {
        const BVStr* op = operators_[i];
        const int length = op->length();
        // Skipping equal lengths keeps the operator registered first, and skips empty ones because
        // bestLength starts at 0. With "<" and "<=" registered, the text "<=b" gives "<=" in
        // either order of registration.
        if (length <= bestLength) continue;
        if (std::strncmp(p, op->getCValue(), static_cast<std::size_t>(length)) != 0) continue;
        best = op;
        bestLength = length;
    }
    return best;
}

const char* BVTokenizer::getToken()
{
    if (!position_) {
        kind_ = BVTOK_NULL;
        std::fputs("BRIV INTERNAL ERROR in getToken\n", stdout);
        return nullptr;
    }
    if (*position_ == '\0') {
        kind_ = BVTOK_NULL;
        return nullptr;
    }
    // The blank token is dropped. With line-end tokens on, the reader halts at a line feed, which
    // is left for the check further down.
    readBlanks();
    // The test is for null, not for an empty text: a quoted empty string is a token too.
    if (const char* token = readString()) return token;
    if (const char* token = readOperator()) return token;
    if (const char* token = readWord()) return token;
    // An operator right at the position: the word reader left it pending.
    if (const char* token = readOperator()) return token;
    if (eolTokens_ && *position_ == '\n') {
        // Counts the line feed, so getLine already gives the next line when the caller sees
        // BVTOK_EOL.
        consume(1);
        return takeToken("\n", 1, BVTOK_EOL);
    }
    kind_ = BVTOK_NULL;
    return nullptr;
}

const char* BVTokenizer::readBlanks()
{
    const char* begin = position_;
    const char* p = begin;
    while (*p && utilIsBlank(static_cast<unsigned char>(*p)) && !(eolTokens_ && *p == '\n')) ++p;
    const std::size_t length = static_cast<std::size_t>(p - begin);
    if (length == 0) {
        kind_ = BVTOK_NULL;
        return nullptr;
    }
    consume(length);
    return takeToken(begin, length, BVTOK_BLANK);
}

const char* BVTokenizer::readString()
{
    // The end test matters when the quote is set to the zero character: the terminator would
    // otherwise pass for an opening quote and the position would step beyond the input.
    if (*position_ == '\0' || *position_ != quote_) {
        kind_ = BVTOK_NULL;
        return nullptr;
    }
    const char* begin = position_ + 1;
    const char* end = std::strchr(begin, quote_);
    ++position_;  // the opening quote is not counted
    if (!end) {
        // Without a closing quote the whole remaining input becomes the token, and the next
        // getToken reports the end.
        const std::size_t length = std::strlen(begin);
        consume(length);
        return takeToken(begin, length, BVTOK_ERRSTRING);
    }
    const std::size_t length = static_cast<std::size_t>(end - begin);
    consume(length);
    ++position_;  // nor is the closing one
    return takeToken(begin, length, BVTOK_STRING);
}

const char* BVTokenizer::readOperator()
{
    if (!pendingOperator_) return nullptr;
    const BVStr* op = pendingOperator_;
    const char* at = pendingAt_;
    pendingOperator_ = nullptr;
    pendingAt_ = nullptr;
    // Another reader may have moved on since the word reader found the
    // operator (a string, the rest of a line): it no longer stands here.
    if (at != position_) return nullptr;
    // Moves the position directly instead of through consume, so the column stays put: after "a",
    // "<=" and "b" are read from "a<=b" the column is 2, not 4.
    position_ += op->length();
    takeToken(op->getCValue(), static_cast<std::size_t>(op->length()), BVTOK_OPER);
    return op->getCValue();
}

const char* BVTokenizer::readWord()
{
    pendingOperator_ = nullptr;
    const char* begin = position_;
    const char* p = begin;
    const bool anyOperator = maxOperatorLength_ > 0;
    while (*p && !utilIsBlank(static_cast<unsigned char>(*p))) {
        if (anyOperator) {
            // Searched at each character, so an operator also ends a word without a blank between
            // them. In "a<=b" the word "a" ends at offset 1 with "<=" pending. If the operator
            // stands at the very start, the length is 0 and null is returned, but the operator
            // stays pending for getToken's second try.
            pendingOperator_ = operatorAt(p);
            if (pendingOperator_) {
                pendingAt_ = p;
                break;
            }
        }
        ++p;
    }
    const std::size_t length = static_cast<std::size_t>(p - begin);
    if (length == 0) {
        kind_ = BVTOK_NULL;
        return nullptr;
    }
    consume(length);
    return takeToken(begin, length, BVTOK_WORD);
}

const char* BVTokenizer::readRestOfLine()
{
    const char* begin = position_;
    const char* end = std::strchr(begin, '\n');
    const std::size_t length = end ? static_cast<std::size_t>(end - begin) : std::strlen(begin);
    // The line feed is consumed but left out of the token: "ab\ncd" gives length 2 and consumes 3.
    // An empty line consumes 1 and gives an empty token, so null means the end of the input.
    const std::size_t consumed = end ? length + 1 : length;
    if (consumed == 0) {
        kind_ = BVTOK_NULL;
        return nullptr;
    }
    consume(consumed);
    return takeToken(begin, length, BVTOK_STRING);
}
