#include "platform/dos/CopyTarget.h"

#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/ShortName.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"

namespace dos {
namespace {

// The entry of `hostName` in `table`: the very name first, else one differing in case.
const DirEntry* EntryOfName(const DirTable& table, std::string_view hostName) {
  if (const DirEntry* e = table.FindHost(hostName)) return e;
  return table.FindHostIgnoringCase(hostName);
}

std::string InDirectory(const Resolved& r, std::string_view name) {
  std::vector<std::string> parts = r.dir.parts;
  parts.emplace_back(name);
  return DosPathText(r.dir.drive, parts);
}

}  // namespace

unsigned CopyTargetPath(const char* source, const char* target, std::string* path, bool* absent) {
  *path = target;
  if (absent) *absent = false;
  // What cannot be resolved is left to the copy, which fails as it always did; a target
  // that is not there costs one look-up, as nothing can be replaced.
  Resolved from, to;
  if (Resolve(target, &to) != 0) return 0;
  if (!to.entry) {
    if (absent) *absent = !to.IsDirectoryItself();
    return 0;
  }
  if (Resolve(source, &from) != 0 || !from.entry || to.name != from.entry->dos()) return 0;
  const std::string sourceName(from.entry->host());
  if (SameIgnoringAsciiCase(to.entry->host(), sourceName)) return 0;
  // The alias there stands for another long name.
  if (const DirEntry* own = EntryOfName(*to.table, sourceName)) {
    *path = InDirectory(to, own->dos());
    return 0;
  }
  auto whole = win::Utf8ToCp932(sourceName, true);
  if (!whole || win::Cp932ToUtf8(*whole, true) != sourceName ||
      IsDosShortName(AnsiUpperString(*whole)))
    return Fail(DOSERR_ACCESS_DENIED);
  *path = InDirectory(to, *whole);
  return 0;
}

}  // namespace dos
