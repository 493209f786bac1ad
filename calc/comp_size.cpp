/*
 * Keeps the DN table, the list of standard sizes and the size records of the component models in
 * function-local statics. readDnTable turns sheet lines into entries that insert themselves by
 * exact diameter, and the diameter queries scan that table. The nominal-size queries scan the
 * separate list behind getSizeList, which readDnTable leaves alone. Size records register
 * themselves by KOMPID when constructed. The queries find nothing until these stores are filled,
 * and after qvClearSizes pointers to entries or records must no longer be used.
 */
#include "comp_size.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BVSTable.h"
#include "BVShell.h"
#include "BVUtil.h"

namespace {

// The DN table, which owns its entries until the program ends.
struct DnTable {
  BVList<QVDnEntry*> entries;
  ~DnTable() { clear(); }
  // The list is emptied after the deletes, so the destructor can run after an explicit clear
  // without deleting an entry twice.
  void clear() {
    for (int i = 0; i < entries.count(); ++i) delete entries[i];
    entries.clear();
  }
};

DnTable& dnTableOwner() {
  static DnTable table;
  return table;
}

BVList<QVDnEntry*>& dnTable() { return dnTableOwner().entries; }

// The size records, owned here; the registry only finds them.
std::vector<std::unique_ptr<QVCompSize>>& ownedSizes() {
  static std::vector<std::unique_ptr<QVCompSize>> sizes;
  return sizes;
}

// The cell, or null when it is absent or lies outside the sheet.
const char* cellAt(BVSTable* sheet, int line, int column) {
  if (!sheet || line < 0 || column < 0 || line >= sheet->lineCount() ||
      column >= sheet->columnCount())
    return nullptr;
  return sheet->getCell(line, column);
}

// The format takes one int and must fit 64 characters when filled in. The cell text is appended
// afterwards, so neither its length nor a percent sign in it matters.
std::string lineFormat(const char* format, int number, const char* text) {
  char head[64];
  std::snprintf(head, sizeof head, format, number);
  return std::string(head) + (text ? text : "");
}

// A double as an int, truncated and held to the range of an int.
int truncatedInt(double value) {
  // NaN is the one value unequal to itself and becomes 0. The range tests come before the cast
  // because converting a double outside the range of int is undefined.
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

}  // namespace

// ---- QVDnEntry -----------------------------------------------------------------

QVDnEntry::QVDnEntry(int dn, double exactDiameter)
    : name_("DN" + std::to_string(dn)), exactDiameter_(exactDiameter), dn_(dn) {
  BVList<QVDnEntry*>& table = dnTable();
  int at = 0;
  // With 21.6 and 28.5 in the table, a new 28.5 goes to position 2, behind its equal, and a 10
  // stays at position 0.
  for (int i = 0; i < table.count(); ++i)
    if (table[i]->getExactDiameter() <= exactDiameter) at = i + 1;
  table.insertAt(this, at);
}

QVDnEntry::~QVDnEntry() = default;

const char* QVDnEntry::getName() const { return name_.c_str(); }
double QVDnEntry::getExactDiameter() const { return exactDiameter_; }
int QVDnEntry::getDN() const { return dn_; }

// ---- QVCompSize ----------------------------------------------------------------

QVCompSize::QVCompSize(const BVStr& kompid, BVSTable* sheet, double size)
    : BVSymbol(kompid), sheet_(sheet), size_(size) {
  getRegistry().add(this, kompid);
  // The record has to be made with new, since this list deletes it.
  ownedSizes().emplace_back(this);
}

QVCompSize::~QVCompSize() = default;

double QVCompSize::getSize() const { return size_; }

const char* QVCompSize::getCompValue(const char* field) const {
  if (!sheet_ || !field) return nullptr;
  return sheet_->getCellByKeys(name_, BVStr(field));
}

BVHashList<QVCompSize>& QVCompSize::getRegistry() {
  static BVHashList<QVCompSize> registry;
  return registry;
}

QVCompSize* QVCompSize::lookup(const char* name) {
  return name ? getRegistry().find(BVStr(name)) : nullptr;
}

// ---- the DN table and the standard sizes -------------------------------------------

void readDnTable(BVSTable* sheet) {
  if (!sheet) return;
  for (int i = 1; i < sheet->lineCount(); ++i) {
    const char* dnText = cellAt(sheet, i, 1);
    int status = 0;
    const int dn = utilStrToInt(dnText ? dnText : "", status);
    if (status != UTIL_STATUS_OK)
      bvShell()->messageBox("Database error",
                            lineFormat("dntable.dba: Integer expected at (%d, 2):", i + 1, dnText)
                                .c_str());
    const char* diaText = cellAt(sheet, i, 2);
    const double dia = utilStrToDouble(diaText, status);
    if (status != UTIL_STATUS_OK)
      bvShell()->messageBox("Database error",
                            lineFormat("dntable.dba: Double expected at (%d, 3):", i + 1, diaText)
                                .c_str());
    // The pointer can be dropped because the constructor has put the entry into the table, which
    // deletes it later.
    new QVDnEntry(dn, dia);
  }
  const BVList<QVDnEntry*>& table = dnTable();
  for (int i = 0; i < table.count(); ++i)
    std::printf("    HELPER D=%d, DEXACT=%g NAME=%s\n", table[i]->getDN(),
                table[i]->getExactDiameter(), table[i]->getName());
  std::fflush(stdout);
}

const BVList<QVDnEntry*>& getDnTable() { return dnTable(); }

BVList<double>& getSizeList() {
  static BVList<double> sizes;
  return sizes;
}

double getSizeAtLeast(double size) {
  // The one percent allowance lets a slightly larger need take the size below: with 40, 50 and 65,
  // a size of 50.4 gives the limit 49.896 and answers 50, while 50.6 gives 50.094 and answers 65.
  // The first hit is the smallest because the list ascends.
  const double limit = 0.99 * size;
  const BVList<double>& sizes = getSizeList();
  for (int i = 0; i < sizes.count(); ++i) {
    // The entry before the negative one is answered even though it is below the limit; at position
    // 0 there is none to answer.
    if (sizes[i] < 0) return i > 0 ? sizes[i - 1] : QV_NO_SIZE;
    if (sizes[i] >= limit) return sizes[i];
  }
  return QV_NO_SIZE;
}

double getSizeFromDN(const char* text) {
  if (!text || std::strlen(text) < 2) return 0;
  int status = 0;
  // The two leading characters are skipped unchecked: "DN25" gives 25.
  const int number = utilStrToInt(text + 2, status);
  if (number < 0) {
    std::printf("getSizeFromDN: Internal error 1: %s\n", text);
    std::fflush(stdout);
  }
  return number;
}

void getSizesBetween(BVList<double>& list, double low, double high) {
  // The caller's list must not be the one from getSizeList, which would be emptied here before it
  // is read.
  list.clear();
  const BVList<double>& sizes = getSizeList();
  for (int i = 0; i < sizes.count(); ++i)
    if (low <= sizes[i] && sizes[i] <= high) list.append(sizes[i]);
}

void getSizeNamesBetween(BVList<BVStr>& list, double low, double high) {
  list.clear();
  BVList<double> sizes;
  getSizesBetween(sizes, low, high);
  // The conversion to int matters for the text: to_string of the double 25 would give
  // "DN25.000000", which matches no entry name.
  for (int i = 0; i < sizes.count(); ++i)
    list.append(BVStr(("DN" + std::to_string(truncatedInt(sizes[i]))).c_str()));
}

double getExactDiameterFromName(const char* name) {
  if (!name) return -1;
  const BVList<QVDnEntry*>& table = dnTable();
  // If a DN number occurs twice, the entry with the smaller exact diameter is found first, because
  // the table is sorted by it.
  for (int i = 0; i < table.count(); ++i)
    if (std::strcmp(table[i]->getName(), name) == 0) return table[i]->getExactDiameter();
  return -1;
}

void getExactDiametersBetween(BVList<double>& list, double low, double high) {
  list.clear();
  const BVList<QVDnEntry*>& table = dnTable();
  for (int i = 0; i < table.count(); ++i) {
    const double d = table[i]->getExactDiameter();
    if (low <= d && d <= high) list.append(d);
  }
}

void listDnNumbers(BVList<int>& list) {
  list.clear();
  const BVList<QVDnEntry*>& table = dnTable();
  for (int i = 0; i < table.count(); ++i) list.append(table[i]->getDN());
}

void qvClearSizes() {
  dnTableOwner().clear();
  getSizeList().clear();
  // The registry is emptied before the records are deleted, so that it does not point to deleted
  // ones. Component types keep pointers to these records too.
  QVCompSize::getRegistry().clear();
  ownedSizes().clear();
}
