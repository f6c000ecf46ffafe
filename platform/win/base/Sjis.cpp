#include "platform/win/base/Sjis.h"

#include <cstring>

namespace {
char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Applies `change` to every single-byte character of a zero-terminated string.
template <typename Change>
LPSTR ChangeCase(LPSTR s, Change change) {
  for (char* p = s; *p; ++p) {
    if (IsDBCSLeadByte(*p)) {
      if (!p[1]) break;
      ++p;
      continue;
    }
    *p = change(*p);
  }
  return s;
}

}  // namespace

LPSTR AnsiUpper(LPSTR s) {
  return ChangeCase(s, UpperAscii);
}

LPSTR AnsiLower(LPSTR s) {
  return ChangeCase(s, LowerAscii);
}

void AnsiUpperBuff(LPSTR s, UINT length) {
  for (UINT i = 0; i < length; ++i) {
    if (IsDBCSLeadByte(s[i])) {
      ++i;
      continue;
    }
    s[i] = UpperAscii(s[i]);
  }
}

std::string AnsiUpperString(std::string_view s) {
  std::string out(s);
  AnsiUpperBuff(out.data(), static_cast<UINT>(out.size()));
  return out;
}

LPSTR AnsiNext(LPCSTR current) {
  if (!*current) return const_cast<LPSTR>(current);
  if (IsDBCSLeadByte(*current) && current[1]) return const_cast<LPSTR>(current + 2);
  return const_cast<LPSTR>(current + 1);
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR current) {
  if (current <= start) return const_cast<LPSTR>(start);
  // Walk from the start: the only reliable way to find boundaries in Shift-JIS.
  LPCSTR p = start;
  LPCSTR prev = start;
  while (p < current && *p) {
    prev = p;
    p = AnsiNext(p);
  }
  return const_cast<LPSTR>(prev);
}

int lstrcmp(LPCSTR a, LPCSTR b) {
  int r = std::strcmp(a, b);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int lstrcmpi(LPCSTR a, LPCSTR b) {
  for (;; ++a, ++b) {
    unsigned char ca = static_cast<unsigned char>(*a);
    unsigned char cb = static_cast<unsigned char>(*b);
    bool dbcs = IsDBCSLeadByte(ca);
    if (!dbcs) {
      ca = static_cast<unsigned char>(UpperAscii(static_cast<char>(ca)));
      cb = static_cast<unsigned char>(UpperAscii(static_cast<char>(cb)));
    }
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!ca) return 0;
    if (dbcs) {
      ++a;
      ++b;
      if (*a != *b) return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b) ? -1 : 1;
      if (!*a) return 0;
    }
  }
}

int lstrlen(LPCSTR s) {
  return s ? static_cast<int>(std::strlen(s)) : 0;
}

LPSTR lstrcpy(LPSTR dst, LPCSTR src) {
  return std::strcpy(dst, src);
}

LPSTR lstrcat(LPSTR dst, LPCSTR src) {
  return std::strcat(dst, src);
}

LPSTR lstrcpyn(LPSTR dst, LPCSTR src, int n) {
  if (n <= 0) return dst;
  size_t len = win::CutToCharBoundary(std::string_view(src), static_cast<size_t>(n - 1));
  std::memcpy(dst, src, len);
  dst[len] = '\0';
  return dst;
}

namespace win {

size_t CutToCharBoundary(std::string_view s, size_t limit) {
  size_t i = 0;
  while (i < s.size()) {
    size_t step = (IsDBCSLeadByte(s[i]) && i + 1 < s.size()) ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  return i;
}

size_t FindByte(std::string_view s, char c, size_t from) {
  for (size_t i = from; i < s.size(); ++i) {
    if (IsDBCSLeadByte(s[i])) {
      ++i;
      continue;
    }
    if (s[i] == c) return i;
  }
  return std::string_view::npos;
}

size_t FindLastByte(std::string_view s, char c) {
  size_t found = std::string_view::npos;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsDBCSLeadByte(s[i])) {
      ++i;
      continue;
    }
    if (s[i] == c) found = i;
  }
  return found;
}

}  // namespace win
