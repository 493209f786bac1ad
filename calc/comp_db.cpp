/*
 * Loads the component sheets once, in the QVBase constructor, and answers queries on them by type
 * name, line key or refrigerant. The component sheets also fill the register of QVCompType
 * objects, from which createComponentStruct later gives a structure its values. The plant-module
 * queries pick their sheet at call time from GLOBVAR.KEY_SYSTEM, so a change of plant type takes
 * effect without reloading. The sheets belong to an exchangeable application database, while the
 * current QVBase is reached through a global pointer. qvResetComponentDatabase takes all of this
 * down so that a new base can be built.
 */
#include "comp_db.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BVDataBase.h"
#include "BVErrZel.h"
#include "BVFil.h"
#include "BVSTable.h"
#include "BVShell.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "calc_run.h"

// Shares its index with calc_line_key_names: lineIndexOf finds the position of a key there, and
// getLineText uses it here. Entry 0 has no label, so getLineText answers null for it.
const char* const qv_line_labels[QV_LINE_COUNT] = {
    "",           "Liquid with",     "Liquid without", "Wetsuction",   "Drysuction",
    "Discharge",  "By-pass/defrost", "Ext.safety",     "pres.control", "Int.safety",
};

namespace {

// The component sheets in the order they are read.
const char* const kComponentSheets[] = {"co-valve", "co-tube", "co-bend", "co-fit"};
// Every sheet the database reads, for the reset.
const char* const kAllSheets[] = {"types",    "refrig",  "kontra",  "mod-dry",
                                  "mod-grav", "mod-pump", "dntable", "co-valve",
                                  "co-tube",  "co-bend", "co-fit"};

// Hands out a reference, so that callers assign the pointer through it.
QVBase*& globalBase() {
  static QVBase* base = nullptr;
  return base;
}

BVDataBase*& appDataBase() {
  static BVDataBase* database = nullptr;
  return database;
}

const char* textOf(const char* text) { return text ? text : ""; }

bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// The cell, or null when it is absent or lies outside the sheet.
const char* cellAt(BVSTable* sheet, int line, int column) {
  // The queries pass on a -1 from a failed search unchecked in places; this test turns it into
  // null.
  if (!sheet || line < 0 || column < 0 || line >= sheet->lineCount() ||
      column >= sheet->columnCount())
    return nullptr;
  return sheet->getCell(line, column);
}

// The index of a line key in the line list; -1 when it is none.
int lineIndexOf(const char* lineKey) {
  for (int i = 0; i < CALC_LINE_COUNT; ++i)
    if (same(lineKey, calc_line_key_names[i])) return i;
  return -1;
}

// The first line, from `from` on, whose column-0 cell is the key; -1 when
// none is. From the header line on, the sheet's table of line keys holds the
// first line of each key; lines above it and a key met before `from` are
// scanned.
int firstLineFrom(BVSTable* sheet, const char* key, int from) {
  if (!sheet || !key) return -1;
  const int header = sheet->getHeaderLine();
  int i = from;
  if (header >= 0) {
    // Lines above the header are not in the table of line keys and have to be compared one by one.
    for (; i < header; ++i)
      if (same(cellAt(sheet, i, 0), key)) return i;
    const int indexed = sheet->lineIndex(BVStr(key));
    // A key missing from the table occurs nowhere from the header line on, so no scan is needed.
    if (indexed < 0) return -1;
    if (indexed >= i) return indexed;
  }
  for (; i < sheet->lineCount(); ++i)
    if (same(cellAt(sheet, i, 0), key)) return i;
  return -1;
}

// The first column, from `from` on, whose header cell is the key; -1 when
// none is.
int firstColumnFrom(BVSTable* sheet, const char* key, int from) {
  if (!sheet || !key) return -1;
  const int indexed = sheet->columnIndex(BVStr(key));
  if (indexed < 0) return -1;
  // As with the lines, an indexed column before `from` may hide a later one with the same key, so
  // the search then goes on cell by cell.
  if (indexed >= from) return indexed;
  for (int j = from; j < sheet->columnCount(); ++j)
    if (same(sheet->headerCell(j), key)) return j;
  return -1;
}

// A cell read as an integer; a missing cell reads as 0.
int cellInt(const char* cell) {
  int status = 0;
  return utilStrToInt(cell ? cell : "0", status);
}

}  // namespace

// ---- the application's sheet database -----------------------------------------------

BVDataBase* qvAppDataBase() {
  // Also true after qvSetAppDataBase(nullptr): the next call falls back to the same built-in
  // database, which is constructed once.
  if (!appDataBase()) {
    static BVDataBase own("VeloMar");
    appDataBase() = &own;
  }
  return appDataBase();
}

