#include "platform/dos/ShortName.h"

#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"

namespace dos {
namespace {

bool IsAllowedSingleByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  if (c >= 0xA1 && c <= 0xDF) return true;  // half-width katakana
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '-':
    case '@':
    case '^':
    case '_':
    case '`':
    case '{':
    case '}':
    case '~':
      return true;
    default:
      return false;
  }
}

bool IsTrailByte(unsigned char c) {
  return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

// Length of a valid name part, or 0 when it holds anything DOS does not allow.
bool IsValidPart(std::string_view part, size_t maxBytes) {
  if (part.empty() || part.size() > maxBytes) return false;
  for (size_t i = 0; i < part.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(part[i]);
    if (IsDBCSLeadByte(c)) {
      if (i + 1 >= part.size() || !IsTrailByte(static_cast<unsigned char>(part[i + 1])))
        return false;
      ++i;
      continue;
    }
    if (!IsAllowedSingleByte(c)) return false;
  }
  return true;
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Keeps the allowed characters of `s` (CP932), blanks and dots dropped, others made '_'.
std::string CleanPart(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsDBCSLeadByte(c) && i + 1 < s.size() &&
        IsTrailByte(static_cast<unsigned char>(s[i + 1]))) {
      out += s.substr(i, 2);
      ++i;
      continue;
    }
    if (c == ' ' || c == '.') continue;
    out += IsAllowedSingleByte(c) ? static_cast<char>(c) : '_';
  }
  return AnsiUpperString(out);
}

}  // namespace

bool IsDosShortName(std::string_view sjis) {
  size_t dot = win::FindByte(sjis, '.');
  if (dot == std::string_view::npos) return IsValidPart(sjis, 8);
  return IsValidPart(sjis.substr(0, dot), 8) && IsValidPart(sjis.substr(dot + 1), 3);
}

std::optional<std::string> ShownAsItself(std::string_view hostName) {
  if (hostName.size() > 36) return std::nullopt;  // 12 characters of 3 UTF-8 bytes at most
  std::string sjis;
  if (IsAscii(hostName)) {
    sjis = hostName;  // ASCII is the same in CP932
  } else {
    auto converted = win::Utf8ToCp932(hostName, true);
    if (!converted) return std::nullopt;
    // Several host characters can share one CP932 code; only an exact round trip may show
    // as itself, or a DOS name could reach two host entries.
    auto back = win::Cp932ToUtf8(*converted, true);
    if (!back || *back != hostName) return std::nullopt;
    sjis = std::move(*converted);
  }
  if (!IsDosShortName(sjis)) return std::nullopt;
  return AnsiUpperString(sjis);
}

AliasParts MakeAliasParts(std::string_view hostName) {
  std::string sjis = IsAscii(hostName) ? std::string(hostName) : win::ToCp932(hostName);
  size_t start = 0;
  while (start < sjis.size() && sjis[start] == '.') ++start;
  std::string_view rest = std::string_view(sjis).substr(start);
  size_t dot = win::FindLastByte(rest, '.');
  AliasParts parts;
  if (dot == std::string_view::npos) {
    parts.base = CleanPart(rest);
  } else {
    parts.base = CleanPart(rest.substr(0, dot));
    std::string ext = CleanPart(rest.substr(dot + 1));
    parts.ext = ext.substr(0, win::CutToCharBoundary(ext, 3));
  }
  if (parts.base.empty()) parts.base = "_";
  return parts;
}

std::string AliasCandidate(const AliasParts& parts, unsigned n) {
  std::string tail = "~" + std::to_string(n);
  std::string name = parts.base.substr(0, win::CutToCharBoundary(parts.base, 8 - tail.size()));
  name += tail;
  if (!parts.ext.empty()) name += "." + parts.ext;
  return name;
}

std::optional<std::string> DefaultHostName(std::string_view sjis) {
  bool hasLower = false;
  for (size_t i = 0; i < sjis.size(); ++i) {
    if (IsDBCSLeadByte(sjis[i])) {
      ++i;
      continue;
    }
    hasLower = hasLower || (sjis[i] >= 'a' && sjis[i] <= 'z');
  }
  std::string name(sjis);
  if (!hasLower) AnsiLower(name.data());
  if (IsAscii(name)) return name;
  return win::Cp932ToUtf8(name, true);
}

char FoldAsciiCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
  return true;
}

}  // namespace dos
