// Windows-1252 <-> UTF-8 at the platform boundary.
#include "GuiText.h"

#include <gtest/gtest.h>

namespace {

TEST(GuiTextCode, EveryByteRoundTrips)
{
    for (int b = 1; b < 256; ++b) {
        const char in[2] = {static_cast<char>(b), 0};
        const std::string utf8 = cp1252ToUtf8(in);
        EXPECT_EQ(utf8ToCp1252(utf8.c_str()), std::string(in)) << "byte " << b;
    }
}

// Code points from the published Windows-1252 table; the five unassigned
// bytes keep their C1 control characters.
TEST(GuiTextCode, BytesToUtf8)
{
    const struct {
        const char* cp1252;
        const char* utf8;
    } cases[] = {
        {"\xB0" "C", "\xC2\xB0" "C"},                  // degree sign
        {"\x80", "\xE2\x82\xAC"},                      // euro sign U+20AC
        {"\x9F", "\xC5\xB8"},                          // Y diaeresis U+0178
        {"\x96", "\xE2\x80\x93"},                      // en dash U+2013
        {"\xF8", "\xC3\xB8"},                          // o slash U+00F8
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"m\xB3/h", "m\xC2\xB3/h"},                    // superscript three
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    EXPECT_EQ(cp1252ToUtf8(nullptr), "");
}

TEST(GuiTextCode, Utf8OutsideThePageBecomesQuestionMark)
{
    const struct {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"\xE2\x82\xAC 5", "\x80 5"},
        {"\xE2\x9C\x93", "?"},               // check mark U+2713, not in the page
        {"\xF0\x9F\x98\x80!", "?!"},         // a four-byte character
        {"a\xC3" "b", "a?b"},                // lead byte without continuation
        {"\x80x", "?x"},                     // stray continuation byte
        {"\xC0\xAF", "?"},                   // overlong form of "/"
        {"\xED\xA0\x80", "?"},               // a surrogate
        {"\xC5\x92", "\x8C"},                // OE ligature U+0152
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
