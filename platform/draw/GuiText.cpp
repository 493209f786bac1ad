/*
 * Converts between single Windows-1252 bytes and UTF-8, one character at a time, appending to the
 * caller's string. Towards UTF-8 a byte becomes a code point, through kHigh for 0x80..0x9F, and is
 * then encoded; the way back decodes and checks each sequence before byteOf() looks for its byte.
 * The two functions that return a string wrap the appending ones.
 */
#include "GuiText.h"

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page is Latin-1.
const unsigned short kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes, enough for the largest value in kHigh: 0x20AC becomes E2 82 AC.
void appendCodePoint(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char byteOf(unsigned cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

void cp1252AppendUtf8(std::string& out, const char* text)
{
    if (!text) return;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const unsigned c = *p;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            appendCodePoint(out, c < 0xA0 ? kHigh[c - 0x80] : c);
        }
    }
}

void utf8AppendCp1252(std::string& out, const char* text)
{
    if (!text) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned c = *p;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++p;
            continue;
        }
        int extra = 0;
        unsigned cp = 0;
        unsigned minimum = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, minimum = 0x10000;
        } else {
            out += '?';  // a stray continuation byte or an invalid lead byte
            ++p;
            continue;
        }
        int taken = 1;
        bool ok = true;
        for (; taken <= extra; ++taken) {
            // The terminating zero is no continuation byte, so a sequence cut off by the end of
            // the text stops here and nothing past the end is read.
            if ((p[taken] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[taken] & 0x3F);
        }
        // The minimum rejects overlong forms: C1 81 decodes to 0x41, below 0x80, and gives "?"
        // rather than "A".
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += '?';
            p += taken;  // past the lead byte and the continuation bytes that were good
            continue;
        }
        out += byteOf(cp);
        p += taken;
    }
}

std::string cp1252ToUtf8(const char* text)
{
    std::string out;
    cp1252AppendUtf8(out, text);
    return out;
}

std::string utf8ToCp1252(const char* text)
{
    std::string out;
    utf8AppendCp1252(out, text);
    return out;
}
