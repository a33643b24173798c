/*
 * Works on UTF-8 strings byte by byte and converts single codes of code page 1251. Counting and
 * removing characters rely on continuation bytes having the form 10xxxxxx, so every other byte
 * starts a character. Encoding and decoding follow the standard UTF-8 lead-byte lengths.
 */
#include "base/text.h"

#include <clocale>
#include <cstdio>

namespace ironfield {

size_t CharCount(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) {
        // Counts each byte that is not a continuation byte: "é" is 0xC3 0xA9, giving 1. A stray
        // continuation byte with no lead is not counted.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

void PopLastChar(std::string& utf8) {
    while (!utf8.empty()) {
        unsigned char c = static_cast<unsigned char>(utf8.back());
        utf8.pop_back();
        // Continuation bytes are dropped until a lead or ASCII byte has gone; a string made only
        // of continuation bytes ends up empty.
        if ((c & 0xC0) != 0x80) return;
    }
}

void AppendCodePoint(std::string& s, char32_t cp) {
    // Picks 1 to 4 bytes by range. For example, U+0416 is below 0x800, so it gives 0xD0 (0xC0 |
    // 0x10) and then 0x96 (0x80 | 0x16).
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t Cp1251ToCodePoint(uint8_t code) {
    static constexpr char16_t kHigh[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    };
    if (code < 0x80) return code;
    // Codes 0xC0 to 0xFF map straight onto U+0410 to U+044F, so only 0x80 to 0xBF need the table.
    if (code >= 0xC0) return 0x0410 + (code - 0xC0);  // А..я in order
    return kHigh[code - 0x80];
}

uint8_t Cp1251Lower(uint8_t code) {
    // Only ASCII A to Z and the code page's upper-case letters change; any other code comes back
    // as it is.
    if (code >= 'A' && code <= 'Z') return code + 32;
    if (code >= 0xC0 && code <= 0xDF) return code + 32;  // А..Я -> а..я
    switch (code) {
        case 0xA8: return 0xB8;  // Ё
        case 0xAA: return 0xBA;  // Є
        case 0xAF: return 0xBF;  // Ї
        case 0xB2: return 0xB3;  // І
        case 0xA1: return 0xA2;  // Ў
        case 0xA3: return 0xBC;  // Ј
        case 0xA5: return 0xB4;  // Ґ
        case 0xBD: return 0xBE;  // Ѕ
        case 0x80: return 0x90;  // Ђ
        case 0x81: return 0x83;  // Ѓ
        case 0x8A: return 0x9A;  // Љ
        case 0x8C: return 0x9C;  // Њ
        case 0x8D: return 0x9D;  // Ќ
        case 0x8E: return 0x9E;  // Ћ
        case 0x8F: return 0x9F;  // Џ
        default: return code;
    }
}

char32_t NextCodePoint(std::string_view s, size_t& pos) {
    // The caller must keep pos below s.size(); the first byte is read without a check.
    unsigned char c = static_cast<unsigned char>(s[pos++]);
    if (c < 0x80) return c;
    // The high bits of the lead byte give the number of continuation bytes. A continuation byte
    // met here gives U+FFFD after consuming just that byte.
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t cp = c & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // On a missing or non-continuation byte, pos stays on that byte, so the next call starts
        // decoding there.
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    return cp;
}

std::string FormatFloat(float value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;  // printf already uses the decimal separator of the current locale
}

bool EqualNoCaseAscii(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace ironfield
