// The aliases handed out in each host directory, kept for the life of the process: an alias
// once given to a host name stays with it (a removal never renumbers the others), and one
// given to a name that went is not handed to a newcomer while remembered, so a name the
// system listed never reaches another file. Compact: 16 bytes a name, hashes in place of
// the names (a host name's alias is made from it again; see ShortName.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace dos {

struct AliasSlot {
  uint64_t host = 0;    // HostNameHash of the host name
  uint32_t alias = 0;   // AliasHash of the DOS name it got
  uint32_t number = 0;  // the alias's number; 0: the name shows as itself among case twins
};

struct AliasBook {
  std::vector<AliasSlot> slots;  // sorted by `host`

  const AliasSlot* Find(uint64_t host) const;
  // Gives (or gives again) a host name its DOS name; Merge does so for many at once.
  void Set(const AliasSlot& slot);
  void Merge(std::vector<AliasSlot> more);
  // Forgets the names not in `present` once there are more than `keepGone` of them: a
  // directory whose long names come and go must not keep them without end.
  void TrimGone(const std::unordered_set<uint64_t>& present, size_t keepGone);
};

uint64_t HostNameHash(std::string_view hostName);
uint32_t AliasHash(std::string_view dosName);

// The number `n` of alias `dosName` when it is the `n`th candidate of `hostName`, else 0.
unsigned AliasNumberOf(std::string_view hostName, std::string_view dosName);

// The book of a host directory; null when it has none and `make` is false.
AliasBook* BookOf(const std::string& hostDir, bool make);
void ForgetAliasBooks();

}  // namespace dos
