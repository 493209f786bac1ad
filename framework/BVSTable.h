// BVSTable: a sheet, a rectangle of cell texts read from a tab-delimited text
// file; BVCellMatrix: the same cells in one flat array.
//
// The tab-delimited format: lines end at a line feed (a CR LF pair arrives as
// one line feed), cells are separated by tabs, each cell is trimmed of blanks
// (blank, tab, LF, VT, FF, CR) at both ends, and a cell that is empty after
// trimming is absent (null). There is no quoting or comment syntax; bytes are
// taken as they stand and keys compare byte for byte. Lines at the end
// without a present cell are dropped; empty lines in between stay. The column
// count is that of the longest line; shorter lines are filled with absent
// cells. No limit applies to the size of a line, a cell or the sheet.
//
// After setHeader(h) the cells of line h are the column keys and the cells of
// column 0 from line h on are the line keys; a key met twice is reported and
// keeps its first place.
#pragma once

#include "BVObject.h"
#include "BVStr.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class BVFil;

class BVSTable : public BVObject {
public:
    BVSTable();  // named with its full id
    explicit BVSTable(const BVStr& name);
    ~BVSTable() override;

    const char* getName() const override;

    virtual void initFields();
    virtual void setName(const BVStr& name);
    // The name followed by the extension of the file kind it was read
    // through ("types.dba"), or by "(no file)"; the next call overwrites it.
    virtual const char* fileName() const;
    virtual int lineCount() const;
    virtual int columnCount() const;
    // Reads the sheet through the file kind. A file that cannot be read gives
    // the FATAL record "Error reading file <path>" and an empty sheet.
    virtual void readTabDelimited(BVFil* file);
    // Writes the cells tab-delimited: every line holds columnCount cells (an
    // absent cell as nothing), lines are separated by a line feed and no line
    // feed follows the last one.
    virtual void write(std::FILE* out) const;

    // Cells by keys; null when a key is unknown, an index is out of range or
    // the cell is absent. These report nothing.
    virtual const char* getCellByKeys(const BVStr& lineKey, const BVStr& columnKey) const;
    virtual const char* getCellByColumnKey(int line, const BVStr& columnKey) const;
    virtual const char* getCellByLineKey(const BVStr& lineKey, int column) const;
    // The cell (null when absent); an index out of range gives the FATAL
    // record "Bounds error" and null.
    virtual const char* getCell(int line, int column);
    // Stores a copy of the text (an empty text makes the cell present) and
    // returns it; out of range: the FATAL record and null, nothing stored.
    // The key tables do not change.
    virtual const char* setCell(int line, int column, const BVStr& text);
    // An empty sheet of that size (key tables dropped).
    virtual void setSize(int lines, int columns);
    // The new size; the cells of the overlap of the old and new size are
    // kept, the rest is absent; the key tables are dropped.
    virtual void resize(int lines, int columns);
    // No cells and no key tables; the file, header line and key column stay.
    virtual void clear();
    // Builds the key tables from the header line; with upperCase set the
    // header cells are turned to upper case (ASCII letters) in the sheet.
    // A header line out of range gives empty key tables.
    virtual void setHeader(int headerLine, int upperCase);
    // The stored index of a key, or null (also before setHeader).
    virtual const int* findLine(const BVStr& key) const;
    virtual const int* findColumn(const BVStr& key) const;
    // The index of a key; -1 when unknown or before setHeader.
    virtual int lineIndex(const BVStr& key) const;
    virtual int columnIndex(const BVStr& key) const;
    virtual int firstDataLine() const;
    // The cell of the header line in that column; null when out of range.
    virtual const char* headerCell(int column) const;
    // Header integrity of data sheets; a plain sheet passes, has checksum 0
    // and counts nothing.
    virtual int checkHeader();
    virtual int computeChecksum();
    virtual void countBadHeader();

    // The blank-separated words of the text that are column keys, joined by
    // single blanks; null when none is. The next call overwrites the text.
    const char* keepColumnKeys(const BVStr& words) const;

    BVFil* getFile() const { return file_; }
    int getHeaderLine() const { return headerLine_; }
    int getKeyColumn() const { return keyColumn_; }

protected:
    using Cell = std::optional<std::string>;
    using KeyTable = std::unordered_map<std::string, int>;

    const char* cellAt(int line, int column) const;
    bool inRange(int line, int column) const;
    void boundsError(const char* method, int line, int column);

    BVFil* file_ = nullptr;
    BVStr name_;
    std::vector<std::vector<Cell>> cells_;
    int lineCount_ = 0;
    int columnCount_ = 0;
    int headerLine_ = -1;
    int keyColumn_ = -1;
    std::unique_ptr<KeyTable> columnKeys_;
    std::unique_ptr<KeyTable> lineKeys_;
};

// The cells of a tab-delimited text in one array, line by line. A new matrix
// has no cells and both counts 0.
class BVCellMatrix {
public:
    int cellIndex(int line, int column) const { return line * columnCount_ + column; }
    // The cell, null when absent or outside the matrix.
    const char* cell(int line, int column) const;
    int lineCount() const { return lineCount_; }
    int columnCount() const { return columnCount_; }

    // Every cell absent, at the new size.
    void setSize(int lines, int columns);
    // Parses a tab-delimited text (null counts as empty): one line per line
    // feed plus one, as many columns as the line with the most tabs, plus one.
    void parse(const char* text);
    // Drops the trailing lines that have no present cell.
    void dropEmptyLines();
    // Every cell followed by a tab, the last of a line by a line feed.
    void write(std::FILE* out) const;
    // " s(<line>,<column>)=<text or (null)>;" for every cell, a line end
    // after every line, on standard output.
    void dump() const;

private:
    std::vector<std::optional<std::string>> cells_;
    int lineCount_ = 0;
    int columnCount_ = 0;
};
