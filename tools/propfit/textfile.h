// Writing a generated file so that a failed write never destroys the old one,
// and the numbers and comments in it.
#pragma once

#include <string>

// Writes `text` to a temporary file beside `path` and renames it over
// `path`; on failure removes the temporary file, says why in `error` and
// returns false.
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);

// Shortest decimal text that reads back as the same double.
std::string shortestNumber(double v);

// `text` as "//" comment lines of at most about 100 columns.
std::string commentBlock(const std::string& text);