BVDataBase* qvSetAppDataBase(BVDataBase* database) {
  // Asking through qvAppDataBase makes the built-in database exist first, so the caller gets a
  // database it can put back later. The replaced one is not deleted.
  BVDataBase* previous = qvAppDataBase();
  appDataBase() = database;
  return previous;
}

// ---- construction -------------------------------------------------------------------

QVBase::QVBase() {
  // Registered before the first sheet is read, so global() already answers this object during
  // loading. A base registered earlier is displaced, not deleted.
  globalBase() = this;
  BVFil* kind = rsrcGetFile("FILE_DBA");
  types_ = readSheet(kind, "types", 1, 0);
  refrig_ = readSheet(kind, "refrig", 1, 0);
  kontra_ = readSheet(kind, "kontra", 3, 0);
  modDry_ = readSheet(kind, "mod-dry", 1, 0);
  modGrav_ = readSheet(kind, "mod-grav", 1, 0);
  modPump_ = readSheet(kind, "mod-pump", 1, 0);
  BVSTable* dntable = readSheet(kind, "dntable", -1, 0);
  readDnTable(dntable);
  readStandardSizes(dntable);
  for (const char* name : kComponentSheets) addComponentSheet(kind, name);
}

QVBase::~QVBase() {
  // Destroying an older base must not unregister a newer one that has taken its place.
  if (globalBase() == this) globalBase() = nullptr;
}

BVSTable* QVBase::readSheet(BVFil* kind, const char* name, int headerLine, int upperCase) {
  BVSTable* sheet = getDataBase()->createSheet(BVStr(name), kind, 1);
  // The checksum covers the cells as the file holds them, before the header
  // keys are turned to upper case. A sheet that cannot be read has been
  // reported by the reader already.
  if (sheet->lineCount() > 0 && !sheet->checkHeader()) {
    sheet->countBadHeader();
    warning("QVBase", "Checksum error in %s: the sheet was changed after it was stamped",
            sheet->fileName());
  }
  if (headerLine >= 0) sheet->setHeader(headerLine, upperCase);
  return sheet;
}

void QVBase::readStandardSizes(BVSTable* sheet) {
  BVList<double>& sizes = getSizeList();
  const std::string file = sheet->fileName();
  // Starts far below zero so that the first size passes the increasing test.
  double previous = -9997;
  for (int i = 1; i < sheet->lineCount(); ++i) {
    const std::string line = utilIntToText(i + 1);
    const char* cell = cellAt(sheet, i, 1);
    if (!cell || !*cell) fatal("QVBase", "Empty cell %s, at line %s", file.c_str(), line.c_str());
    int status = 0;
    const double value = utilStrToDouble(textOf(cell), status);
    if (status != UTIL_STATUS_OK)
      fatal("QVBase", "Error in %s, at line %s, number error: %s", file.c_str(), line.c_str(),
            textOf(cell));
    // Equal sizes are refused too: 50 followed by 50 is reported as not increasing.
    if (value <= previous)
      fatal("QVBase", "Error in %s, at line %s, Not increasing: %s", file.c_str(), line.c_str(),
            textOf(cell));
    sizes.append(value);
    previous = value;
  }
}

void QVBase::addComponentSheet(BVFil* kind, const char* sheetName) {
  // The keys are turned to upper case here, which is why TYPEID and KOMPID are looked up in
  // capitals.
  BVSTable* sheet = readSheet(kind, sheetName, 1, 1);
  const int typeColumn = sheet->columnIndex(BVStr("TYPEID"));
  if (typeColumn < 0 || sheet->columnIndex(BVStr("KOMPID")) < 0) {
    // Lists the header cells found before the error, so that a misspelt key can be recognised.
    for (int j = 0; j < sheet->columnCount(); ++j)
      std::printf("   Error info--> icol=%d, cell=%s\n", j, textOf(sheet->headerCell(j)));
    std::fflush(stdout);
    fatal("addComponentSheet", "Column missing in sheet %s: TYPEID or KOMPID", sheetName);
  }
  // Data under a column without key would be lost without a word.
  for (int j = 0; j < sheet->columnCount(); ++j) {
    if (sheet->headerCell(j)) continue;
    for (int i = 2; i < sheet->lineCount(); ++i) {
      if (!cellAt(sheet, i, j)) continue;
      fatal("addComponentSheet", "Column without key in sheet %s: column %s, line %s", sheetName,
            utilIntToText(j), utilIntToText(i));
      // One report per column is enough.
      break;
    }
  }
  const bool valves = std::strcmp(sheetName, "co-valve") == 0;
  for (int i = 2; i < sheet->lineCount(); ++i) {
    // A line that yields no type is passed over. Names from "co-valve" are also collected in
    // valveNames_, the list isValveType searches; types from the other sheets stay out of it.
    QVCompType* type =
        QVCompType::createOrGetComponentFromSheet(cellAt(sheet, i, typeColumn), sheet, i);
    if (type && valves) valveNames_.append(BVStr(type->getName()));
  }
}

