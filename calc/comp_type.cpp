/*
 * Builds the component types from sheet rows and answers questions about them. The first row of a
 * type creates it with its field list, prototype structure and icon; later rows are compared with
 * that list, and each accepted row adds a size record to its type. Static registries lead from
 * type names and KOMPIDs to types, and from KOMPIDs to sheets. Group, symbol, figure and flags
 * come from the types sheet of the global QVBase, which therefore has to be in place before
 * component rows are read. clearAll takes everything down in a fixed order.
 */
#include "comp_type.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVSTable.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "comp_db.h"

namespace {

const char* const kCreateMethod = "QVCompType::createOrGetComponentFromSheet";

// Returns a reference to the pointer, so that qvSetCompPictures can assign through it. The
// built-in object stands in until then.
QVCompPictures*& currentPictures() {
  static QVCompPictures base;
  static QVCompPictures* current = &base;
  return current;
}

// The registered types, owned here.
std::vector<std::unique_ptr<QVCompType>>& ownedTypes() {
  static std::vector<std::unique_ptr<QVCompType>> types;
  return types;
}

// The names of the prototype structures made for the types.
std::vector<std::string>& prototypeNames() {
  // Prototypes are global variables found by name, so clearAll needs these names to delete them.
  static std::vector<std::string> names;
  return names;
}

// Type names refused as names of component structures; each is reported once.
std::set<std::string>& refusedTypeNames() {
  static std::set<std::string> names;
  return names;
}

const char* textOf(const char* text) { return text ? text : ""; }

const char* sheetName(const BVSTable* sheet) { return sheet ? sheet->getName() : ""; }

bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// The cell of the component database's types sheet at the type's line and
// the column; null when either is absent or there is no database.
const char* typesCell(const char* typeName, const char* column) {
  QVBase* base = QVBase::global();
  BVSTable* types = base ? base->getTypesSheet() : nullptr;
  // Without a database or a types sheet callers get the same null as for a blank cell and fall
  // back to their defaults.
  if (!types || !typeName || !column) return nullptr;
  return types->getCellByKeys(BVStr(typeName), BVStr(column));
}

// The cell of the sheet, or null when absent or outside the sheet.
const char* cellAt(BVSTable* sheet, int line, int column) {
  if (line < 0 || column < 0 || line >= sheet->lineCount() || column >= sheet->columnCount())
    return nullptr;
  return sheet->getCell(line, column);
}

// Whether a new type of that name may be made: its prototype becomes the
// global structure of the type's name, which must not walk into another
// structure (a dot) nor take the place of any global variable. A refused
// name is reported once.
bool typeNameAccepted(const char* typeName, const BVSTable* sheet) {
  // A name refused on an earlier row is turned down silently here; otherwise each further row of
  // the type would repeat the report.
  if (refusedTypeNames().count(typeName)) return false;
  const char* problem = nullptr;
  if (std::strchr(typeName, '.'))
    problem = "Type name holds a dot, its rows are skipped: type=%s, sheet=%s";
  else if (BVVar::lookupGlobal(BVStr(typeName), 0))
    problem = "Type name is the name of a global variable, its rows are skipped: type=%s, sheet=%s";
  if (!problem) return true;
  refusedTypeNames().insert(typeName);
  bvFatal(kCreateMethod, problem, typeName, sheetName(sheet));
  return false;
}

// A cell that the template's member of that name would refuse (a text that
// is no number, or a number out of the member's range) is reported, since
// filling a structure refuses it silently and would leave the template's
// value in its place.
void checkRowValues(BVSTable* sheet, int line, const char* kompid, const char* typeName) {
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  if (!templ) return;
  for (int j = 0; j < sheet->columnCount(); ++j) {
    const char* key = sheet->headerCell(j);
    const char* cell = cellAt(sheet, line, j);
    // Blank cells are passed over, as are columns without a member of that name in the template. A
    // refused value is reported, but the row is still used.
    if (!key || !cell) continue;
    BVVar* member = templ->lookupField(BVStr(key), 0);
    if (!member || member->classId() == BV_ENUM) continue;
    if (member->checkCValue(BVStr(cell)) != 0)
      bvFatal(kCreateMethod,
              "Value refused, ilin=%s: field=%s, component=%s, sheet=%s, value=%s, type=%s",
              utilIntToText(line), key, kompid, sheetName(sheet), cell, typeName);
  }
}

}  // namespace

