#include "modules/lha/Listing.h"

#include <cstdio>
#include <string_view>

namespace lha {
namespace {

constexpr size_t kLineChars = kListingLine - 2;

std::string Line(std::string text) {
  text.resize(kLineChars, ' ');
  return text + "\r\n";
}

std::string Number(uint64_t v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*llu", width, static_cast<unsigned long long>(v));
  return buf;
}

// Sizes wider than the 8-byte column are shown in kilobytes.
std::string SizeColumn(uint64_t v) {
  if (v <= 99999999) return Number(v, 8);
  return Number(v / 1024, 7) + "K";
}

std::string Hex4(uint16_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", v);
  return buf;
}

// Puts `text` into `line` at byte `at`.
void Place(std::string& line, size_t at, std::string_view text) {
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

std::string Heading() {
  std::string l;
  Place(l, 1, "Name");
  Place(l, 16, "Original");
  Place(l, 28, "Packed");
  Place(l, 36, "Ratio");
  Place(l, 42, "Date");
  Place(l, 51, "Time");
  Place(l, 60, "Method");
  Place(l, 67, "CRC");
  Place(l, 71, "Lv");
  return l;
}

std::string Rule() {
  std::string l;
  Place(l, 0, std::string(14, '-'));
  Place(l, 16, std::string(8, '-'));
  Place(l, 26, std::string(8, '-'));
  Place(l, 35, std::string(6, '-'));
  Place(l, 42, std::string(8, '-'));
  Place(l, 51, std::string(8, '-'));
  Place(l, 60, std::string(5, '-'));
  Place(l, 66, std::string(4, '-'));
  Place(l, 71, std::string(2, '-'));
  return l;
}

std::string MemberLine(const MemberHeader& m, const std::string& name) {
  std::string l;
  Place(l, 0, " " + name.substr(0, 13));
  Place(l, 16, SizeColumn(m.originalSize));
  Place(l, 26, SizeColumn(m.packedSize));
  Place(l, 35, FormatRatio(m.packedSize, m.originalSize));
  Place(l, 42, FormatDate(m.dosDateTime));
  Place(l, 51, FormatTime(m.dosDateTime));
  Place(l, 60, m.methodId);
  Place(l, 66, m.crc ? Hex4(*m.crc) : std::string("----"));
  Place(l, 71, "L" + std::to_string(m.level % 10));
  return Line(l);
}

std::string TotalLine(size_t count, uint64_t original, uint64_t packed) {
  // The count must be the first thing after the first 18 bytes of the line.
  std::string l = " Total";
  l.resize(18, ' ');
  l += Number(count, 5) + (count == 1 ? " file " : " files");
  l += " " + Number(original, 12) + " " + Number(packed, 12) + " " + FormatRatio(packed, original);
  return Line(l);
}

}  // namespace

std::string FormatRatio(uint64_t packed, uint64_t original) {
  if (original == 0) return "******";
  uint64_t permille = (packed * 1000 + original / 2) / original;
  if (permille > 9999) return ">999.9";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3u.%u%%", static_cast<unsigned>(permille / 10),
                static_cast<unsigned>(permille % 10));
  std::string s = buf;
  if (s.size() < 6) s.insert(0, 6 - s.size(), ' ');
  return s;
}

std::string FormatDate(uint32_t dos) {
  unsigned date = dos >> 16;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u-%02u-%02u", ((date >> 9) + 1980) % 100, (date >> 5) & 15,
                date & 31);
  return buf;
}

std::string FormatTime(uint32_t dos) {
  unsigned t = dos & 0xFFFF;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", (t >> 11) % 100, (t >> 5) & 63, (t & 31) * 2);
  return buf;
}

std::optional<std::string> FormatListing(const std::vector<MemberHeader>& members,
                                         const std::vector<std::string>& listedNames,
                                         size_t capacity, const std::string& note) {
  std::string head = Line(Heading()) + Line(Rule());
  size_t count = 0;
  uint64_t original = 0, packed = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (listedNames[i].empty()) continue;
    ++count;
    original += members[i].originalSize;
    packed += members[i].packedSize;
  }
  std::string tail = Line(Rule()) + TotalLine(count, original, packed);
  if (!note.empty()) tail = Line(" " + note.substr(0, kLineChars - 1)) + tail;
  if (capacity < head.size() + tail.size() + 1) return std::nullopt;
  size_t room = (capacity - 1 - head.size() - tail.size()) / kListingLine;
  std::string text = head;
  for (size_t i = 0; i < members.size() && room > 0; ++i) {
    if (listedNames[i].empty()) continue;
    text += MemberLine(members[i], listedNames[i]);
    --room;
  }
  return text + tail;
}

}  // namespace lha