// ---- queries ---------------------------------------------------------------------------

BVDataBase* QVBase::getDataBase() { return qvAppDataBase(); }

int QVBase::lineOfType(BVSTable* sheet, const char* typeName) {
  return firstLineFrom(sheet, typeName, 0);
}

int QVBase::typeFitsRefrigerant(const char* refrigerant, const char* typeName) {
  if (!refrig_ || !refrigerant || !typeName) return -1;
  const int line = firstLineFrom(refrig_, typeName, 2);
  const int column = firstColumnFrom(refrig_, refrigerant, 1);
  if (line < 0 || column < 0) return -1;
  return cellInt(cellAt(refrig_, line, column));
}

void QVBase::listRefrigerants(BVList<BVStr>& list, const char* typeName, int value) {
  if (!refrig_ || !typeName) return;
  const int line = refrig_->lineIndex(BVStr(typeName));
  if (line < 0) return;
  for (int j = 1; j < refrig_->columnCount(); ++j) {
    const char* refrigerant = cellAt(refrig_, 1, j);
    if (!refrigerant) continue;
    // A negative value lists every refrigerant that has a header cell. Value 0 also takes in those
    // whose cell for this type is missing.
    if (value < 0 || value == cellInt(cellAt(refrig_, line, j))) list.append(BVStr(refrigerant));
  }
}

BVSTable* QVBase::getSheetMod() {
  const char* system = BVVar::lookupValue(BVStr("GLOBVAR.KEY_SYSTEM"));
  if (!system) system = "(NULL)";
  if (same(system, "SYSTEM_FLOOD")) return modPump_;
  if (same(system, "SYSTEM_GFLOOD")) return modGrav_;
  if (same(system, "SYSTEM_DRY")) return modDry_;
  warning("getSheetMod", "Unknown system: %s", system);
  return nullptr;
}

const char* QVBase::getLineText(const char* typeName) {
  BVSTable* mod = getSheetMod();
  if (!mod || !typeName) return nullptr;
  // Takes the line from GLOBVAR.KEY_LINE, not from calc_sys.line as comp_variant_text does, and
  // finds the column by its label. getLineCell goes by column position instead.
  const int line = lineIndexOf(BVVar::lookupValue(BVStr("GLOBVAR.KEY_LINE")));
  const char* label = line >= 0 ? qv_line_labels[line] : "";
  if (!*label) return nullptr;
  return mod->getCellByKeys(BVStr(typeName), BVStr(label));
}

void QVBase::listLinesForType(BVList<BVStr>& list, const char* typeName) {
  BVSTable* mod = getSheetMod();
  const int line = lineOfType(mod, typeName);
  if (line < 0) return;
  // Columns beyond the line list name no line.
  for (int j = 1; j < mod->columnCount() && j < QV_LINE_COUNT; ++j) {
    // Works on a copy because utilTrim changes the text in place and the sheet's cell must stay as
    // read. The test below looks at the first character, since the length kept by the string does
    // not follow such a change.
    std::string cell = textOf(cellAt(mod, line, j));
    utilTrim(cell.data());
    if (cell.c_str()[0]) list.append(BVStr(calc_line_key_names[j]));
  }
}

int QVBase::findLineForType(const char* lineKey, const char* typeName) {
  BVList<BVStr> lines;
  listLinesForType(lines, typeName);
  return lines.indexOf(lineKey);
}

const char* QVBase::getLineCell(const char* lineKey, const char* typeName) {
  BVSTable* mod = getSheetMod();
  const int line = lineOfType(mod, typeName);
  // The line index serves directly as the column, so the module sheets must keep their columns in
  // the order of calc_line_key_names, with the type names in column 0.
  const int column = lineIndexOf(lineKey);
  if (line < 0 || column < 0) return nullptr;
  return cellAt(mod, line, column);
}

bool QVBase::isValveType(const char* typeName) {
  return typeName && valveNames_.indexOf(typeName) >= 0;
}

