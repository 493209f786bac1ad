/*
 * Turns tab-delimited text into a grid of optional cells and finds cells by index or by key. In
 * BVSTable, readTabDelimited() or setSize() lays out the rows, setHeader() then maps key texts to
 * indices, and the key lookups turn a key into an index before they reach cellAt(). Each row holds
 * columnCount_ cells, which is what inRange() relies on. The key tables hold plain indices, so
 * changes of size drop them and setHeader() has to run again. BVCellMatrix parses into one flat
 * array without keys.
 */
#include "BVSTable.h"

#include "BVErrZel.h"
#include "BVFil.h"
#include "BVList.h"
#include "BVUtil.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes of [begin, end) without leading and trailing blanks; an absent
// cell when nothing is left.
std::optional<std::string> trimmedCell(const char* begin, const char* end)
{
    while (begin < end && utilIsBlank(static_cast<unsigned char>(*begin))) ++begin;
    while (end > begin && utilIsBlank(static_cast<unsigned char>(end[-1]))) --end;
    if (begin == end) return std::nullopt;
    return std::string(begin, end);
}

template <class Row>
bool hasPresentCell(const Row& row)
{
    return std::any_of(row.begin(), row.end(), [](const auto& cell) { return cell.has_value(); });
}

} // namespace

// ---------------------------------------------------------------------------
// BVSTable
// ---------------------------------------------------------------------------

BVSTable::BVSTable() : name_(getFullId()) { initFields(); }

BVSTable::BVSTable(const BVStr& name) : name_(name) { initFields(); }

BVSTable::~BVSTable() { clear(); }

const char* BVSTable::getName() const { return name_.getCValue(); }

void BVSTable::initFields()
{
    file_ = nullptr;
    cells_.clear();
    lineCount_ = 0;
    columnCount_ = 0;
    headerLine_ = -1;
    keyColumn_ = -1;
    columnKeys_.reset();
    lineKeys_.reset();
}

void BVSTable::setName(const BVStr& name) { name_ = name; }

const char* BVSTable::fileName() const
{
    // One buffer serves all sheets, so a call on another sheet overwrites the text too.
    static std::string text;
    text = name_.getCValue();
    text += file_ ? file_->getExtension().getCValue() : "(no file)";
    return text.c_str();
}

int BVSTable::lineCount() const { return lineCount_; }

int BVSTable::columnCount() const { return columnCount_; }

void BVSTable::readTabDelimited(BVFil* file)
{
    // Emptied before reading, so a failed read leaves no old cells behind. The header line and key
    // column keep their values.
    clear();
    file_ = file;
    const char* text = file ? file->readAll() : nullptr;
    if (!text) {
        fatal("readTabDelimited", "Error reading file %s",
              file ? file->getFullPath().getCValue() : "(no file)");
        return;
    }

    std::vector<std::vector<Cell>> lines;
    const char* start = text;
    // A row is opened only when its first cell ends. "a\tb\n\nc\n" gives the rows (a, b),
    // (absent), (c) and (absent); the last comes from the end of the text and is dropped below,
    // which leaves 3 lines of 2 columns.
    bool newLine = true;
    for (const char* stop = text;; ++stop) {
        const char c = *stop;
        if (c != '\t' && c != '\n' && c != '\0') continue;
        if (newLine) {
            lines.emplace_back();
            newLine = false;
        }
        lines.back().push_back(trimmedCell(start, stop));
        if (c == '\0') break;
        if (c == '\n') newLine = true;
        start = stop + 1;
    }

    while (!lines.empty() && !hasPresentCell(lines.back())) lines.pop_back();
    // Widths count only after the trailing lines are gone: "a\n\t\t\t" gives 1 line and 1 column.
    // The resize then pads short rows so that one column count fits all.
    std::size_t columns = 0;
    for (const auto& line : lines) columns = std::max(columns, line.size());
    for (auto& line : lines) line.resize(columns);

    cells_ = std::move(lines);
    lineCount_ = static_cast<int>(cells_.size());
    columnCount_ = static_cast<int>(columns);
}

void BVSTable::write(std::FILE* out) const
{
    if (!out) return;
    for (int i = 0; i < lineCount_; ++i) {
        if (i > 0) std::fputc('\n', out);
        for (int j = 0; j < columnCount_; ++j) {
            if (j > 0) std::fputc('\t', out);
            const Cell& cell = cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (cell) std::fwrite(cell->data(), 1, cell->size(), out);
        }
    }
}

bool BVSTable::inRange(int line, int column) const
{
    return line >= 0 && line < lineCount_ && column >= 0 && column < columnCount_;
}

// The pointer leads into the stored string, so it holds only until that cell is set again or the
// sheet is cleared or resized.
const char* BVSTable::cellAt(int line, int column) const
{
    if (!inRange(line, column)) return nullptr;
    const Cell& cell = cells_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
    return cell ? cell->c_str() : nullptr;
}

