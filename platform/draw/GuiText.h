// Windows-1252 <-> UTF-8. Texts inside the program are single Windows-1252
// bytes; they become UTF-8 only here, at the platform layer.
//
// All 256 bytes round-trip: the five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters U+0081,
// U+008D, U+008F, U+0090 and U+009D. A character that the code page does not
// hold, or a malformed UTF-8 sequence, becomes "?".
#pragma once

#include <string>

std::string cp1252ToUtf8(const char* text);
std::string utf8ToCp1252(const char* text);

// The same conversions appending to an existing string (no allocation when
// it has room); a null text appends nothing.
void cp1252AppendUtf8(std::string& out, const char* text);
void utf8AppendCp1252(std::string& out, const char* text);