// ---- pictures ----------------------------------------------------------------------

QVCompPictures::~QVCompPictures() = default;
// The built-in pictures know no symbol and make no icon: types then ask for "GENERIC", their icon
// stays null, and clearAll has nothing to release for them.
int QVCompPictures::hasSymbol(const char*) { return 0; }
GRModel* QVCompPictures::makeIcon(const char*, BVStruct*) { return nullptr; }
int QVCompPictures::readLayout(GRGroup*, const char*) { return 0; }
void QVCompPictures::fitFigure(GRGroup*, int, int) {}
void QVCompPictures::copySymbol(GRGroup*, const char*, int, int) {}
void QVCompPictures::releaseIcon(GRModel*) {}

QVCompPictures* qvCompPictures() { return currentPictures(); }

QVCompPictures* qvSetCompPictures(QVCompPictures* pictures) {
  // Captured on the first call, before the assignment below, while the current pointer still is
  // the built-in object. A later null can thus restore it.
  static QVCompPictures* const base = currentPictures();
  QVCompPictures* previous = currentPictures();
  currentPictures() = pictures ? pictures : base;
  return previous;
}

// ---- the type ------------------------------------------------------------------------

QVCompType::QVCompType(const BVStr& name, BVSTable* sheet, const char* kompid, const char* group)
    : BVSymbol(name) {
  // A type with an empty name enters neither the registry nor the owner list, so whoever made it
  // has to delete it.
  if (name.isEmpty()) return;
  sheet_ = sheet;
  firstKompId_ = textOf(kompid);
  if (group) group_ = group;
  nameCopy_ = name;
  if (QVCompType* earlier = getRegistry().find(name))
    fatal("QVCompType", "Already defined: name=%s, sheet=%s, prevsheet=%s\n", name.getCValue(),
          sheetName(sheet), sheetName(earlier->sheet_));
  getRegistry().add(this, name);
  // From here on the type is deleted by this list, so it must have been made with new.
  ownedTypes().emplace_back(this);
}

QVCompType::~QVCompType() = default;

bool QVCompType::hasField(const char* key) const {
  if (!key) return false;
  for (const std::string& field : fields_)
    if (field == key) return true;
  return false;
}

const char* QVCompType::getCompValue(const char* kompid, const char* field) const {
  if (!sheet_ || !kompid || !field) return nullptr;
  return sheet_->getCellByKeys(BVStr(kompid), BVStr(field));
}

// Five percent below the wanted size is still accepted, and the result is sorted ascending. For 50
// the limit is 47.5: records of 80, 40, 50 and 65 give 50, 65, 80. Records of equal size keep the
// order in which they were read.
void QVCompType::getSizesAtLeast(double size, BVList<QVCompSize*>& list) const {
  list.clear();
  const double limit = 0.95 * size;
  for (int i = 0; i < sizes_.count(); ++i) {
    QVCompSize* record = sizes_.getAt(i);
    if (record->getSize() < limit) continue;
    int at = 0;
    for (int j = 0; j < list.count(); ++j)
      if (list[j]->getSize() <= record->getSize()) at = j + 1;
    list.insertAt(record, at);
  }
}

void QVCompType::getStandardSizes(BVList<double>& list) const {
  list.clear();
  // The first addRow sets both pointers, so they are missing together and the list then stays
  // empty. The result covers the standard sizes within the range, including those for which the
  // type has no model.
  if (smallest_ && largest_) getSizesBetween(list, smallest_->getSize(), largest_->getSize());
}

void QVCompType::addDN(int dn) {
  for (int i = 0; i < dnNumbers_.count(); ++i) {
    if (dnNumbers_[i] == dn) return;
    if (dnNumbers_[i] > dn) break;
  }
  dnNumbers_.append(dn);
}