// Picks the opening pressure drop for a valve from the header keys of "kontra" whose cell is
// filled. With 0.05, 0.3 and 1.0 filled, wanted 0.5 gives 0.3, and wanted 0.01 falls back to the
// first, 0.05. Both returns answer 1, so an empty result is the sign that nothing was found.
int QVBase::getDpOpenChoice(const char* kompid, const char* wanted, std::string& result) {
  result.clear();
  const double limit = std::atof(textOf(wanted));
  const int line = kontra_ && kompid ? kontra_->lineIndex(BVStr(kompid)) : -1;
  if (line < 0) return 1;
  std::string first;
  bool found = false;
  for (int j = 1; j < kontra_->columnCount(); ++j) {
    const char* key = kontra_->headerCell(j);
    if (!key || !cellAt(kontra_, line, j)) continue;
    if (first.empty()) first = key;
    // A later match replaces an earlier one, so the rightmost fitting column wins; it is the
    // largest value only while the keys rise from left to right.
    if (std::atof(key) <= limit) {
      result = key;
      found = true;
    }
  }
  if (!found) result = first;
  return 1;
}

// ---- structures ------------------------------------------------------------------------

int QVBase::setKKontra(BVStruct* structure, const char* kompid, const char* dpopen) {
  const char* cell = kontra_ && kompid && dpopen
                         ? kontra_->getCellByKeys(BVStr(kompid), BVStr(dpopen))
                         : nullptr;
  if (!cell) {
    warning("setKKontra", "Internal error: No KKONTRA for valve=%s, DPOPEN=%s", textOf(kompid),
            textOf(dpopen));
    return 0;
  }
  BVVar* kkontra = structure ? structure->lookupField(BVStr("KKONTRA"), 1) : nullptr;
  if (!kkontra) return 0;
  kkontra->setCValue(BVStr(cell));
  kkontra->setFlags(1);
  return 1;
}

// Makes or reuses the global structure of that name, then fills it from the type's first
// component. Calling it again with the same name and another type refills the existing structure,
// so pointers to it stay valid.
BVStruct* QVBase::createComponentStruct(const char* structName, const char* typeName) {
  BVStruct* templ = BVStruct::lookupGlobal(BVStr("THESTRUCT"));
  if (!templ) {
    rsrcAskExit("createComponentStruct internal error 0");
    return nullptr;
  }
  const char* name = textOf(structName);
  // The structure lives in the global scope under its own name: a name that
  // would walk into another structure, or that belongs to a global variable
  // other than a component structure, would overwrite data that is not the
  // component's.
  if (!*name || std::strchr(name, '.')) {
    fatal("createComponentStruct", "Not a name for a component structure: \"%s\"", name);
    return nullptr;
  }
  BVStruct* structure = nullptr;
  if (BVVar* existing = BVVar::lookupGlobal(BVStr(name), 0)) {
    structure = existing->classId() == BV_STRUCT ? static_cast<BVStruct*>(existing) : nullptr;
    // Reuse requires THESTRUCT as prototype, the mark of a component structure; the template
    // itself is excluded because filling it would alter later copies.
    if (!structure || structure == templ || structure->getPrototype() != templ) {
      fatal("createComponentStruct",
            "Name of a global variable that is no component structure: %s", name);
      return nullptr;
    }
  } else {
    structure = BVStruct::cast(templ->copyVar(BVVar::getGlobalScope(), BVStr(name)));
    if (!structure) return nullptr;
  }
  QVCompType* type = QVCompType::find(typeName);
  if (!type) {
    fatal("createComponentStruct", "Internal error 0: Type not found: %s", textOf(typeName));
    // The structure exists by now and is handed back without values from a type, so a non-null
    // answer does not prove that the type was found.
    return structure;
  }
  QVCompType::assignStruct(type->getFirstKompId(), structure);
  // Written after assignStruct so that the requested type name stands, whatever the assignment put
  // into the field.
  if (BVVar* typeId = structure->lookupField(BVStr("TYPEID"), 1))
    typeId->setCValue(BVStr(typeName));
  return structure;
}

// ---- the global pointer and the reset ------------------------------------------------

QVBase* QVBase::global() { return globalBase(); }

// Just replaces the pointer; the previous base is not deleted and remains the caller's to release.
void QVBase::setGlobal(QVBase* base) { globalBase() = base; }

// Deletes the base and clears the types before the sheets go, because both were built from those
// sheets. Pointers to cells, types or the base obtained earlier must not be used afterwards.
void qvResetComponentDatabase() {
  delete QVBase::global();
  QVBase::setGlobal(nullptr);
  QVCompType::clearAll();
  qvClearSizes();
  // Removes the sheets from the database in use now; one that was exchanged through
  // qvSetAppDataBase beforehand keeps its own.
  BVDataBase* database = qvAppDataBase();
  for (const char* name : kAllSheets) database->removeSheet(BVStr(name));
}
