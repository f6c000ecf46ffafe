// Walking UTF-8 text one code point at a time, as the wide-character text calls draw host
// names. Host names are bytes: a byte that starts no valid sequence reads as U+FFFD and
// moves on by one, so every name draws and measures, and nothing is read past its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at `*at`, moving `*at` past it (at least one byte).
char32_t NextCodePoint(std::string_view utf8, size_t* at);

// Appends `c` in UTF-8 (a surrogate or a value past U+10FFFF as U+FFFD).
void AppendUtf8(std::string& out, char32_t c);

// `utf8` with every invalid sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view utf8);

}  // namespace win
