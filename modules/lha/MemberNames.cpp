#include "modules/lha/MemberNames.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace lha {
namespace {

bool IsLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrail(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool IsAllowedByte(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (c >= 0xA1 && c <= 0xDF) return true;  // half-width katakana
  for (char a : std::string_view("!#$%&'()-@^_`{}~"))
    if (c == static_cast<unsigned char>(a)) return true;
  return false;
}

bool IsValidPart(std::string_view part, size_t maxBytes) {
  if (part.empty() || part.size() > maxBytes) return false;
  for (size_t i = 0; i < part.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(part[i]);
    if (IsLead(c)) {
      if (i + 1 >= part.size() || !IsTrail(static_cast<unsigned char>(part[i + 1]))) return false;
      ++i;
    } else if (!IsAllowedByte(c)) {
      return false;
    }
  }
  return true;
}

size_t FindDot(std::string_view s, bool last) {
  size_t found = std::string_view::npos;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsLead(c) && i + 1 < s.size()) {
      ++i;
    } else if (c == '.') {
      found = i;
      if (!last) return found;
    }
  }
  return found;
}

// Allowed characters kept (upper case), blanks and dots dropped, others made '_'; cut to
// `limit` bytes without splitting a double-byte character.
std::string CleanPart(std::string_view s, size_t limit) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    std::string piece;
    if (IsLead(c) && i + 1 < s.size() && IsTrail(static_cast<unsigned char>(s[i + 1]))) {
      piece = s.substr(i, 2);
      n = 2;
    } else if (c == ' ' || c == '.') {
      continue;
    } else {
      piece = IsAllowedByte(c) ? std::string(1, static_cast<char>(c)) : "_";
    }
    if (out.size() + piece.size() > limit) break;
    out += UpperAscii(piece);
    i += n - 1;
  }
  return out;
}

// An alias is base + "~n" + ext, where the base is cut to leave room for the digits of n:
// for a given number of digits it depends only on the name.
struct AliasParts {
  std::string base;
  std::string ext;  // with its dot, or empty
};

AliasParts PartsOfAlias(std::string_view real, size_t digits) {
  size_t start = 0;
  while (start < real.size() && real[start] == '.') ++start;
  std::string_view rest = real.substr(start);
  size_t dot = FindDot(rest, true);
  size_t tail = 1 + digits;
  AliasParts parts;
  parts.base = CleanPart(rest.substr(0, dot), tail < 8 ? 8 - tail : 0);
  if (parts.base.empty()) parts.base = "_";
  if (dot != std::string_view::npos) {
    std::string ext = CleanPart(rest.substr(dot + 1), 3);
    if (!ext.empty()) parts.ext = "." + ext;
  }
  return parts;
}

// Hands out aliases unique within `taken`. Names made from the same base and extension
// differ only in their number, so each such family remembers the next number to try: a
// thousand members of one name cost a thousand tries, not half a million.
class AliasMaker {
 public:
  explicit AliasMaker(std::unordered_set<std::string>& taken) : m_taken(taken) {}

  std::string Make(std::string_view real) {
    uint64_t low = 1;
    for (size_t digits = 1;; ++digits, low *= 10) {
      uint64_t high = low * 10;  // first number with one more digit
      AliasParts parts = PartsOfAlias(real, digits);
      std::string family = std::to_string(digits) + '\0' + parts.base + '\0';
      family += parts.ext;
      uint64_t& next = m_next[family];
      for (uint64_t n = std::max(next, low); n < high; ++n) {
        std::string a = parts.base + "~" + std::to_string(n) + parts.ext;
        if (m_taken.insert(a).second) {
          next = n + 1;
          return a;
        }
      }
      next = high;
    }
  }

 private:
  std::unordered_set<std::string>& m_taken;
  std::unordered_map<std::string, uint64_t> m_next;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::string UpperAscii(std::string_view sjis) {
  std::string out(sjis);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (IsLead(c) && i + 1 < out.size())
      ++i;
    else if (c >= 'a' && c <= 'z')
      out[i] = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool IsDosName(std::string_view sjis) {
  size_t dot = FindDot(sjis, false);
  if (dot == std::string_view::npos) return IsValidPart(sjis, 8);
  return IsValidPart(sjis.substr(0, dot), 8) && IsValidPart(sjis.substr(dot + 1), 3);
}

std::vector<std::string> ListedNames(const std::vector<MemberHeader>& members) {
  std::vector<std::string> names(members.size());
  std::unordered_set<std::string> taken;
  // Names that are DOS names keep them; aliases are handed out afterwards so that an alias
  // never takes a name a later member shows as itself.
  for (size_t i = 0; i < members.size(); ++i) {
    const MemberHeader& m = members[i];
    if (m.isDirectory() || m.isSymlink) continue;
    if (IsDosName(m.name)) {
      std::string upper = UpperAscii(m.name);
      if (taken.insert(upper).second) names[i] = upper;
    }
  }
  AliasMaker aliases(taken);
  for (size_t i = 0; i < members.size(); ++i) {
    const MemberHeader& m = members[i];
    if (m.isDirectory() || m.isSymlink || !names[i].empty()) continue;
    names[i] = aliases.Make(m.name);
  }
  return names;
}

std::string StoredPath(const MemberHeader& m) {
  std::string p;
  for (const auto& d : m.directories) p += d + "\\";
  return p + m.name;
}

namespace {

// A member not named by its listed name: by its stored path, else by its last component.
std::optional<size_t> FindByStoredName(const std::vector<MemberHeader>& members,
                                       const std::vector<std::string>& listed,
                                       const std::string& wanted) {
  for (size_t i = 0; i < members.size(); ++i)
    if (!listed[i].empty() && UpperAscii(StoredPath(members[i])) == wanted) return i;
  for (size_t i = 0; i < members.size(); ++i)
    if (!listed[i].empty() && UpperAscii(members[i].name) == wanted) return i;
  return std::nullopt;
}

}  // namespace

ListedIndex IndexListed(const std::vector<std::string>& listed) {
  ListedIndex index;
  index.reserve(listed.size());
  for (size_t i = 0; i < listed.size(); ++i)
    if (!listed[i].empty()) index.emplace(listed[i], i);
  return index;
}

std::optional<size_t> FindMember(const std::vector<MemberHeader>& members,
                                 const std::vector<std::string>& listed, const ListedIndex& index,
                                 std::string_view name) {
  std::string wanted = UpperAscii(Trim(name));
  if (wanted.empty()) return std::nullopt;
  if (auto found = index.find(wanted); found != index.end()) return found->second;
  return FindByStoredName(members, listed, wanted);
}

std::optional<size_t> FindMember(const std::vector<MemberHeader>& members,
                                 const std::vector<std::string>& listed, std::string_view name) {
  return FindMember(members, listed, IndexListed(listed), name);
}

}  // namespace lha
