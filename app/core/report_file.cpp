/*
 * Writes the report of the current task as plain text in aligned columns. A Writer goes through
 * the same head and component methods twice: the first pass prints nothing and only collects
 * column widths, the second prints with the finished widths. The width records and the choke flag
 * are the state carried from the first pass to the second, so both passes must visit the same rows
 * in the same order. Rows come from structure members or from the tab-separated lines of a
 * component's INFO text. report_write_result_file wraps this in opening and closing the result
 * file.
 */
#include "report_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "BVErrZel.h"
#include "BVFil.h"
#include "BVStruct.h"
#include "BVVar.h"
#include "app_struct_get.h"
#include "calc_app.h"
#include "calc_records.h"
#include "comp_class.h"
#include "line_total.h"
#include "list_store.h"

namespace {

// Error bits of a component's combined error word.
constexpr int ERROR_BITS = 0x1fff;
// Bits 13 to 17, directly above the error bits 0 to 12, so the two masks share no bit.
constexpr int WARNING_BITS = 0x3e000;
constexpr int BIT_CHOKE = 0x1;

// A text longer than the width is returned uncut and pushes the rest of its row to the right,
// which is why widths are measured before anything is printed.
std::string padRight(const std::string& text, std::size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

std::string padLeft(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void widen(std::size_t& width, std::size_t length) { width = std::max(width, length); }

// Both records become their element-wise maximum.
void report_widths_merge(ReportWidths& a, ReportWidths& b) {
  widen(a.prefix, b.prefix);
  widen(a.label, b.label);
  widen(a.unit, b.unit);
  widen(a.value, b.value);
  widen(a.valueNoUnit, b.valueNoUnit);
  b = a;
}

// For rows without a prefix column that line up with rows that have one.
ReportWidths headingCopy(const ReportWidths& w) {
  // The total stays the same: prefix 4 and label 20 become prefix 0 and label 24, so the unit
  // column starts at the same place in both kinds of rows.
  ReportWidths copy = w;
  copy.label += copy.prefix;
  copy.prefix = 0;
  return copy;
}

// Lines of a multi-line text, counted from 1; an empty text has none, and a
// text ending in a line feed has an empty last line.
int text_line_count(const std::string& text) {
  if (text.empty()) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string text_line(const std::string& text, int n) {
  std::size_t begin = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) return "";
    begin = end + 1;
  }
  const std::size_t end = text.find('\n', begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Counts only the tabs behind the last line feed. For a single line from text_line that is the
// whole line, and the count is one less than its number of fields.
int text_tab_count(const std::string& line) {
  const std::size_t lastBreak = line.rfind('\n');
  const std::size_t from = lastBreak == std::string::npos ? 0 : lastBreak + 1;
  return static_cast<int>(std::count(line.begin() + static_cast<long>(from), line.end(), '\t'));
}

BVStruct* globalStruct(const char* name) { return BVStruct::lookupGlobal(BVStr(name)); }

// False for every task when the lookup gives no value, so the task-dependent parts are then left
// out.
bool taskIs(const char* task) {
  const char* value = BVVar::lookupValue(BVStr("GLOBVAR.KEY_TASK"));
  return value && std::strcmp(value, task) == 0;
}

// One call of report_write.
class Writer {
 public:
  explicit Writer(std::FILE* file) : file_(file) {}

  // The order matters: the components of the measuring pass set choke_, which the head of the
  // printing pass needs although it is written before the components. safety_ is read once, so
  // both passes take the same branch.
  void run() {
    safety_ = taskIs("TASK_SAFETY");
    choke_ = false;
    report_head(false);
    report_components(false);
    report_head(true);
    report_components(true);
  }

 private:
  void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), file_); }

  // The row line of label, unit and value in the widths; the second value,
  // when there is one, right-aligned in the value width after it.
  void putRow(const std::string& prefix, const std::string& label, const std::string& unit,
              const std::string& value, const std::string& second, const ReportWidths& w) {
    // With label width 4, unit width 5 and value width 4, the texts "DN", "[mm]" and "20" give "DN
    // [mm]    20". A row without a unit puts its value left-aligned where the unit would start,
    // and therefore has a width of its own.
    std::string line = padRight(prefix, w.prefix) + padRight(label, w.label) + " ";
    if (!unit.empty())
      line += padRight(unit, w.unit) + " " + padLeft(value, w.value);
    else
      line += padRight(value, w.valueNoUnit);
    if (!second.empty()) line += " " + padLeft(second, w.value);
    put(line + "\n");
  }

  void report_var_row(BVStruct* s, const char* name, const char* prefix, ReportWidths& w,
                      bool print) {
    // A member that is not valid leaves no trace: no row, and no widening, so it cannot stretch
    // the columns of the others. The prefix is measured here; the label, unit and value texts come
    // from struct_get_row_texts, which is handed the same width record.
    if (!struct_var_valid(s, name)) return;
    widen(w.prefix, std::strlen(prefix));
    std::string label, unit, value;
    struct_get_row_texts(s, name, label, unit, value, w);
    if (print) putRow(prefix, label, unit, value, "", w);
  }

  void report_maxload_row(BVStruct* s, const char* base, const char* prefix, ReportWidths& w,
                          bool print) {
    // The prefix column is kept even when the row itself has no value.
    widen(w.prefix, std::strlen(prefix));
    const std::string name = std::string(base) + "_MAXLOAD";
    report_var_row(s, name.c_str(), prefix, w, print);
  }

  void report_row(const std::string& prefix, const std::string& label, const std::string& unit,
                  const std::string& value, const std::string& second, ReportWidths& w,
                  bool print) {
    widen(w.prefix, prefix.size());
    widen(w.label, label.size());
    // The second value is printed in the same width as the first, so the longer of the two
    // decides. For "12.5" and "130.75" the value width becomes at least 6.
    const std::size_t longer = std::max(value.size(), second.size());
    if (!unit.empty()) {
      widen(w.unit, unit.size());
      widen(w.value, longer);
    } else {
      widen(w.valueNoUnit, longer);
    }
    if (print) putRow(prefix, label, unit, value, second, w);
  }

  // A row from one line of tab-separated fields: label, unit, value and a
  // second value; fields after the fourth belong to the fourth.
  void report_tab_row(const std::string& line, ReportWidths& w, bool print) {
    std::string fields[4];
    std::size_t begin = 0;
    // The fourth round looks for no tab and takes the whole rest. "Kv\t[m3/h]\t4\t5\t6" gives the
    // label "Kv", the unit "[m3/h]", the value "4" and the second value "5\t6", whose tab becomes
    // a blank below. With fewer fields the remaining ones stay empty.
    for (int i = 0; i < 4; ++i) {
      const std::size_t tab = i < 3 ? line.find('\t', begin) : std::string::npos;
      fields[i] = line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
      if (tab == std::string::npos) {
        begin = std::string::npos;
        break;
      }
      begin = tab + 1;
    }
    std::replace(fields[3].begin(), fields[3].end(), '\t', ' ');
    report_row("", fields[0], fields[1], fields[2], fields[3], w, print);
  }

  // "    <text of the key> (<relation><value> <unit>)", the bracket only when
  // the member has a value.
  void report_message(BVStruct* s, const std::string& key, const char* valueName,
                      const char* relation, bool lineEnd, bool print) {
    // Messages are free text outside the columns, so the measuring pass has nothing to learn from
    // them.
    if (!print) return;
    std::string line;
    // An empty key leaves out the text, so that a second bracket can be added to a line begun by a
    // call with lineEnd false. The caller who passes false must end the line itself or with a
    // later call.
    if (!key.empty()) {
      const char* text = ling_text(key.c_str());
      if (*text) line += std::string("    ") + text;
    }
    if (valueName && *valueName && is_defined(struct_get_double(s, valueName))) {
      line += std::string(" (") + relation + struct_get_display(s, valueName);
      line += std::string(" ") + struct_get_unit(s, valueName) + ")";
    }
    if (lineEnd) line += "\n";
    put(line);
  }

  void report_head(bool print) {
    BVStruct* glob = globalStruct("GLOBVAR");
    // Starts the measurement afresh; the printing pass must keep what was measured. The first
    // block works on its own record because its rows have no prefix column, while the rows after
    // it may have one.
    if (!print) head_ = ReportWidths();
    ReportWidths first = print ? headingCopy(head_) : ReportWidths();
    report_var_row(glob, "REFRIG", "", first, print);
    report_var_row(glob, "KEY_TASK", "", first, print);
    if (!safety_) {
      report_var_row(glob, "KEY_SYSTEM", "", first, print);
      report_var_row(glob, "KEY_LINE", "", first, print);
      // Set by a component during the measuring pass, so the warning can stand in the head, ahead
      // of the component it comes from.
      if (print && choke_) put(std::string("\n") + ling_text("ERR_M_CHOKE2") + "\n");
    }
    if (!print) report_widths_merge(head_, first);
    if (print) put("\n");

    if (safety_) {
      safetyHead(print);
      return;
    }
    // When this row is valid, its prefix gives the section a prefix column of 4. The rows after it
    // pass no prefix but are padded to the same width, so they are indented by four blanks as
    // well, while the block above starts at the left margin.
    report_var_row(glob, "Q_EVAP", "    ", head_, print);
    for (const char* name : {"M_LINE", "N_MULT", "N_CIRC", "T_EVAP", "P_EVAP", "T_COND", "P_COND",
                             "DT_SCOOL", "DT_SHEAT", "DH_CIRC", "DP_PUMP", "T_HOTGAS",
                             "REC_SIZE_S", "REC_VEL"})
      report_var_row(glob, name, "", head_, print);
    lineTotals(print);
  }

  // The series line's totals, after a blank line in columns of their own so
  // that the operating data above keep theirs, and the components they
  // leave out, each named, when there are such.
  void lineTotals(bool print) {
    if (!taskIs("TASK_SERIES")) return;
    BVStruct* glob = globalStruct("GLOBVAR");
    if (!print) totals_ = ReportWidths();
    if (print) put("\n");
    report_var_row(glob, "DP_MAXLOAD", "", totals_, print);
    report_var_row(glob, "DT_MAXLOAD", "", totals_, print);
    // Asked in both passes, so the row widens the columns just when it is also printed.
    if (!line_total_left_out().empty()) report_var_row(glob, "TOTAL_NOCALC", "", totals_, print);
  }

  void safetyHead(bool print) {
    BVStruct* safety = globalStruct("SAFETY");
    report_var_row(safety, "SF_STANDARD", "", head_, print);
    report_var_row(safety, "FLAG_SF_MASS", "", head_, print);
    // Only the members belonging to the chosen basis are shown; a basis that safety_basis_members
    // does not know adds no rows.
    for (const char* name : safety_basis_members(struct_get_string(safety, "FLAG_SF_MASS")))
      report_var_row(safety, name, "", head_, print);
    report_var_row(safety, "DIM_MASS", "", head_, print);
    if (print) put("\n");
    for (const char* name : {"PSET", "PBACK", "SF_TEMP", "PMAX"})
      report_var_row(safety, name, "", head_, print);
    if (print) put("\n");

    // The chosen valve; an index outside the list means none was chosen.
    const int select = struct_get_int(safety, "SELECT");
    QVStructArr* arr = getStructArr();
    const int count = arr ? arr->count() : 0;
    if (select >= 0 && select < count) {
      BVStruct* valve = (*arr)[select];
      for (const char* name : {"IN_RHO_MAXLOAD", "IN_DV_MAXLOAD", "TYPEID", "KOMPID", "DN"})
        report_var_row(valve, name, "", head_, print);
      report_var_row(safety, "SF_CAPACITY", "", head_, print);
    } else {
      // Without a chosen valve the flow data are taken from the first structure of the list, if
      // there is one; the rows for component, size and capacity then show fixed texts.
      if (count > 0)
        for (const char* name : {"IN_RHO_MAXLOAD", "IN_DV_MAXLOAD", "TYPEID"})
          report_var_row((*arr)[0], name, "", head_, print);
      // These rows do not widen the section.
      ReportWidths none = headingCopy(head_);
      report_row("", ling_text("KOMPID"), "", ling_text("SF_NO_VALVE"), "", none, print);
      report_row("", ling_text("DN"), "", "-", "", none, print);
      report_row("", ling_text("SF_CAPACITY"), "", ling_text("SF_NOCAP"), "", none, print);
    }
    // The value 1 adds no message. Any other number completes the text key: 3 asks for
    // "ERR_REFRIG3".
    const int remark = BVVar::lookupValueInt(BVStr("SAFETY.SF_ERR_R"));
    if (remark != 1)
      report_message(safety, "ERR_REFRIG" + std::to_string(remark), nullptr, "", true, print);
  }

  void report_components(bool print) {
    // Reset once for the whole list and not per component: the widths grow over all components, so
    // every component block in the report has the same columns.
    if (!print) {
      main_ = ReportWidths();
      maxload_ = ReportWidths();
    }
    if (!taskIs("TASK_SERIES") && !taskIs("TASK_SINGLE")) return;
    // Must be set before the loop, since report_component and warnings choose their series-only
    // texts by it.
    series_ = taskIs("TASK_SERIES");
    CalcAppServices* lists = calc_app();
    const int count = lists->seriesCount();
    for (int i = 0; i < count; ++i)
      if (BVStruct* s = lists->seriesAt(i)) report_component(s, print);
  }

  void report_component(BVStruct* s, bool print) {
    ReportWidths heading = headingCopy(main_);
    if (print) put("\n");
    const int err = struct_get_int(s, "ERR");
    // The low four bits of ERR_REFRIG hold a code and not flags, so they are cleared before the
    // words are combined: 0x213 becomes 0x210. Left in, a code of 1 would read as the choke bit.
    const int refrig = struct_get_int(s, "ERR_REFRIG") & ~0xf;
    const int e = err | refrig;
    if (e & BIT_CHOKE) choke_ = true;
    if (print && (e & ERROR_BITS)) {
      put(std::string("--- ") + ling_text("ERR_GEN") + "\n");
      if (series_) put(std::string("\t") + ling_text("ERR_FOLLOW") + "\n");
    }
    if (print) {
      report_row("", ling_text("RES_1COL"), ling_text("ACTION_SETUNIT"), ling_text("RES_VAL"), "",
                 heading, print);
    } else {
      // The heading is measured in a record of its own and then merged, so a long column title
      // widens the data columns below it too. When printing, the copy made at the top already
      // holds the final widths.
      ReportWidths measured;
      report_row("", ling_text("RES_1COL"), ling_text("ACTION_SETUNIT"), ling_text("RES_VAL"), "",
                 measured, print);
      report_widths_merge(main_, measured);
    }

    const int kind = comp_kind(struct_get_display(s, "TYPEID"));
    // The rows appear in the order they are pushed. The comparisons with >= and <= rely on the
    // numeric order of the COMP_ constants, so a new or renumbered kind can gain or lose TUBELEN
    // and KJI.
    std::vector<const char*> rows = {"KOMPID", "TYPEID"};
    if (kind != COMP_FITTING_UP && kind != COMP_FITTING_DOWN) rows.push_back("DN");
    if (kind == COMP_VALVE) rows.push_back("INCH");
    if (kind == COMP_BEND) rows.insert(rows.end(), {"RAD", "ANGLE"});
    if (kind >= COMP_TUBE_HORIZONTAL) rows.push_back("TUBELEN");
    if (kind == COMP_FITTING_UP || kind == COMP_FITTING_DOWN)
      rows.insert(rows.end(), {"DN1", "DN2", "DO", "LEN"});
    if (kind == COMP_VALVE) rows.insert(rows.end(), {"KV", "KVMAX"});
    if (kind >= COMP_BEND && kind <= COMP_FITTING_DOWN) rows.push_back("KJI");
    for (const char* name : rows) report_var_row(s, name, "", main_, print);

    const std::string info = struct_get_display(s, "INFO");
    const int lines = text_line_count(info);
    for (int n = 1; n <= lines; ++n) {
      const std::string line = text_line(info, n);
      // INFO is split between two blocks by its tabs: lines with up to two tabs (three fields)
      // stand here, those with three or more in report_component_maxload. Each line is therefore
      // shown once, and the two tests must stay complementary.
      if (text_tab_count(line) <= 2) report_tab_row(line, main_, print);
    }
    report_component_maxload(s, info, maxload_, print);
    // Makes both blocks equally wide, so the component data line up with the values at maximum
    // load, including the column for "In " and "Out ".
    if (!print) report_widths_merge(main_, maxload_);

    if (print && e != 0) {
      if (e & ERROR_BITS) errors(s, err, refrig);
      if (e & WARNING_BITS) warnings(s, err);
    }
  }

  void report_component_maxload(BVStruct* s, const std::string& info, ReportWidths& w,
                                bool print) {
    report_maxload_row(s, "DP", "", w, print);
    report_maxload_row(s, "DT", "", w, print);
    const int lines = text_line_count(info);
    for (int n = 1; n <= lines; ++n) {
      const std::string line = text_line(info, n);
      if (text_tab_count(line) >= 3) report_tab_row(line, w, print);
    }
    for (const char* side : {"IN", "OUT"}) {
      bool firstRow = true;
      for (const char* quantity : {"P", "T", "H", "VEL", "X", "RHO", "DV"}) {
        // The member name is built in two steps: "IN" and "P" give "IN_P", and report_maxload_row
        // adds the ending, "IN_P_MAXLOAD". The side word goes with the first quantity only.
        const std::string base = std::string(side) + "_" + quantity;
        const char* prefix = firstRow ? (side == std::string("IN") ? "In " : "Out ") : "";
        report_maxload_row(s, base.c_str(), prefix, w, print);
        firstRow = false;
      }
    }
  }

  void errors(BVStruct* s, int err, int refrig) {
    put(std::string(ling_text("RES_ERR")) + "\n");
    // The same bit in the two words gives different lines: from refrig the library's limit without
    // a number, from err the component's own limit with its value. Both lines appear when both are
    // set. The lines follow the order of these tests, not the bit values.
    if (refrig & 0x10) report_message(s, "ERR_LIB_T_LOW", nullptr, "", true, true);
    if (err & 0x10) report_message(s, "ERR_T_LOW", "MINT", "<", true, true);
    if (refrig & 0x200) report_message(s, "ERR_LIB_T_HIGH", nullptr, "", true, true);
    if (err & 0x200) report_message(s, "ERR_T_HIGH", "MAXT", ">", true, true);
    if (refrig & 0x20) report_message(s, "ERR_LIB_P_LOW", nullptr, "", true, true);
    if (err & 0x20) {
      report_message(s, "ERR_P_LOW", "MINP", "<", false, true);
      // An outlet pressure at or below zero: the line cannot deliver.
      if (struct_get_double(s, "OUT_P_MAXLOAD") <= 0) put(" (<0)");
      put("\n");
    }
    if (refrig & 0x400) report_message(s, "ERR_LIB_P_HIGH", nullptr, "", true, true);
    if (err & 0x400) report_message(s, "ERR_P_HIGH", "MAXP", ">", true, true);
    if (err & 0x40) {
      // Two calls make one line: the first leaves it open after the MINDP bracket, the second has
      // no text of its own and adds the DP0 bracket and the line end. A bracket whose value is
      // undefined is left out.
      report_message(s, "ERR_DP_LOW", "MINDP", "<", false, true);
      report_message(s, "", "DP0", "<", true, true);
    }
    if (err & 0x800) report_message(s, "ERR_DP_HIGH", "MAXDP", ">", true, true);
    if (err & 0x80) report_message(s, "ERR_KV_LOW", "KVMIN", "<", true, true);
    if (err & 0x100) {
      // The limit here is a sum of two operating values, which report_message cannot show, so the
      // line is left open and the bracket written by hand, in the form " <(P_EVAP unit + DT_EVAP
      // unit)".
      report_message(s, "ERR_P_P_EVAP", nullptr, "", false, true);
      BVStruct* glob = globalStruct("GLOBVAR");
      put(std::string(" <(") + struct_get_display(glob, "P_EVAP") + " " +
          struct_get_unit(glob, "P_EVAP") + " + " + struct_get_display(glob, "DT_EVAP") + " " +
          struct_get_unit(glob, "DT_EVAP") + ")\n");
    }
    if (err & 0x1) report_message(s, "ERR_M_CHOKE", nullptr, "", true, true);
    if (err & 0x2) report_message(s, "ERR_FLASH", nullptr, "", true, true);
    if (err & 0x4) report_message(s, "ERR_LINE", nullptr, "", true, true);
    if (err & 0x1000) report_message(s, "ERR_NO_CALC", nullptr, "", true, true);
    if (err & 0x8) {
      const int code = refrig_get_int(struct_get_display(s, "TYPEID"));
      report_message(s, "ERR_REFRIG" + std::to_string(code), nullptr, "", true, true);
    }
  }

  void warnings(BVStruct* s, int err) {
    put(std::string(ling_text("RES_WARN")) + "\n");
    if (err & 0x2000) report_message(s, "WARN_VEL_LOW", nullptr, "", true, true);
    if (err & 0x4000) {
      // Gas and wet flow may run ten times faster than liquid.
      const double limit = struct_get_double(s, "IN_X_MAXLOAD") > 0 ? 100 : 10;
      // The limit is named only when the inlet velocity at maximum load is above it. At 12 with
      // IN_X_MAXLOAD 0 the limit is 10 and the line ends in " (> 10 [m/s])"; at 12 with
      // IN_X_MAXLOAD 0.3 the limit is 100 and the text stands alone.
      if (struct_get_double(s, "IN_VEL_MAXLOAD") > limit) {
        report_message(s, "WARN_VEL_HIGH", nullptr, "", false, true);
        char bracket[64];
        std::snprintf(bracket, sizeof bracket, " (> %g %s)\n", limit, "[m/s]");
        put(bracket);
      } else {
        report_message(s, "WARN_VEL_HIGH", nullptr, "", true, true);
      }
    }
    // Left out for the single task, whose list holds the sizes of one type side by side and not
    // parts that follow each other in a line.
    if ((err & 0x8000) && series_) report_message(s, "WARN_DIFF_SIZE", nullptr, "", true, true);
  }

  std::FILE* file_;
  bool safety_ = false;
  bool series_ = false;
  // Only ever raised after the start of run, by any component with the choke bit.
  bool choke_ = false;
  ReportWidths head_;
  // Kept apart from head_ and never merged with it, so a long list of component names cannot move
  // the operating data.
  ReportWidths totals_;
  ReportWidths main_;
  ReportWidths maxload_;
};

}  // namespace

