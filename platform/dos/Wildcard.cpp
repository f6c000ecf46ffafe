#include "platform/dos/Wildcard.h"

#include "platform/win/base/Sjis.h"

namespace dos {
namespace {

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// Copies `part` upper-cased into `field` of `width` bytes; '*' fills the rest with '?' when
// `wild`. A double-byte character that does not fit is left out.
void FillField(std::string_view part, char* field, size_t width, bool wild) {
  size_t out = 0;
  for (size_t i = 0; i < part.size() && out < width; ++i) {
    char c = part[i];
    if (IsDBCSLeadByte(c)) {
      if (i + 1 >= part.size() || out + 2 > width) break;
      field[out++] = c;
      field[out++] = part[++i];
      continue;
    }
    if (wild && c == '*') {
      while (out < width) field[out++] = '?';
      break;
    }
    field[out++] = UpperAscii(c);
  }
}

void SplitAndFill(std::string_view name, BlockName& block, bool wild) {
  block.fill(' ');
  // "." and ".." are names of their own, not an empty name with an extension.
  if (name == "." || name == "..") {
    for (size_t i = 0; i < name.size(); ++i) block[i] = '.';
    return;
  }
  size_t dot = win::FindByte(name, '.');
  std::string_view base = name.substr(0, dot);
  FillField(base, block.data(), 8, wild);
  if (dot != std::string_view::npos) FillField(name.substr(dot + 1), block.data() + 8, 3, wild);
}

}  // namespace

BlockName ToBlockForm(std::string_view name) {
  BlockName block;
  SplitAndFill(name, block, false);
  return block;
}

std::optional<BlockName> PatternToBlockForm(std::string_view pattern) {
  if (pattern.empty()) return std::nullopt;
  BlockName block;
  SplitAndFill(pattern, block, true);
  return block;
}

bool MatchBlock(const BlockName& pattern, const BlockName& name) {
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  return true;
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  auto p = PatternToBlockForm(pattern);
  return p && MatchBlock(*p, ToBlockForm(name));
}

std::string_view::size_type BlockToName(const BlockName& block, char* out13) {
  size_t n = 0;
  size_t baseEnd = 8;
  while (baseEnd > 0 && block[baseEnd - 1] == ' ') --baseEnd;
  for (size_t i = 0; i < baseEnd; ++i) out13[n++] = block[i];
  size_t extEnd = 11;
  while (extEnd > 8 && block[extEnd - 1] == ' ') --extEnd;
  if (extEnd > 8) {
    out13[n++] = '.';
    for (size_t i = 8; i < extEnd; ++i) out13[n++] = block[i];
  }
  out13[n] = '\0';
  return n;
}

}  // namespace dos
