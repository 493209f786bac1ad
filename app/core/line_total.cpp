/*
 * Splits the text of GLOBVAR.TOTAL_NOCALC into component names and, for the series task, joins
 * them again, shortened, into the one-line note.
 */
#include "line_total.h"

#include <cstring>

#include "BVMLing.h"
#include "BVStr.h"
#include "BVVar.h"

namespace {

constexpr const char* kSeparator = ", ";

bool seriesTask() {
  const char* task = BVVar::lookupValue(BVStr("GLOBVAR.KEY_TASK"));
  return task && std::strcmp(task, "TASK_SERIES") == 0;
}

}  // namespace

std::vector<std::string> line_total_left_out() {
  std::vector<std::string> names;
  BVVar* var = BVVar::lookupGlobal(BVStr("GLOBVAR.TOTAL_NOCALC"), 0);
  // A mark of 2: the last calculation left nothing out.
  if (!var || var->getState() == 2) return names;
  const std::string text = var->getCValue();
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(kSeparator, at);
    if (end == std::string::npos) end = text.size();
    if (end > at) names.push_back(text.substr(at, end - at));
    // After the last name this passes the end of the text, which ends the loop: for "A, B" (size
    // 4) at runs 0, 3, 6.
    at = end + std::strlen(kSeparator);
  }
  return names;
}

std::string line_total_note(std::size_t shown) {
  if (!seriesTask()) return "";
  const std::vector<std::string> names = line_total_left_out();
  if (names.empty()) return "";
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += kSeparator;
    // Tested after the separator is added, so five names with shown 3 give "A, B, C, ...".
    if (i == shown) {
      list += "...";
      break;
    }
    list += names[i];
  }
  std::string note = BVMLing::text("TXT_TOTAL_INCOMPLETE", "Line total incomplete: %s not calculated");
  const std::size_t slot = note.find("%s");
  // A text without the slot still names them, after it.
  if (slot == std::string::npos) return note + " " + list;
  return note.replace(slot, 2, list);
}