BVList<int>& QVCompType::getDNList() { return dnNumbers_; }

void QVCompType::addRow(QVCompSize* size) {
  sizes_.add(size, BVStr(size->getName()));
  const double value = size->getSize();
  // Half is added away from zero because the cast cuts off the fraction: 24.6 becomes 25. The
  // rounding affects the DN list alone; the record keeps its exact value.
  addDN(static_cast<int>(value >= 0 ? value + 0.5 : value - 0.5));
  if (!smallest_) {
    smallest_ = largest_ = size;
  } else {
    // Strict comparisons, so among records of equal size the one read first stays the largest or
    // smallest.
    if (value > largest_->getSize()) largest_ = size;
    if (value < smallest_->getSize()) smallest_ = size;
  }
}

// The tests that can refuse a row come before anything is registered for it, so a refused KOMPID
// is not found later. Once past them the row is kept, and remaining problems are just reported.
QVCompType* QVCompType::createOrGetComponentFromSheet(const char* typeName, BVSTable* sheet,
                                                      int line) {
  if (!typeName || !*typeName || !sheet) return nullptr;
  // A row that cannot be told apart from another is left out: without a
  // KOMPID, or with one that a row before it has taken, it could be neither
  // listed nor found.
  const char* kompid = sheet->getCellByColumnKey(line, BVStr("KOMPID"));
  if (!kompid) {
    bvFatal(kCreateMethod, "No KOMPID specified, type=%s", typeName);
    return nullptr;
  }
  // The registry spans the types and sheets read so far, so a KOMPID has to be unique across the
  // whole database and not just within its type.
  if (getKompIdRegistry().find(BVStr(kompid))) {
    bvFatal(kCreateMethod, "KOMPID twice: %s", kompid);
    return nullptr;
  }
  QVCompType* type = find(typeName);
  // The name is tested for new types only. The prototype of a known type is itself a global
  // variable of that name, so the test would refuse the type's second row.
  if (!type && !typeNameAccepted(typeName, sheet)) return nullptr;
  // assignStruct finds the sheet through this registry, so the entry is made before the prototype
  // structure is created and filled.
  getSheetRegistry().add(sheet, BVStr(kompid));
  checkRowValues(sheet, line, kompid, typeName);

  if (!type) {
    const char* group = typesCell(typeName, "GroupID");
    // A missing group is reported but does not stop the type from being made.
    if (!group) bvFatal(kCreateMethod, "Group not in type database, type=%s", typeName);
    // The constructor registers the type, so find already knows it while the prototype is made
    // below.
    type = new QVCompType(BVStr(typeName), sheet, kompid, group);
    for (int j = 0; j < sheet->columnCount(); ++j) {
      const char* key = sheet->headerCell(j);
      // The filled columns of the first row become the type's field list. If that row fills
      // KOMPID, TYPEID and DN, a later row that also fills FIGURE is reported for a missing field,
      // and one without DN for a superfluous field.
      if (key && cellAt(sheet, line, j) && !type->hasField(key)) type->fields_.emplace_back(key);
    }
    const char* symbol = typesCell(typeName, "Symbol");
    QVCompPictures* pictures = qvCompPictures();
    if (!symbol || !pictures->hasSymbol(symbol)) symbol = "GENERIC";
    QVBase* base = QVBase::global();
    // The structure bears the name of the type. It is null without a database, and its name is
    // noted only when it was made.
    BVStruct* prototype = base ? base->createComponentStruct(typeName, typeName) : nullptr;
    if (prototype) prototypeNames().emplace_back(typeName);
    type->icon_ = pictures->makeIcon(symbol, prototype);
    BVVar::setRoleByName(BVStr(typeName), BVStr("loc"));
  } else {
    // The type keeps the sheet of its first row, while the size record made below holds the sheet
    // of this row.
    if (sheet != type->sheet_)
      bvFatal(kCreateMethod, "%s found in another sheet: %s!=%s", typeName, sheetName(sheet),
              sheetName(type->sheet_));
    for (int j = 0; j < sheet->columnCount(); ++j) {
      const char* key = sheet->headerCell(j);
      if (!key) continue;
      const char* cell = cellAt(sheet, line, j);
      const bool inSet = type->hasField(key);
      if (cell && !inSet)
        bvFatal(kCreateMethod,
                "Missing field, ilin=%s: field=%s, component=%s, sheet=%s, field_name=%s, type=%s",
                utilIntToText(line), key, kompid, sheetName(sheet), cell, typeName);
      else if (!cell && inSet)
        bvFatal(kCreateMethod,
                "Superfluous field, ilin=%s: field=%s, component=%s, sheet=%s, type=%s",
                utilIntToText(line), key, kompid, sheetName(sheet), typeName);
    }
  }

  // The size: "DN" and a number; a missing or shorter text counts as "DN0".
  const bool fitting = std::strcmp(sheet->getName(), "co-fit") == 0;
  const char* sizeCell = sheet->getCellByColumnKey(line, BVStr(fitting ? "DN1" : "DN"));
  std::string sizeText = textOf(sizeCell);
  // The replacement also ensures that there are at least two characters to skip when the number is
  // read.
  if (sizeText.size() < 3) sizeText = "DN0";
  int status = 0;
  double value = utilStrToDouble(sizeText.c_str() + 2, status);
  // The limit keeps the value small enough for the integer DN list. A row with a bad number stays
  // in the database with size 0.
  if (status != UTIL_STATUS_OK || std::fabs(value) >= UTIL_INT_LIMIT) {
    bvFatal(kCreateMethod, "Error in %s, number error: %s", sheetName(sheet),
            sizeText.c_str() + 2);
    value = 0;
  }
  type->addRow(new QVCompSize(BVStr(kompid), sheet, value));
  // Registered as the last step; the duplicate test above relies on this entry when the following
  // rows are read.
  getKompIdRegistry().add(type, BVStr(kompid));
  return type;
}

