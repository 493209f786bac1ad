#include "comp_codes.h"

#include <cstdio>
#include <string>

#include "BVStruct.h"
#include "BVVar.h"
#include "calc_records.h"

namespace {

int intMember(BVStruct* s, const char* name) {
  BVVar* var = s ? s->lookupField(BVStr(name), 0) : nullptr;
  return var ? var->getCValueInt() : 0;
}

// Which word a code tests: ERR alone, or ERR together with the refrigerant
// range bits of ERR_REFRIG.
enum Word { ERR_ONLY, ERR_OR_REFRIG };

struct Code {
  Word word;
  int mask;
  const char* text;
};

// In the order the codes are shown.
const Code kCodes[] = {
    {ERR_OR_REFRIG, 0x10, "T<  "},  {ERR_OR_REFRIG, 0x200, "T>  "}, {ERR_OR_REFRIG, 0x20, "P<  "},
    {ERR_OR_REFRIG, 0x400, "P>  "}, {ERR_ONLY, 0x40, "DP<  "},      {ERR_ONLY, 0x800, "DP>  "},
    {ERR_ONLY, 0x80, "KV<  "},      {ERR_ONLY, 0x100, "Pend<  "},   {ERR_ONLY, 0x1, "X  "},
    {ERR_ONLY, 0x2, "Fg  "},        {ERR_ONLY, 0x4, "L  "},         {ERR_ONLY, 0x8, nullptr},
    {ERR_ONLY, 0x2000, "C<  "},     {ERR_ONLY, 0x4000, "C  "},      {ERR_ONLY, 0x8000, "DN  "},
};

}  // namespace

const char* compErrorCodes(BVStruct* s, const char* defaultText) {
  static std::string codes;
  codes.clear();
  const int err = intMember(s, "ERR");
  const int refrig = intMember(s, "ERR_REFRIG");
  for (const Code& code : kCodes) {
    if (!flag_test(code.word == ERR_ONLY ? err : err | refrig, code.mask)) continue;
    if (code.text) {
      codes += code.text;
    } else {
      // The refrigerant code: the low four bits of ERR_REFRIG.
      codes += "R" + std::to_string(refrig & 0xf) + "  ";
    }
  }
  while (!codes.empty() && codes.back() == ' ') codes.pop_back();
  return codes.empty() ? defaultText : codes.c_str();
}
