#pragma once
// The component database (QVBase): the data of every component the program
// offers. It is made once at the application start: it reads its sheets
// through the file kind "FILE_DBA" into the application's sheet database,
// builds the standard sizes (comp_size.h) and the component types with their
// prototype structures (comp_type.h), and then answers queries for the rest
// of the run: which types suit a refrigerant, on which lines of the current
// plant type a type may stand and with which valve family, the opening
// pressures and KKONTRA of a check valve, and it makes component structures.
//
// The sheets, in the order they are read (header line in brackets):
//   types (1)      line keys: type names; columns GroupID, Symbol, Figure and
//                  the task flags Series, Single, Safety ("1" offers the type)
//   refrig (1)     per type and refrigerant an integer: 1 suits
//   kontra (3)     per check-valve KOMPID and opening pressure: KKONTRA
//   mod-dry, mod-grav, mod-pump (1)
//                  per valve type and line (column i = line i of the line
//                  list) the variant code ("B2" ... "B7"); a blank cell: the
//                  type is not used on that line of that plant type
//   dntable        the standard sizes, no header
//   co-valve, co-tube, co-bend, co-fit (1, column keys upper-cased)
//                  one component model per line: KOMPID, TYPEID, the size
//                  "DN" (co-fit: "DN1"), optionally FIGURE, and columns named
//                  like members of THESTRUCT
// Every sheet is a data sheet: a sheet whose header checksum does not match
// its cells is reported as a warning and counted with the sheet database,
// and used as read. Inconsistencies in the data are reported as error
// records while the sheets are read, and the reading goes on.
//
// The line labels of the plant-module sheets, as getLineText uses them:
// "Liquid with", "Liquid without", "Wetsuction", "Drysuction", "Discharge",
// "By-pass/defrost", "Ext.safety", "pres.control" (column 8,
// LINE_PRES_CONTROL) and "Int.safety" (column 9, LINE_INT_SAFETY).

#include <string>

#include "BVList.h"
#include "BVObject.h"
#include "BVStr.h"
#include "comp_class.h"
#include "comp_size.h"
#include "comp_type.h"

class BVDataBase;
class BVFil;
class BVSTable;
class BVStruct;

// The lines in the order of the plant-module sheets' columns are those of
// calc_line_key_names (calc_run.h): column i holds line i. Their column
// labels, by line index ("" for LINE_NONE):
constexpr int QV_LINE_COUNT = 10;
extern const char* const qv_line_labels[QV_LINE_COUNT];

class QVBase : public BVObject {
 public:
  // Sets the global pointer to the new database, then reads every sheet and
  // builds the standard sizes and the component types.
  QVBase();
  // Releases only its own containers; the sheets, types and sizes stay. The
  // global pointer is cleared when it points here.
  ~QVBase() override;

  // Sets the KKONTRA member of the structure from the kontra cell of the
  // valve at the opening pressure, with the state word 1; 1 when set, 0 (and
  // a warning) when the sheet has no such cell.
  virtual int setKKontra(BVStruct* structure, const char* kompid, const char* dpopen);
  // The global component structure of that name (made from THESTRUCT when
  // there is none), filled from the first row of the type; null when the
  // name cannot be a component structure (it holds a dot, or a global
  // variable of that name exists that is no component structure).
  virtual BVStruct* createComponentStruct(const char* structName, const char* typeName);
  // Appends to the list (not emptied first) the refrigerants of the type's
  // refrig line whose code equals the value, or all of them for a negative
  // value.
  virtual void listRefrigerants(BVList<BVStr>& list, const char* typeName, int value);
  // Appends the key of every line on which the current plant type uses the
  // type.
  virtual void listLinesForType(BVList<BVStr>& list, const char* typeName);
  // The suitability code of the type for the refrigerant (1 suits); -1 when
  // the sheet has no line for the type or no column for the refrigerant; an
  // empty cell is 0.
  virtual int typeFitsRefrigerant(const char* refrigerant, const char* typeName);
  // The position of the line among the lines of listLinesForType; -1 when
  // the type is not used on it.
  virtual int findLineForType(const char* lineKey, const char* typeName);
  // The cell of the current plant-module sheet in the type's line and the
  // line's column; null when there is none.
  virtual const char* getLineCell(const char* lineKey, const char* typeName);
  // The application's sheet database, which holds the sheets.
  virtual BVDataBase* getDataBase();
  // The type's cell of the current plant-module sheet under the label of the
  // current line (GLOBVAR.KEY_LINE); null when there is none.
  virtual const char* getLineText(const char* typeName);
  // true when the type came from the sheet "co-valve".
  virtual bool isValveType(const char* typeName);

  // The plant-module sheet of GLOBVAR.KEY_SYSTEM; null (and a warning) for
  // an unknown plant type.
  BVSTable* getSheetMod();
  // The opening pressure a check valve is calculated with: of the opening
  // pressures the valve offers (columns of its kontra line with a cell), the
  // last in column order that is not above the wanted one, else the first;
  // empty when the valve has none. Always 1.
  int getDpOpenChoice(const char* kompid, const char* wanted, std::string& result);

  BVSTable* getTypesSheet() const { return types_; }
  BVSTable* getRefrigSheet() const { return refrig_; }
  BVSTable* getKontraSheet() const { return kontra_; }
  const BVList<BVStr>& getValveNames() const { return valveNames_; }

  // The global component database; null before the first one is made.
  static QVBase* global();
  static void setGlobal(QVBase* base);

 private:
  BVSTable* readSheet(BVFil* kind, const char* name, int headerLine, int upperCase);
  void readStandardSizes(BVSTable* sheet);
  void addComponentSheet(BVFil* kind, const char* sheetName);
  int lineOfType(BVSTable* sheet, const char* typeName);

  BVSTable* refrig_ = nullptr;
  BVSTable* kontra_ = nullptr;
  BVSTable* types_ = nullptr;
  BVSTable* modDry_ = nullptr;
  BVSTable* modPump_ = nullptr;
  BVSTable* modGrav_ = nullptr;
  BVList<BVStr> valveNames_;
};

// The application's sheet database, "VeloMar". Until the application object
// installs its own with qvSetAppDataBase, one made here on first use.
BVDataBase* qvAppDataBase();
// Installs the sheet database (null restores the one made here); returns the
// previous one. The caller keeps ownership.
BVDataBase* qvSetAppDataBase(BVDataBase* database);

// Forgets the component database: deletes the global database object, every
// type with its prototype structure, the size records, the DN table and the
// standard sizes, and takes the database's sheets out of the application's
// sheet database, so that a new QVBase reads everything afresh.
void qvResetComponentDatabase();
