// The DOS view of one host directory: every entry with its DOS name (itself or an alias),
// sorted as find-first returns them. Tables are cached per directory and read again when the
// directory's modification time changes, so repeated scans cost no more than the stat calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dos/Wildcard.h"

namespace dos {

// What an entry is to DOS. A symbolic link to a directory is a plain file, so that no
// recursive operation ever walks through it; a delete removes the link itself.
enum class EntryKind : uint8_t { File, Directory, LinkToDirectory, Special };

struct DirEntry {
  std::string host;  // the host name, as readdir gave it
  std::string dos;   // Shift-JIS, upper case, at most 12 bytes
  BlockName block;
  EntryKind kind = EntryKind::File;
  bool aliased = false;  // the DOS name is not the host name upper-cased
  // Attribute bits kept in the extended attribute, valid while the entry's change time is
  // `attrCtime` (see Attributes.h).
  mutable int64_t attrCtime = -1;
  mutable int attrCached = -1;
};

struct DirTable {
  std::string hostDir;
  std::vector<DirEntry> entries;  // sorted byte-wise by DOS name
  std::unordered_map<std::string, size_t> byDos;
  std::unordered_map<std::string, size_t> byHost;

  const DirEntry* FindDos(std::string_view dosName) const;
  const DirEntry* FindHost(std::string_view hostName) const;
};

// The current table of a host directory, or nothing when it cannot be read.
std::shared_ptr<const DirTable> GetDirTable(const std::string& hostDir);

// Forget the cached table of one directory, or of all (after a disk reset).
void InvalidateDirTable(const std::string& hostDir);
void InvalidateAllDirTables();

// Builds a table from a list of host names (used by the reader and by tests).
std::shared_ptr<DirTable> BuildDirTable(std::string hostDir, std::vector<DirEntry> entries);

}  // namespace dos