// The members come back in the order in which they are shown. The pointers refer to string
// literals and stay valid for the whole run.
std::vector<const char*> safety_basis_members(const std::string& basis) {
  if (basis == "VESSEL") return {"L_VESSEL", "D_VESSEL"};
  if (basis == "VESSELAREA") return {"A_VESSEL"};
  if (basis == "COMPRESSOR") return {"V_COMPR", "RPM_COMPR", "ETA_VOL"};
  if (basis == "VOLUMEFLOW") return {"VOL_FLOW"};
  return {};
}

void report_write(std::FILE* file) {
  if (!file) return;
  Writer(file).run();
}

int report_write_result_file() {
  BVFil* kind = rsrcGetFile("FILE_RES");
  const BVStr path = kind->getFullPath();
  // The kind writes beside the target and replaces it only once all went
  // well, so a failed report never destroys the previous one.
  std::FILE* file = kind->open("w");
  if (!file) {
    bvWarning("ACTION_REPORT", "File could not be opened: %s", path.getCValue());
    return 0;
  }
  report_write(file);
  // The report counts as written only after a close that answers 0; any other answer gives the
  // warning and the result 0, even though all rows were already passed on.
  if (kind->close() != 0) {
    bvWarning("ACTION_REPORT", "File could not be written: %s", path.getCValue());
    return 0;
  }
  return 1;
}
