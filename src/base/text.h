#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ironfield {

// Strings are UTF-8; every length used for layout counts characters, not bytes.
size_t CharCount(std::string_view utf8);

// Removes the last character (not the last byte); nothing on an empty string.
void PopLastChar(std::string& utf8);

// Appends one code point as UTF-8.
void AppendCodePoint(std::string& utf8, char32_t cp);

// The character that a code of the Cyrillic Windows code page (1251) stands for.
char32_t Cp1251ToCodePoint(uint8_t code);

// Upper or lower case of a code page 1251 code, as the typed-key rules need it.
uint8_t Cp1251Lower(uint8_t code);

// Decodes the next code point at pos and advances pos; a broken sequence gives U+FFFD.
char32_t NextCodePoint(std::string_view utf8, size_t& pos);

// Equal but for the case of the ASCII letters (file extensions, option values).
bool EqualNoCaseAscii(std::string_view a, std::string_view b);

// Decimal text of a float with at most 7 significant digits, as the game shows numbers.
std::string FormatFloat(float value);

}  // namespace ironfield
