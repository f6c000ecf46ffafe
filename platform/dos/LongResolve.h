// Paths of the long-name calls to host entries: each part by its host name (exactly, else in
// another case) or by its DOS name. See LongNames.h.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/dos/LongNames.h"
#include "platform/dos/PathResolve.h"

namespace dos {

struct LongResolved {
  ResolvedDir dir;                        // the directory holding the named entry
  std::shared_ptr<const DirTable> table;  // of `dir`
  const DirEntry* entry = nullptr;        // the entry when it exists
  std::string last;                       // the last part in UTF-8, as given
  std::optional<std::string> lastSjis;    // the same in Shift-JIS, where it converts
  bool lastConverts = true;               // the last part has a UTF-8 form

  bool IsDirectoryItself() const { return last.empty(); }
  // The classic DOS path of the entry, for the classic calls.
  std::string DosPath() const;
};

// Walks every part but the last and looks the last one up (absent is no error: `entry`
// stays null). Errors: 15, 21, 3 (a directory part missing, or not valid text).
unsigned ResolveLong(const LongPath& path, LongResolved* out);

// 0 when `r.last` may be made as a host name; else 3 (a '/', a NUL, too long, not valid
// text) or 5 ("." or "..", or the directory itself).
unsigned CheckNewLongName(const LongResolved& r);

// The entry of `r.table` other than the one of host name `except` that has `r.last` as its
// name: exactly, in another case, or as its DOS name.
const DirEntry* TakenBy(const LongResolved& r, std::optional<std::string_view> except);

}  // namespace dos
