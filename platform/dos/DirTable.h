// The DOS view of one host directory: every entry with its DOS name (itself or an alias),
// sorted as find-first returns them. Tables are cached per directory and read again when the
// directory's modification time changes, so repeated scans cost no more than the stat calls.
// The cache is bounded by the memory its tables take.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dos/Wildcard.h"

namespace dos {

struct AliasBook;

// What an entry is to DOS. A symbolic link to a directory is a plain file, so that no
// recursive operation ever walks through it; a delete removes the link itself.
enum class EntryKind : uint8_t { File, Directory, LinkToDirectory, Special };

// A host entry as the directory read gave it, before it has a DOS name.
struct HostEntry {
  std::string host;
  EntryKind kind = EntryKind::File;
};

// One entry of a table, kept small: a whole drive's tables stay in memory. Its names lie in
// the table's name store: the host name, a zero, the DOS name (Shift-JIS, upper case, at most
// 12 bytes), a zero.
struct DirEntry {
  const char* names = nullptr;
  uint16_t hostLength = 0;
  uint8_t dosLength = 0;
  EntryKind kind = EntryKind::File;
  bool aliased = false;  // the DOS name is not the host name upper-cased
  BlockName block{};

  std::string_view host() const { return {names, hostLength}; }
  std::string_view dos() const { return {names + hostLength + 1, dosLength}; }
  const char* dosText() const { return names + hostLength + 1; }  // zero-terminated
};

// Attribute bits kept in the extended attribute, valid while the entry is still inode `ino`
// with change time `ctime` (see Attributes.h); carried into a new table.
struct AttrSlot {
  int64_t ctime = -1;
  uint64_t ino = 0;
  int bits = -1;
};

struct DirTable {
  std::string hostDir;
  std::vector<DirEntry> entries;  // sorted byte-wise by DOS name
  std::unique_ptr<char[]> names;  // the entries' names
  size_t namesSize = 0;
  std::vector<uint32_t> byHost;  // entry indices in the byte order of the host names
  // Names of entries patched in after the table was read, each in a store of its own.
  std::vector<std::unique_ptr<char[]>> addedNames;
  // Entries that show an alias rather than their own name.
  size_t aliasCount = 0;

  // Some DOS names of this directory named other host entries when the system last saw
  // or made them (an alias moved on as long names came or went); see EntryMeant.
  mutable bool hasMovedNames = false;
  // Its file system `xattrsUnsupportedDev` answered that it keeps no user extended
  // attributes (known since the directory was last read).
  mutable bool xattrsUnsupported = false;
  mutable dev_t xattrsUnsupportedDev = 0;
  // One slot per entry, made when the first entry's attributes are read: a scan that reads
  // only names pays nothing for them.
  mutable std::vector<AttrSlot> attrs;
  // Host names by a hash of their ASCII-folded form, made at the first look-up that ignores
  // case (long-name services, copy targets) and kept up to date by our own changes.
  mutable std::unique_ptr<std::unordered_multimap<uint64_t, std::string_view>> foldedHosts;

  DirTable() = default;
  // A copy has its own name store.
  DirTable(const DirTable& other);
  DirTable& operator=(const DirTable&) = delete;

  const DirEntry* FindDos(std::string_view dosName) const;
  const DirEntry* FindHost(std::string_view hostName) const;
  // The first entry (in the table's order) whose host name is `hostName` but for ASCII case,
  // passing over the entry `except` names exactly.
  const DirEntry* FindHostIgnoringCase(std::string_view hostName,
                                       std::string_view except = {}) const;
  AttrSlot& AttrSlotOf(const DirEntry& entry) const;
  const AttrSlot* KnownAttrSlotOf(const DirEntry& entry) const;
  // What the table holds in memory, about.
  size_t Bytes() const;
};

// The entry the system means by `dosName`: while the name stood for another host entry when
// the system last saw or made it, that entry (or nothing once it is gone), so a shifted alias
// never reaches the wrong file; otherwise the entry the name stands for now.
const DirEntry* EntryMeant(const DirTable& table, std::string_view dosName);
// The system was shown `dosName` of `table` (by a find or a path): it knows the binding now.
void NoteShown(const DirTable& table, std::string_view dosName);
// The system made host entry `hostName` under `dosName` in `hostDir`.
void NoteMade(const std::string& hostDir, std::string_view dosName, std::string_view hostName);

// The current table of a host directory, or nothing when it cannot be read; `status`, when
// given, receives the directory's own status as checked for it.
std::shared_ptr<const DirTable> GetDirTable(const std::string& hostDir,
                                            struct stat* status = nullptr);
// The same with the directory's status just taken by the caller.
std::shared_ptr<const DirTable> GetCheckedDirTable(const std::string& hostDir,
                                                   const struct stat& st);

// Read the directory again at the next use (after a change of ours, or of all directories
// after a disk reset); the old table stays to tell which names moved on.
void InvalidateDirTable(const std::string& hostDir);
void InvalidateAllDirTables();
// A change of ours to one entry of `hostDir`, made just now. The table is patched instead
// of read again (a new name that shows as itself, or a long name that takes a fresh alias, as
// a read would give it): a copy run into a large directory must not read it once per file. Such a
// table is read once more 50 ms after our last change, for what others changed within the same time
// stamp. Otherwise the same as InvalidateDirTable. Callers drop their own references to
// the table first, so that it is patched in place.
// `dirStatus`, when given, is the directory's status just taken after the change.
void NoteEntryAdded(const std::string& hostDir, const std::string& hostName, EntryKind kind,
                    const struct stat* dirStatus = nullptr);
void NoteEntryRemoved(const std::string& hostDir, const std::string& hostName,
                      const struct stat* dirStatus = nullptr);
// Forget everything, names seen included (a new drive map).
void ForgetDirTables();

// Builds a table from a list of host names (used by the reader and by tests). With a book,
// the names it holds keep the aliases they were given and every new alias is written to
// it; of case twins, the one `previous` showed under that name keeps it.
std::shared_ptr<DirTable> BuildDirTable(std::string hostDir, std::vector<HostEntry> entries);
std::shared_ptr<DirTable> BuildDirTable(std::string hostDir, std::vector<HostEntry> entries,
                                        AliasBook* book, const DirTable* previous);

}  // namespace dos
