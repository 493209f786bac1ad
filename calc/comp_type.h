#pragma once
// Component types. A component type (QVCompType) is one family of
// components of the database: a valve family, a tube, a bend or a fitting.
// It is built from the rows of one component sheet ("co-valve", "co-tube",
// "co-bend", "co-fit"): every row is one component model of one size,
// identified by its KOMPID, and names its type in its TYPEID cell. The type
// gathers its models as size records (QVCompSize), keeps the set of columns
// its first row fills (every row of the type must fill the same), knows its
// line in the types sheet (group, symbol, figure, task flags) and answers
// the size choices of the calculation and the pages.
//
// Every type also has a prototype: a global component structure of the
// type's name, shaped like THESTRUCT and filled from the type's first row,
// with the role "loc" so that it is never written to a project file.
//
// The static operations fill component structures from their database rows
// (assignStruct, updateStruct, updateCompId).
//
// Types, size records and the registries are made while the component
// database is built (comp_db.h) and live until the program ends.
//
// Inconsistent rows are reported as FATAL error records and the reading goes
// on with the rest; a row without KOMPID, a row whose KOMPID another row has
// already taken, and the rows of a type whose name cannot be the name of a
// component structure (it holds a dot, or a global variable of that name
// exists) are skipped after their report.

#include <optional>
#include <string>
#include <vector>

#include "BVHashList.h"
#include "BVHashTable.h"
#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"
#include "comp_size.h"

class BVSTable;
class BVStruct;
class GRGroup;
class GRModel;

// The pictures of component types. They belong to the graphics layer,
// which installs its implementation with qvSetCompPictures; until then the
// base class draws nothing and knows no symbol.
class QVCompPictures {
 public:
  virtual ~QVCompPictures();
  // 1 when a named symbol group of that name exists.
  virtual int hasSymbol(const char* name);
  // The palette icon of a new type: a model of the named symbol group bound
  // to the prototype structure, normalised, with the styles
  // "COMPONENT_NORMAL" and "COMPONENT_FILLED" replaced by "COMPICON_NORMAL"
  // and "COMPICON_FILLED". Null when nothing is drawn.
  virtual GRModel* makeIcon(const char* symbolName, BVStruct* prototype);
  // Reads the page-layout file of that base name into the group; 1 when it
  // read something.
  virtual int readLayout(GRGroup* group, const char* baseName);
  // Normalises the group and scales it, irreversibly, to fit the box.
  virtual void fitFigure(GRGroup* group, int width, int height);
  // Puts a deep copy of the named symbol group into the group, scales it to
  // fit the box, normalises it and replaces "COMPONENT_NORMAL" by
  // "COMPONENT_ACTIVE".
  virtual void copySymbol(GRGroup* group, const char* symbolName, int width, int height);
  // Lets go of an icon made by makeIcon, with the record it owns, when the
  // component database is cleared.
  virtual void releaseIcon(GRModel* icon);
};

// The pictures in use; never null.
QVCompPictures* qvCompPictures();
// Installs pictures (null restores the base ones); returns the previous
// ones. The caller keeps ownership.
QVCompPictures* qvSetCompPictures(QVCompPictures* pictures);

class QVCompType : public BVSymbol {
 public:
  // With an empty name only an empty object is made (not registered).
  // Otherwise the type is registered under its name; a name registered
  // already is reported ("Already defined") and registered all the same.
  // The registry owns registered types.
  QVCompType(const BVStr& name, BVSTable* sheet, const char* kompid, const char* group);
  ~QVCompType() override;

  // The cell of the type's sheet at the line of the KOMPID and the column of
  // the field; null when either key is absent or the cell is empty.
  virtual const char* getCompValue(const char* kompid, const char* field) const;
  // Empties the list and fills it, in ascending order of size (equal sizes in
  // row order), with every size record whose size is at least 0.95 x size.
  virtual void getSizesAtLeast(double size, BVList<QVCompSize*>& list) const;
  // Empties the list and fills it with the standard sizes from the type's
  // smallest to its largest size.
  virtual void getStandardSizes(BVList<double>& list) const;
  // Appends the DN number unless it is there already; the scan stops at the
  // first larger number, so the numbers stay ascending and unique when the
  // rows come in ascending size order.
  virtual void addDN(int dn);
  virtual BVList<int>& getDNList();

