// The long-name find of LongNames.h over the classic find's searches.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dos/DosError.h"
#include "platform/dos/Find.h"
#include "platform/dos/LongNames.h"
#include "platform/dos/LongResolve.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Utf8.h"

namespace dos {
namespace {

void CopyText(char* out, size_t size, std::string_view text) {
  size_t n = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  std::memset(out + n, 0, size - n);
}

// Whether Shift-JIS `sjis` reads back as `utf8` (a name some characters of which have more
// than one Shift-JIS form does not), through the decoding table rather than a converter.
bool ReadsBackAs(std::string_view sjis, std::string_view utf8) {
  std::string back;
  for (size_t i = 0; i < sjis.size(); ++i) {
    auto lead = static_cast<unsigned char>(sjis[i]);
    unsigned char trail = 0;
    if (IsDBCSLeadByte(lead) && i + 1 < sjis.size()) trail = static_cast<unsigned char>(sjis[++i]);
    win::AppendUtf8(back, win::Cp932CharToUnicode(lead, trail));
  }
  return back == utf8;
}

// Shift-JIS has nothing from U+A000 to U+DFFF (Hangul among them) or beyond the BMP: the
// lead bytes of those spare the converter, which costs most of a listing.
bool SurelyLacksShiftJis(std::string_view utf8) {
  for (char c : utf8) {
    auto b = static_cast<unsigned char>(c);
    if ((b >= 0xEA && b <= 0xED) || b >= 0xF0) return true;
  }
  return false;
}

void FillLongRecord(const find_t& f, const std::string& host, long_find_t* out) {
  std::memcpy(out->reserved, f.reserved, sizeof out->reserved);
  out->attrib = f.attrib;
  out->wr_time = f.wr_time;
  out->wr_date = f.wr_date;
  out->size = f.size;
  out->fullSize = f.fullSize;
  std::memcpy(out->name, f.name, sizeof out->name);
  CopyText(out->hostName, sizeof out->hostName, host);
  // Most host names are ASCII, the same bytes in Shift-JIS: no conversion for them.
  if (std::all_of(host.begin(), host.end(), [](char c) { return (c & 0x80) == 0; })) {
    out->longNameExact = true;
    std::memcpy(out->longName, out->hostName, sizeof out->longName);
    return;
  }
  auto sjis = SurelyLacksShiftJis(host) ? std::nullopt : win::Utf8ToCp932(host, true);
  out->longNameExact = sjis && ReadsBackAs(*sjis, host);
  CopyText(out->longName, sizeof out->longName, out->longNameExact ? *sjis : f.name);
}

}  // namespace

unsigned LongFindFirst(LongPath path, unsigned attrib, long_find_t* found) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  std::memset(found->reserved, 0, sizeof found->reserved);
  LongResolved r;
  if (unsigned err = ResolveLong(path, &r)) return Fail(err);
  if (!r.lastConverts) return Fail(DOSERR_PATH_NOT_FOUND);
  r.table.reset();
  r.entry = nullptr;
  find_t f{};
  std::string host;
  if (unsigned err = FindFirstLong(r.dir, r.last, attrib, &f, &host)) return err;
  FillLongRecord(f, host, found);
  return 0;
}

unsigned LongFindNext(long_find_t* found) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  find_t f{};
  std::memcpy(f.reserved, found->reserved, sizeof f.reserved);
  std::string host;
  if (unsigned err = FindNextLong(&f, &host)) return err;
  FillLongRecord(f, host, found);
  return 0;
}

}  // namespace dos