QVCompType* QVCompType::find(const char* name) {
  if (!name || !*name) return nullptr;
  return getRegistry().find(BVStr(name));
}

const char* QVCompType::getFigureName(const char* kompid) {
  if (!kompid || !*kompid) return nullptr;
  QVCompType* type = getKompIdRegistry().find(BVStr(kompid));
  if (!type) return nullptr;
  // The FIGURE cell of the model takes precedence over the Figure cell of its type, so a single
  // model can have a drawing of its own. Null means that neither is given.
  if (const char* own = type->getCompValue(kompid, "FIGURE")) return own;
  return typesCell(type->getName(), "Figure");
}

const char* QVCompType::getSymbolName(const char* typeName) {
  const char* symbol = typesCell(typeName, "Symbol");
  return symbol ? symbol : "GENERIC";
}

// Only the text "0" counts as not set. A blank cell, an unknown type or a missing types sheet
// gives 1, unlike the lists below, which ask for "1".
int QVCompType::isTypeFlagSet(const char* typeName, const char* column) {
  return same(typesCell(typeName, column), "0") ? 0 : 1;
}

void QVCompType::listTypeNames(BVList<BVStr>& list) {
  list.clear();
  const BVHashList<QVCompType>& registry = getRegistry();
  for (int i = 0; i < registry.count(); ++i) list.append(BVStr(registry.getAt(i)->getName()));
}

void QVCompType::listTypeNamesWithFlag(BVList<BVStr>& list, const char* column) {
  if (!column) {
    listTypeNames(list);
    return;
  }
  list.clear();
  const BVHashList<QVCompType>& registry = getRegistry();
  for (int i = 0; i < registry.count(); ++i) {
    const char* name = registry.getAt(i)->getName();
    // The cell must be exactly "1"; a blank cell leaves the type out.
    if (same(typesCell(name, column), "1")) list.append(BVStr(name));
  }
}

