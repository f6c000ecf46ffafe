/*
 * Matches UTF-8 names against wildcard patterns one character at a time, and tells separately
 * whether a Shift-JIS pattern could fit an 8.3 name.
 */
#include "platform/dos/LongNameMatch.h"

#include <string>

#include "platform/dos/ShortName.h"
#include "platform/win/base/Sjis.h"

namespace dos {
namespace {

// The length of the UTF-8 character at `s[i]` (1 for a stray byte).
size_t CharLength(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A sequence cut short by the end of the text counts as one byte, so a step never passes the
  // end.
  return i + n <= s.size() ? n : 1;
}

}  // namespace

bool MatchLongName(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") pattern = "*";
  // The classic backtracking match: the last '*' seen takes one character more on a miss.
  size_t p = 0, n = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = ++p;
      starN = n;
      continue;
    }
    size_t nl = CharLength(name, n);
    if (p < pattern.size()) {
      size_t pl = CharLength(pattern, p);
      if ((pattern[p] == '?' && pl == 1) ||
          SameIgnoringAsciiCase(pattern.substr(p, pl), name.substr(n, nl))) {
        p += pl;
        n += nl;
        continue;
      }
    }
    if (starP == std::string_view::npos) return false;
    // For `*b` on `abb`, the star first takes `a` and the first `b` matches but leaves a `b` over,
    // so the star grows to `ab` and the last `b` fits.
    p = starP;
    starN += CharLength(name, starN);
    n = starN;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsDosPattern(std::string_view sjis) {
  if (sjis == "*.*" || sjis == "*") return true;
  std::string plain;
  for (size_t i = 0; i < sjis.size(); ++i) {
    char c = sjis[i];
    if (IsDBCSLeadByte(c) && i + 1 < sjis.size()) {
      plain += sjis.substr(i, 2);
      ++i;
      continue;
    }
    // A `*` stands for one character here, so `*.TXT` is tested as `A.TXT`.
    plain += c == '*' || c == '?' ? 'A' : c;
  }
  return IsDosShortName(AnsiUpperString(plain));
}

}  // namespace dos
