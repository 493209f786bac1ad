// Filling component structures from their database rows.
#include <cstring>
#include <string>

#include "BVErrZel.h"
#include "BVList.h"
#include "BVRole.h"
#include "BVSTable.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "comp_db.h"
#include "comp_type.h"

namespace {

// Absent cells come back as null, and a std::string must not be built from a null pointer.
const char* textOf(const char* text) { return text ? text : ""; }

BVVar* member(BVStruct* s, const char* name) { return s->lookupField(BVStr(name), 0); }

// Stores the text and notifies also when it equals the value held, so that
// the member counts as set from now on.
void assignAlways(BVVar* var, const char* text) {
  if (var->setCValueNoAction(BVStr(text)) == 0) var->fireChangeAction();
}

// The opening pressures a check valve offers: the column keys of its kontra
// line's cells, from column 1.
void offeredOpenings(BVSTable* kontra, int line, BVList<BVStr>& choices) {
  // A blank cell means the valve is not offered at that pressure, so a line with cells under two
  // of its columns gives two choices, in column order.
  for (int j = 1; j < kontra->columnCount(); ++j) {
    const char* key = kontra->headerCell(j);
    if (key && kontra->getCell(line, j)) choices.append(BVStr(key));
  }
}

}  // namespace

// The KOMPID leads to its sheet, the TYPEID cell of that row to the type, and the type's field
// list decides which members are filled. Failures up to that point leave the structure untouched.
void QVCompType::assignStruct(const char* kompidText, BVStruct* structure) {
  const char* const method = "QVCompType::assignStruct";
  if (!structure) return;
  // The text may be the structure's own KOMPID value, which changes below.
  const std::string kompid = textOf(kompidText);
  const char* structName = structure->getName();
  BVSTable* sheet = getSheetRegistry().find(BVStr(kompid.c_str()));
  if (!sheet) {
    bvFatal(method, "Component not found, object=%s, str=%s, comp=%s", structure->getFullId(),
            structName, kompid.c_str());
    return;
  }
  const char* typeId = sheet->getCellByKeys(BVStr(kompid.c_str()), BVStr("TYPEID"));
  // find answers null for a null or empty name, so a blank TYPEID ends in the error below and
  // typeId can be compared as text further down.
  QVCompType* type = find(typeId);
  if (!type) {
    bvFatal(method, "Internal error 0, sheet=%s, comp=%s", sheet->getName(), kompid.c_str());
    return;
  }

  // Flags are cleared first and set to 1 again for the fields of the type, so that nothing flagged
  // for an earlier type stays flagged.
  structure->setFieldFlags(0);
  if (BVVar* id = member(structure, "KOMPID")) id->setCValue(BVStr(kompid.c_str()));
  // The list comes from the first row read for the type. If this row leaves one of those columns
  // blank, the member is given an empty text instead of keeping the value of the previous
  // component.
  for (const std::string& key : type->fields_) {
    BVVar* var = member(structure, key.c_str());
    if (!var) {
      bvFatal(method, "Unknown field, struct=%s, field=%s, comp=%s", structName, key.c_str(),
              kompid.c_str());
      continue;
    }
    var->setFlags(1);
    if (key == "KOMPID") continue;
    // A user setting that has been changed once stays the user's.
    if (var->getRole() == roleSP && var->getChangeCount() != 0) continue;
    assignAlways(var, textOf(sheet->getCellByKeys(BVStr(kompid.c_str()), BVStr(key.c_str()))));
  }

  // Check valves.
  QVBase* base = QVBase::global();
  BVSTable* kontra = base ? base->getKontraSheet() : nullptr;
  const int kontraLine = kontra ? kontra->lineIndex(BVStr(kompid.c_str())) : -1;
  // A component without a line in the kontra sheet is finished here; the rest deals with DPOPEN,
  // KKONTRA and SPRING_TYPE.
  if (kontraLine < 0) return;
  if (std::strcmp(typeId, "ZOH") == 0) {
    BVVar* dpopen = member(structure, "DPOPEN");
    if (!dpopen) {
      bvFatal(method, "Internal error 2, struct=%s, field=%s, comp=%s", structName, "DPOPEN",
              kompid.c_str());
      return;
    }
    // Copied before the list and the value of the same member are changed. With the choices 0.2
    // and 0.5, a noted 0.5 is kept, while a noted 0.7 is replaced by 0.2, the first choice.
    const std::string noted = dpopen->getCValue();
    dpopen->setFlags(1);
    BVList<BVStr>* choices = dpopen->newTextList();
    offeredOpenings(kontra, kontraLine, *choices);
    // A valve that offers no opening pressure keeps its DPOPEN; it has no
    // KKONTRA then.
    if (choices->count() > 0)
      dpopen->setCValue(choices->indexOf(noted.c_str()) >= 0 ? BVStr(noted.c_str())
                                                              : (*choices)[0]);
    // Read after DPOPEN is settled, because the column is chosen by the value the member now
    // holds. An absent cell gives an empty text.
    if (BVVar* kkontra = member(structure, "KKONTRA"))
      kkontra->setCValue(BVStr(textOf(
          kontra->getCellByKeys(BVStr(kompid.c_str()), BVStr(dpopen->getCValue())))));
  } else {
    BVVar* spring = member(structure, "SPRING_TYPE");
    if (!spring) {
      bvFatal(method, "Internal error 3, struct=%s, field=%s, comp=%s", structName,
              "SPRING_TYPE", kompid.c_str());
      return;
    }
    spring->setFlags(std::strncmp(typeId, "CUZ", 3) == 0 ? 0 : 1);
  }
}

// assignStruct has to run first: it brings TYPEID in line with the KOMPID, and updateCompId then
// uses TYPEID to choose the list of models.
void QVCompType::updateStruct(BVStruct* structure) {
  if (!structure) return;
  BVVar* kompid = member(structure, "KOMPID");
  if (!kompid) {
    bvFatal("QVCompType::updateStruct", "Internal error 0, field KOMPID not found, str=%s",
            structure->getName());
    return;
  }
  const std::string value = kompid->getCValue();
  assignStruct(value.c_str(), structure);
  updateCompId(structure);
}

void QVCompType::updateCompId(BVStruct* structure) {
  if (!structure) return;
  BVVar* typeId = member(structure, "TYPEID");
  BVVar* kompid = member(structure, "KOMPID");
  const char* typeName = typeId ? typeId->getCValue() : "";
  const char* kompidText = kompid ? kompid->getCValue() : "";
  QVCompType* type = find(typeName);
  // An empty or unknown TYPEID is made up for by the type under which the KOMPID was registered.
  if (!type && *kompidText) type = getKompIdRegistry().find(BVStr(kompidText));
  if (!type) {
    bvFatal("QVCompType::updateCompId", "Unknown typeid(%s) and kompid(%s)", typeName,
            kompidText);
    return;
  }
  if (!kompid) return;
  BVList<BVStr>* choices = kompid->newTextList();
  for (int i = 0; i < type->sizes_.count(); ++i)
    choices->append(BVStr(type->sizes_.getAt(i)->getName()));
  // A KOMPID that is not among the type's models gives way to the first one read. This method does
  // not call assignStruct for the new value.
  if (choices->count() > 0 && choices->indexOf(kompid->getCValue()) < 0)
    kompid->setCValue((*choices)[0]);
}
