// Long-name services beside the classic calls, as the DOS of a later generation had them:
// a find that gives each entry's host name with its 8.3 name, and open, create, rename and
// make directory by long name. Paths come as Shift-JIS (the system's text) or as UTF-8 (for
// names Shift-JIS lacks). Their parts are separated by '\' alone; each names an entry by its
// host name (exactly, else in another case) or by its DOS name, as the classic calls do.
// A name to make holds at most 255 bytes (of UTF-8, the host's limit) and is created exactly
// as given. Refused: a name holding '/' or a NUL, or longer, with 3 (no path can hold it);
// "." or "..", with 5 (the directory's own entries); a name another entry has (exactly, in
// another case, or as its alias) with the error the classic call gives for an existing name.
// Every call returns 0 or a DOS error, also kept as the last error.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dos/DosTypes.h"

namespace dos {

// The longest host name the long-name calls make, in bytes.
constexpr size_t kLongNameMax = 255;

struct LongPath {
  std::string_view text;
  bool utf8 = false;

  LongPath(const char* sjis) : text(sjis ? sjis : "") {}  // NOLINT: the system's own text
  LongPath(std::string_view t, bool isUtf8) : text(t), utf8(isUtf8) {}
  static LongPath Utf8(std::string_view t) { return {t, true}; }
  static LongPath Sjis(std::string_view t) { return {t, false}; }
};

// The record of the long-name find: the classic record's fields as find-first gives them,
// and the host name twice: as Shift-JIS where it converts both ways (else the 8.3 name, so
// that it still names the entry, with `longNameExact` false), and as UTF-8 for the wide-text
// path that draws what Shift-JIS lacks.
struct long_find_t {
  char reserved[21];
  uint8_t attrib;
  uint16_t wr_time;
  uint16_t wr_date;
  uint32_t size;
  uint64_t fullSize;
  char name[13];  // the 8.3 name
  char longName[kLongNameMax + 1];
  bool longNameExact;
  char hostName[kLongNameMax + 1];  // UTF-8
};

// Find-first / find-next by long name: the pattern of the last part matches host names
// (see LongNameMatch.h), and DOS names too when it is an 8.3 pattern; entries come in the
// classic find's order. Errors as _dos_findfirst.
unsigned LongFindFirst(LongPath path, unsigned attrib, long_find_t* found);
unsigned LongFindNext(long_find_t* found);

// As _dos_open, _dos_creat, _dos_creatnew (80 for a taken name), _dos_mkdir (5 for a taken
// name) and _dos_rename (5 for a taken name; a new name of another case of the same entry is
// its own), by long name.
unsigned LongOpen(LongPath path, unsigned mode, int* handle);
unsigned LongCreate(LongPath path, unsigned attrib, int* handle);
unsigned LongCreateNew(LongPath path, unsigned attrib, int* handle);
unsigned LongMkdir(LongPath path);
unsigned LongRename(LongPath oldPath, LongPath newPath);

}  // namespace dos
