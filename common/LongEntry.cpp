#include "common/LongEntry.h"

#include <cstring>

#include "common/Paths.h"
#include "platform/dos/DosTypes.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr unsigned kEveryEntry = dos::A_RDONLY | dos::A_HIDDEN | dos::A_SYSTEM | dos::A_SUBDIR;

// The name is its own pattern: the find gives it among the few entries it also matches
// (wildcards are legal in host names), and the one wanted is picked out of those.
template <typename Wanted>
std::optional<dos::long_find_t> FindEntry(std::string_view dir, std::string_view name,
                                          Wanted wanted) {
  const std::string path = JoinLongPath(dir, name);
  dos::long_find_t f{};
  for (unsigned r = dos::LongFindFirst(dos::LongPath::Sjis(path), kEveryEntry, &f); r == 0;
       r = dos::LongFindNext(&f))
    if (wanted(f)) return f;
  return std::nullopt;
}

}  // namespace

std::optional<dos::long_find_t> LongEntryByDosName(std::string_view dir, std::string_view dosName) {
  return FindEntry(dir, dosName,
                   [dosName](const dos::long_find_t& f) { return dosName == f.name; });
}

std::optional<dos::long_find_t> LongEntryByHostName(std::string_view dir,
                                                    std::string_view sjisName) {
  std::optional<std::string> host = win::Cp932ToUtf8(sjisName, true);
  if (!host) return std::nullopt;
  return FindEntry(dir, sjisName,
                   [&host](const dos::long_find_t& f) { return *host == f.hostName; });
}