void QVCompType::listTypesWithFlag(BVList<QVCompType*>& list, const char* column) {
  // A null column gives an empty list here, because typesCell then answers null;
  // listTypeNamesWithFlag gives the names of the registered types in that case.
  list.clear();
  const BVHashList<QVCompType>& registry = getRegistry();
  for (int i = 0; i < registry.count(); ++i) {
    QVCompType* type = registry.getAt(i);
    if (same(typesCell(type->getName(), column), "1")) list.append(type);
  }
}

void QVCompType::buildFigure(GRGroup* group, BVStruct* structure, int width, int height) {
  BVVar* kompid = structure ? structure->lookupField(BVStr("KOMPID"), 1) : nullptr;
  const char* figure = kompid ? getFigureName(kompid->getCValue()) : nullptr;
  if (!figure) {
    // The symbol is drawn at a fixed 20 by 20; width and height apply to figures read from a
    // layout.
    buildSymbol(group, structure, 20, 20);
    return;
  }
  // The name comes from a sheet: it names a file of the layout directory only.
  BVStr safe;
  BVFil::makeSafeFileName(BVStr(figure), safe);
  QVCompPictures* pictures = qvCompPictures();
  // A layout that cannot be read is replaced by "nofigure". The fitting follows both attempts,
  // since it works on what they put into the group.
  if (!pictures->readLayout(group, safe.getCValue())) pictures->readLayout(group, "nofigure");
  pictures->fitFigure(group, width, height);
}

void QVCompType::buildSymbol(GRGroup* group, BVStruct* structure, int width, int height) {
  BVVar* typeId = structure ? structure->lookupField(BVStr("TYPEID"), 1) : nullptr;
  const char* symbol = getSymbolName(typeId ? typeId->getCValue() : nullptr);
  QVCompPictures* pictures = qvCompPictures();
  // getSymbolName passes on what the sheet says without asking whether the picture exists, so that
  // is checked here.
  if (!pictures->hasSymbol(symbol)) symbol = "GENERIC";
  pictures->copySymbol(group, symbol, width, height);
}

QVCompSize* QVCompType::getBestOnSize(const char* typeName, double size) {
  QVCompType* type = find(typeName);
  if (!type) {
    std::printf("QVCompType::getBestOnSize internal error 1: typ=%s\n", textOf(typeName));
    std::fflush(stdout);
    return nullptr;
  }
  BVList<QVCompSize*> list;
  type->getSizesAtLeast(size, list);
  // With models of 25, 50 and 80, a wanted 52 gives the limit 49.4 and answers the 50. A wanted
  // 100 gives 95, which no model reaches, so the largest one, 80, is answered although it is too
  // small.
  return list.count() == 0 ? type->largest_ : list[0];
}

BVHashList<QVCompType>& QVCompType::getRegistry() {
  static BVHashList<QVCompType> registry;
  return registry;
}

BVHashList<QVCompType>& QVCompType::getKompIdRegistry() {
  static BVHashList<QVCompType> registry;
  return registry;
}

BVTHash<BVSTable>& QVCompType::getSheetRegistry() {
  static BVTHash<BVSTable> registry;
  return registry;
}

void QVCompType::clearAll() {
  // An icon owns its record, the type's prototype: it goes first.
  const BVHashList<QVCompType>& types = getRegistry();
  for (int i = 0; i < types.count(); ++i) {
    QVCompType* type = types.getAt(i);
    if (type->icon_) qvCompPictures()->releaseIcon(type->icon_);
    // Cleared so that the type, which lives on until the end of this function, does not keep a
    // pointer to a released icon.
    type->icon_ = nullptr;
  }
  for (const std::string& name : prototypeNames())
    if (BVVar* prototype = BVVar::lookupGlobal(BVStr(name.c_str()), 0)) delete prototype;
  prototypeNames().clear();
  refusedTypeNames().clear();
  getRegistry().clear();
  getKompIdRegistry().clear();
  getSheetRegistry().clear();
  // Deleting the types comes last, because the loop over the icons and the registries above still
  // refer to them.
  ownedTypes().clear();
}
