// Conversion between the platform's Shift-JIS (code page 932) text and the host's UTF-8.
// The only place text changes encoding; everything crossing the platform API stays CP932.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

// UTF-8 to CP932. Characters CP932 cannot hold become '?' unless `strict`, where the whole
// conversion fails instead (host file names must never be guessed).
std::optional<std::string> Utf8ToCp932(std::string_view utf8, bool strict = false);

// CP932 to UTF-8. Invalid bytes become U+FFFD unless `strict`, where the conversion fails.
std::optional<std::string> Cp932ToUtf8(std::string_view sjis, bool strict = false);

// EUC-JP (with the vendor rows of its Windows form) to CP932. Characters CP932 cannot hold
// and bytes that are no EUC-JP character become '?' unless `strict`, where it fails instead.
std::optional<std::string> EucJpToCp932(std::string_view eucjp, bool strict = false);
// True when every character of `eucjp` is an assigned EUC-JP character.
// A lead or trail byte of an EUC-JP double-byte character.
bool IsEucJpByte(unsigned char b);
bool IsEucJpText(std::string_view eucjp);

// Convenience forms that never fail (lossy replacement as above).
std::string ToCp932(std::string_view utf8);
std::string ToUtf8(std::string_view sjis);

// The Unicode code point of one CP932 character (one or two bytes), or 0xFFFD.
char32_t Cp932CharToUnicode(unsigned char lead, unsigned char trail);

}  // namespace win
