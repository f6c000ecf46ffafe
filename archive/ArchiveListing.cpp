#include "archive/ArchiveListing.h"

#include <cstring>

#include "archive/LhaCall.h"
#include "common/ErrorBox.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr size_t kTotalWindow = 58;
constexpr size_t kFirstLineAfterName = 151;
constexpr size_t kLineBytes = 76;
constexpr size_t kLineText = 74;
constexpr size_t kCountBytes = 10;

struct Column {
  size_t at;
  size_t width;
  char* (*field)(ArchiveMember&);
};

const Column kColumns[] = {
    {0, 14, [](ArchiveMember& m) { return m.Name; }},
    {16, 8, [](ArchiveMember& m) { return m.Unpacked; }},
    {26, 8, [](ArchiveMember& m) { return m.Packed; }},
    {35, 6, [](ArchiveMember& m) { return m.Ratio; }},
    {42, 8, [](ArchiveMember& m) { return m.Date; }},
    {51, 8, [](ArchiveMember& m) { return m.Time; }},
};
// The end of the time column: a member line must reach it.
constexpr size_t kMemberBytes = 59;

int TotalCount(const char* text, size_t length) {
  size_t i = length > kTotalWindow ? length - kTotalWindow : 0;
  while (i < length && text[i] == ' ') ++i;
  int n = 0;
  for (size_t k = 0; k < kCountBytes && i + k < length; ++k) {
    char c = text[i + k];
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

const char* FindName(const char* text, size_t length) {
  for (size_t i = 0; i + 4 <= length; ++i)
    if (std::memcmp(text + i, "Name", 4) == 0) return text + i;
  return nullptr;
}

void CopyLine(const char* line, ArchiveMember& m) {
  for (const Column& c : kColumns) {
    char* field = c.field(m);
    std::memcpy(field, line + c.at, c.width);
    field[c.width] = 0;
  }
}

}  // namespace

ParsedListing ParseListing(const char* text, size_t length, ArchiveMember* table) {
  ParsedListing result;
  // 5., 6. How many members the listing counts, and how many the table takes.
  result.total = TotalCount(text, length);
  int wanted = result.total > kMaxListedMembers ? kMaxListedMembers : result.total;
  // 7. Without the heading no line can be placed.
  const char* name = FindName(text, length);
  if (!name) return result;
  const char* end = text + length;
  const char* line = name + kFirstLineAfterName;
  // 8. Only lines that lie within the text are taken, and never the rule above the total.
  while (result.count < wanted && line + kMemberBytes <= end && line[0] != '-') {
    CopyLine(line, table[result.count++]);
    line += kLineBytes;
  }
  // A damaged archive's listing says where after its member lines.
  for (; line + 4 <= end && line[0] == ' ' && line[1] != '-'; line += kLineBytes) {
    if (std::memcmp(line, " ***", 4) != 0) continue;
    size_t n = std::min<size_t>(kLineText, static_cast<size_t>(end - line));
    std::string note(line + 1, n - 1);
    size_t cut = note.find_first_of("\r\n");
    if (cut != std::string::npos) note.resize(cut);
    while (!note.empty() && note.back() == ' ') note.pop_back();
    result.note = note;
    break;
  }
  return result;
}

int ReadListing(HWND dialog, LPCSTR path, LPSTR buffer, ArchiveMember* table, bool* refused) {
  *refused = false;
  // 1. No file, no listing.
  if (dos::_dos_access(path, 0) != 0) return 0;
  // 2., 3. The archiver lists the archive into the buffer.
  lstrcpyn(buffer, path, kListingBytes);
  if (CallLhaCommand(dialog, buffer, kListingBytes) != 0) {
    // 4. It refused: not an archive.
    ShowErrorText(dialog, win::ToCp932("ＬＨＡファイルではありません"));
    *refused = true;
    return 0;
  }
  size_t length = strnlen(buffer, kListingBytes);
  ParsedListing listing = ParseListing(buffer, length, table);
  if (listing.total > kMaxListedMembers) ShowError(dialog, kStrNotAllShown);
  if (!listing.note.empty()) ShowErrorText(dialog, listing.note);
  return listing.count;
}

std::string MemberLine(const ArchiveMember& m) {
  std::string line = m.Name;
  for (const char* f : {m.Unpacked, m.Packed, m.Ratio, m.Date, m.Time}) {
    line += '\t';
    line += f;
  }
  return line;
}

std::string MemberNameOf(const std::string& line) {
  size_t from = line.find(' ');
  if (from == std::string::npos) from = 0;
  size_t to = line.find('\t', from);
  return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}
