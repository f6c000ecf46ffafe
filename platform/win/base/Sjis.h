// Double-byte-aware string helpers of the Windows API, over Shift-JIS bytes. A lead byte
// (0x81-0x9F, 0xE0-0xFC) and the byte after it are one character: upper-casing, splitting at
// a backslash and cutting never separate them (0x5C can be a trail byte, as in 表 = 95 5C).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win/base/WinTypes.h"

inline bool IsDBCSLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline bool IsDBCSLeadByte(char b) {
  return IsDBCSLeadByte(static_cast<unsigned char>(b));
}

// Upper/lower-case the ASCII letters of a zero-terminated string in place; the bytes of a
// double-byte character are left as they are. Return the string.
LPSTR AnsiUpper(LPSTR s);
LPSTR AnsiLower(LPSTR s);
void AnsiUpperBuff(LPSTR s, UINT length);
std::string AnsiUpperString(std::string_view s);

// The next / previous character position (never inside a double-byte character).
LPSTR AnsiNext(LPCSTR current);
LPSTR AnsiPrev(LPCSTR start, LPCSTR current);

int lstrcmp(LPCSTR a, LPCSTR b);
int lstrcmpi(LPCSTR a, LPCSTR b);  // ASCII letters without regard to case; byte-wise otherwise
int lstrlen(LPCSTR s);
LPSTR lstrcpy(LPSTR dst, LPCSTR src);
LPSTR lstrcat(LPSTR dst, LPCSTR src);
// Copies at most n-1 bytes and a terminating zero, never splitting a double-byte character.
LPSTR lstrcpyn(LPSTR dst, LPCSTR src, int n);

namespace win {
// Length of the longest prefix of s that is at most `limit` bytes and ends on a character
// boundary.
size_t CutToCharBoundary(std::string_view s, size_t limit);
// Position of the first / last single-byte `c` that is not the trail of a double-byte char.
size_t FindByte(std::string_view s, char c, size_t from = 0);
size_t FindLastByte(std::string_view s, char c);
}  // namespace win