void BVSTable::boundsError(const char* method, int line, int column)
{
    std::string l = utilIntToText(line);
    std::string c = utilIntToText(column);
    std::string nl = utilIntToText(lineCount_);
    std::string nc = utilIntToText(columnCount_);
    // getCell(5, 0) on 3 lines of 2 columns reports i=(5,0) n=(3,2); valid indices lie below n.
    fatal(method, "Bounds error i=(%s,%s) n=(%s,%s)\n", l.c_str(), c.c_str(), nl.c_str(),
          nc.c_str());
}

const char* BVSTable::getCellByKeys(const BVStr& lineKey, const BVStr& columnKey) const
{
    const int line = lineIndex(lineKey);
    const int column = columnIndex(columnKey);
    if (line < 0 || column < 0) return nullptr;
    return cellAt(line, column);
}

const char* BVSTable::getCellByColumnKey(int line, const BVStr& columnKey) const
{
    const int column = columnIndex(columnKey);
    if (column < 0 || line < 0 || line >= lineCount_) return nullptr;
    return cellAt(line, column);
}

const char* BVSTable::getCellByLineKey(const BVStr& lineKey, int column) const
{
    const int line = lineIndex(lineKey);
    if (line < 0 || column < 0 || column >= columnCount_) return nullptr;
    return cellAt(line, column);
}

const char* BVSTable::getCell(int line, int column)
{
    // An absent cell also comes back as null, so the range is tested here to report only a bad
    // index.
    if (!inRange(line, column)) {
        boundsError("getCell", line, column);
        return nullptr;
    }
    return cellAt(line, column);
}

const char* BVSTable::setCell(int line, int column, const BVStr& text)
{
    if (!inRange(line, column)) {
        boundsError("setCell", line, column);
        return nullptr;
    }
    Cell& cell = cells_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
    // Pointers handed out earlier for this cell must not be used after this assignment.
    cell = std::string(text.getCValue());
    return cell->c_str();
}

void BVSTable::setSize(int lines, int columns)
{
    clear();
    lines = std::max(lines, 0);
    columns = std::max(columns, 0);
    cells_.assign(static_cast<std::size_t>(lines),
                  std::vector<Cell>(static_cast<std::size_t>(columns)));
    lineCount_ = lines;
    columnCount_ = columns;
}

void BVSTable::resize(int lines, int columns)
{
    lines = std::max(lines, 0);
    columns = std::max(columns, 0);
    cells_.resize(static_cast<std::size_t>(lines));
    // Runs over all rows, since those just added are still empty and need the width too.
    for (auto& row : cells_) row.resize(static_cast<std::size_t>(columns));
    lineCount_ = lines;
    columnCount_ = columns;
    // Stored indices could now point past the edge.
    columnKeys_.reset();
    lineKeys_.reset();
}

void BVSTable::clear()
{
    cells_.clear();
    columnKeys_.reset();
    lineKeys_.reset();
    lineCount_ = 0;
    columnCount_ = 0;
}

void BVSTable::setHeader(int headerLine, int upperCase)
{
    // Kept even when out of range, because firstDataLine() and headerCell() work from it:
    // setHeader(-1, 0) gives a first data line of 0.
    headerLine_ = headerLine;
    keyColumn_ = 0;
    // New tables come before the range test, so a bad header line leaves empty tables and not
    // those of an earlier call.
    columnKeys_ = std::make_unique<KeyTable>();
    lineKeys_ = std::make_unique<KeyTable>();
    if (headerLine < 0 || headerLine >= lineCount_) return;

    auto& header = cells_[static_cast<std::size_t>(headerLine)];
    for (int j = 0; j < columnCount_; ++j) {
        Cell& cell = header[static_cast<std::size_t>(j)];
        if (!cell || cell->empty()) continue;  // an empty text cannot be a key
        // Only header cells change, so column keys must then be asked for in upper case, while
        // line keys below the header keep their case.
        if (upperCase) utilToUpper(cell->data());
        // emplace() leaves an existing key alone: with the header cells id, x, x the key x stays
        // at column 1 and column 2 is reported.
        if (!columnKeys_->emplace(*cell, j).second)
            warning("setHeader", "Duplicate column key, sheet=%s, cell=%s", getName(),
                    cell->c_str());
    }
    if (keyColumn_ >= columnCount_) return;
    // Starts at the header line, so its first cell is both a column key and a line key. Lines
    // above the header get no key.
    for (int i = headerLine; i < lineCount_; ++i) {
        const Cell& cell = cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(keyColumn_)];
        if (!cell || cell->empty()) continue;
        if (!lineKeys_->emplace(*cell, i).second)
            warning("setHeader", "Duplicate line key, sheet=%s, cell=%s", getName(),
                    cell->c_str());
    }
}

namespace {
// The result points at the value inside the table and is valid until setHeader(), clear() or a
// resize replaces or drops that table.
const int* findKey(const std::unordered_map<std::string, int>* table, const BVStr& key)
{
    if (!table) return nullptr;
    const auto found = table->find(key.getCValue());
    return found == table->end() ? nullptr : &found->second;
}
} // namespace

