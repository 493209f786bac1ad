#pragma once
// Debug dumps of the calculation ("dc_hx.txt", "ddsim.txt", ...). A dump is
// written only when a file of its name already exists in the dump
// directory, which is the working directory unless set otherwise; the
// minimum-load log "ddminl.txt" alone is created when it is missing.

#include <cstdio>
#include <string>

// Sets the directory the dumps live in; null or "" is the working directory.
void calc_debug_set_directory(const char* directory);
const std::string& calc_debug_directory();
// The path of a dump file of that name in the dump directory.
std::string calc_debug_path(const char* name);
// 1 when a file of that name exists in the dump directory (can be opened for
// reading), else 0.
int calc_debug_file_exists(const char* name);
// Opens the dump of that name with the mode ("a" appends, "w" rewrites) when
// the file already exists; null when it does not (nothing is created).
std::FILE* calc_debug_open_existing(const char* name, const char* mode);
