/*
 * Keeps one dump directory for the whole process and joins it to the dump name at the time of each
 * call, so a new directory takes effect from the next path built.
 */
#include "calc_debug.h"

namespace {

std::string& dumpDirectory() {
  static std::string directory;
  return directory;
}

}  // namespace

void calc_debug_set_directory(const char* directory) {
  dumpDirectory() = directory ? directory : "";
}

const std::string& calc_debug_directory() { return dumpDirectory(); }

std::string calc_debug_path(const char* name) {
  const std::string file = name ? name : "";
  const std::string& dir = dumpDirectory();
  if (dir.empty()) return file;
  if (dir.back() == '/') return dir + file;
  return dir + "/" + file;
}

int calc_debug_file_exists(const char* name) {
  std::FILE* f = std::fopen(calc_debug_path(name).c_str(), "r");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}

std::FILE* calc_debug_open_existing(const char* name, const char* mode) {
  // The read test comes first because fopen would create a missing file in mode "a" or "w".
  if (!calc_debug_file_exists(name)) return nullptr;
  return std::fopen(calc_debug_path(name).c_str(), mode);
}