const int* BVSTable::findLine(const BVStr& key) const { return findKey(lineKeys_.get(), key); }

const int* BVSTable::findColumn(const BVStr& key) const { return findKey(columnKeys_.get(), key); }

int BVSTable::lineIndex(const BVStr& key) const
{
    const int* index = findLine(key);
    return index ? *index : -1;
}

int BVSTable::columnIndex(const BVStr& key) const
{
    const int* index = findColumn(key);
    return index ? *index : -1;
}

int BVSTable::firstDataLine() const { return headerLine_ + 1; }

const char* BVSTable::headerCell(int column) const { return cellAt(headerLine_, column); }

int BVSTable::checkHeader() { return 1; }

int BVSTable::computeChecksum() { return 0; }

void BVSTable::countBadHeader() {}

const char* BVSTable::keepColumnKeys(const BVStr& words) const
{
    static std::string kept;
    BVList<BVStr> list;
    list.splitWords(words);
    kept.clear();
    bool any = false;
    for (int i = 0; i < list.count(); ++i) {
        // The given order stays: with the keys a and b, "a x b" gives "a b".
        if (!findColumn(list[i])) continue;
        if (any) kept += ' ';
        kept += list[i].getCValue();
        any = true;
    }
    return any ? kept.c_str() : nullptr;
}

// ---------------------------------------------------------------------------
// BVCellMatrix
// ---------------------------------------------------------------------------

const char* BVCellMatrix::cell(int line, int column) const
{
    // Both limits matter in a flat array: with 3 columns, (0, 3) would be index 3, which is cell
    // (1, 0).
    if (line < 0 || line >= lineCount_ || column < 0 || column >= columnCount_) return nullptr;
    const auto& entry = cells_[static_cast<std::size_t>(cellIndex(line, column))];
    return entry ? entry->c_str() : nullptr;
}

void BVCellMatrix::setSize(int lines, int columns)
{
    lineCount_ = std::max(lines, 0);
    columnCount_ = std::max(columns, 0);
    cells_.assign(static_cast<std::size_t>(lineCount_) * static_cast<std::size_t>(columnCount_),
                  std::nullopt);
}

void BVCellMatrix::parse(const char* text)
{
    if (!text) text = "";
    // The first pass only measures: "a\tb\nc" has 2 lines and at most 1 tab in a line, so the
    // matrix becomes 2 by 2.
    int lines = 1;
    int mostTabs = 0;
    int tabs = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '\t') {
            mostTabs = std::max(mostTabs, ++tabs);
        } else if (*p == '\n') {
            ++lines;
            tabs = 0;
        }
    }
    // The width must be final before a cell is stored, because cellIndex() multiplies by it.
    setSize(lines, mostTabs + 1);

    // The second pass splits at the same characters, so line and column stay within the measured
    // size. After a final line feed the extra last line stays absent until dropEmptyLines().
    int line = 0;
    int column = 0;
    const char* start = text;
    for (const char* p = text;; ++p) {
        const char c = *p;
        if (c != '\t' && c != '\n' && c != '\0') continue;
        // A last piece without line feed is kept as well.
        if (c != '\0' || p > start)
            cells_[static_cast<std::size_t>(cellIndex(line, column))] = trimmedCell(start, p);
        if (c == '\0') break;
        if (c == '\t') {
            ++column;
        } else {
            ++line;
            column = 0;
        }
        start = p + 1;
    }
}

void BVCellMatrix::dropEmptyLines()
{
    int keep = lineCount_;
    while (keep > 0) {
        // With no columns this range is empty, so all lines are dropped.
        const auto first = cells_.begin() + cellIndex(keep - 1, 0);
        if (std::any_of(first, first + columnCount_, [](const auto& c) { return c.has_value(); }))
            break;
        --keep;
    }
    if (keep == lineCount_) return;
    // Lines lie one after another, so cutting the tail removes whole lines. The column count
    // stays, even if only a dropped line was that wide.
    cells_.resize(static_cast<std::size_t>(keep) * static_cast<std::size_t>(columnCount_));
    lineCount_ = keep;
}

void BVCellMatrix::write(std::FILE* out) const
{
    if (!out) return;
    for (int i = 0; i < lineCount_; ++i) {
        for (int j = 0; j < columnCount_; ++j) {
            const char* text = cell(i, j);
            if (text) std::fputs(text, out);
            // The last line gets a line feed too, unlike in BVSTable::write(), so parsing the
            // output again yields one more, absent line.
            std::fputc(j + 1 < columnCount_ ? '\t' : '\n', out);
        }
    }
}

void BVCellMatrix::dump() const
{
    for (int i = 0; i < lineCount_; ++i) {
        for (int j = 0; j < columnCount_; ++j) {
            const char* text = cell(i, j);
            std::printf(" s(%d,%d)=", i, j);
            std::fputs(text ? text : "(null)", stdout);
            std::fputc(';', stdout);
        }
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}