  const char* getFirstKompId() const { return firstKompId_.c_str(); }
  // The GroupID cell of the type's line in the types sheet; null when missing.
  const char* getGroup() const { return group_ ? group_->c_str() : nullptr; }
  BVSTable* getSheet() const { return sheet_; }
  GRModel* getIcon() const { return icon_; }
  QVCompSize* getSmallest() const { return smallest_; }
  QVCompSize* getLargest() const { return largest_; }
  // The type's size records, by KOMPID, in row order.
  const BVHashList<QVCompSize>& getSizes() const { return sizes_; }
  // The keys of the columns the type's first row fills, in column order.
  const std::vector<std::string>& getFields() const { return fields_; }
  bool hasField(const char* key) const;

  // Makes or extends the type from one row of a component sheet and answers
  // it; null for an empty type name and for a skipped row.
  static QVCompType* createOrGetComponentFromSheet(const char* typeName, BVSTable* sheet,
                                                   int line);
  // The registered type of that name; null when there is none.
  static QVCompType* find(const char* name);
  // The figure of a component: its own FIGURE cell when present, else the
  // Figure cell of its type's line in the types sheet; null when neither.
  static const char* getFigureName(const char* kompid);
  // The Symbol cell of the type's line in the types sheet; "GENERIC" when
  // missing.
  static const char* getSymbolName(const char* typeName);
  // 0 when the types-sheet cell of the type's line and that column is
  // exactly "0", else 1 (also when the cell is missing).
  static int isTypeFlagSet(const char* typeName, const char* column);
  // Empties the list and appends the name of every type, in registry order.
  static void listTypeNames(BVList<BVStr>& list);
  // With a null column as listTypeNames; otherwise only the types whose
  // types-sheet cell in that column is exactly "1".
  static void listTypeNamesWithFlag(BVList<BVStr>& list, const char* column);
  // Empties the list and appends every type whose types-sheet cell in that
  // column is exactly "1", in registry order.
  static void listTypesWithFlag(BVList<QVCompType*>& list, const char* column);
  // The component's picture in the group: its figure file scaled to the box
  // (the file "nofigure" when the figure cannot be read), or its symbol at
  // 20 x 20 when it has no figure. A figure name never leads out of the
  // layout directory: path separators become "_".
  static void buildFigure(GRGroup* group, BVStruct* structure, int width, int height);
  // The symbol of the structure's type (or "GENERIC") scaled to the box.
  static void buildSymbol(GRGroup* group, BVStruct* structure, int width, int height);
  // The model of the type that suits the size best: the smallest whose size
  // is at least 0.95 x size, else the largest. Null (and a line on standard
  // output) for a type that does not exist.
  static QVCompSize* getBestOnSize(const char* typeName, double size);

  // Filling component structures from the database.
  // Fills the structure from the row of the KOMPID: every member of the
  // type's field set gets the row's cell and the state word 1, every other
  // member the state word 0. A user setting (role s_p) keeps its value once
  // it has been changed. Check valves of the kontra sheet also get their
  // opening-pressure choices (ZOH) or their spring type.
  static void assignStruct(const char* kompid, BVStruct* structure);
  // assignStruct with the structure's own KOMPID, then updateCompId.
  static void updateStruct(BVStruct* structure);
  // Offers the models of the structure's type as the choices of KOMPID and
  // sets KOMPID to the first of them when it is none of them.
  static void updateCompId(BVStruct* structure);

  // The registries, made on first use.
  static BVHashList<QVCompType>& getRegistry();
  static BVHashList<QVCompType>& getKompIdRegistry();
  static BVTHash<BVSTable>& getSheetRegistry();

  // Deletes every registered type, its icon and its prototype structure and
  // empties the registries (a fresh start of the component database).
  static void clearAll();

 private:
  void addRow(QVCompSize* size);

  BVHashList<QVCompSize> sizes_;
  std::vector<std::string> fields_;
  std::optional<std::string> group_;
  GRModel* icon_ = nullptr;
  QVCompSize* smallest_ = nullptr;
  QVCompSize* largest_ = nullptr;
  BVList<int> dnNumbers_;
  BVStr nameCopy_;
  std::string firstKompId_;
  BVSTable* sheet_ = nullptr;
};
