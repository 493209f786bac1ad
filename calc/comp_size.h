#pragma once
// Standard sizes. Component sizes are nominal diameters written "DN" and a
// number ("DN25"). The sheet "dntable" lists the standard sizes with their
// exact inner diameters; from it the program keeps
//   - the list of standard sizes: the DN numbers in the sheet's order, which
//     the sheet must give strictly increasing, and
//   - the DN table: one QVDnEntry (DN number, exact diameter, name "DN25")
//     per line, kept in ascending order of the exact diameter (entries of
//     equal diameter in sheet order).
// Both are filled once, while the component database is built.
//
// Every component model of the database has a size record (QVCompSize)
// holding the number of its "DN" text; the component types choose among
// their records (comp_type.h).

#include <string>

#include "BVHashList.h"
#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"

class BVSTable;

// What the size functions answer when there is no standard size.
constexpr double QV_NO_SIZE = -9999;

// One line of the DN table.
class QVDnEntry : public BVObject {
 public:
  // Makes the name "DN<number>" and inserts the entry into the DN table,
  // after the last entry whose exact diameter is not greater than its own.
  // The DN table owns the entry.
  QVDnEntry(int dn, double exactDiameter);
  ~QVDnEntry() override;

  const char* getName() const override;
  virtual double getExactDiameter() const;
  virtual int getDN() const;

 private:
  std::string name_;
  double exactDiameter_;
  int dn_;
};

// One component model of one size: its KOMPID, its component sheet and the
// number of its size text.
class QVCompSize : public BVSymbol {
 public:
  // Registers the record under its KOMPID in the size registry, which owns it.
  QVCompSize(const BVStr& kompid, BVSTable* sheet, double size);
  ~QVCompSize() override;

  virtual double getSize() const;
  // The cell of the record's sheet at its KOMPID's line and the column of
  // that key; null when either is absent or the cell is empty.
  const char* getCompValue(const char* field) const;
  BVSTable* getSheet() const { return sheet_; }

  // Every size record by KOMPID, in the order they were made.
  static BVHashList<QVCompSize>& getRegistry();
  // The size record of that KOMPID; null when there is none.
  static QVCompSize* lookup(const char* name);

 private:
  BVSTable* sheet_;
  double size_;
};

// Builds the DN table from the sheet (line 0 is the title, then one size per
// line: column 1 the DN number, column 2 the exact diameter). A cell that is
// no number is shown in a "Database error" box naming the place, and the
// reading goes on with the value the conversion answered. Then every entry
// is listed on standard output.
void readDnTable(BVSTable* sheet);
// The DN table, ascending by exact diameter.
const BVList<QVDnEntry*>& getDnTable();
// The list of standard sizes.
BVList<double>& getSizeList();

// The smallest standard size not below 0.99 x size; QV_NO_SIZE when there is
// none. A negative entry of the list ends the search with the entry before it.
double getSizeAtLeast(double size);
// The number of a size text: the text after its first two characters read as
// an integer. A text that is no number gives 2000000000, a text of fewer than
// three characters 0; a negative number is printed as an internal error and
// answered as it is.
double getSizeFromDN(const char* text);
// Empties the list and appends every standard size v with low <= v <= high,
// in list order.
void getSizesBetween(BVList<double>& list, double low, double high);
// The same as texts "DN<n>", n the size truncated to an integer.
void getSizeNamesBetween(BVList<BVStr>& list, double low, double high);
// The exact diameter of the first DN-table entry of that name; -1 when none.
double getExactDiameterFromName(const char* name);
// Empties the list and appends every exact diameter d with low <= d <= high,
// in the DN table's order.
void getExactDiametersBetween(BVList<double>& list, double low, double high);
// Empties the list and appends the DN number of every DN-table entry, in
// the table's order.
void listDnNumbers(BVList<int>& list);

// Deletes the DN table's entries, empties the list of standard sizes and
// deletes every size record (a fresh start of the component database).
void qvClearSizes();
