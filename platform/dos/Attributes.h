// DOS attributes and time stamps of host entries. Read-only is the owner's write permission
// of a file (directories are never read-only: on the host that would forbid creating files);
// hidden, system and archive live in the extended attribute user.DOSATTRIB as text "0x%x"
// (the convention of Samba). Where a file has none: names beginning with a dot are hidden
// and files have the archive bit.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/dos/DirTable.h"

namespace dos {

// The packed DOS date and time of a host time, in local time; clamped to 1980-2107.
uint16_t DosDate(time_t t);
uint16_t DosTime(time_t t);
// Both at once, converting the time to local time only once.
void DosDateTime(time_t t, uint16_t* date, uint16_t* time);
// The host time of packed DOS words (local time), for function 57h/01h.
time_t HostTime(uint16_t date, uint16_t time);

// The attribute byte of an entry; `st` is its (link-followed for links to files) status.
// With `table` and its `entry`, the bits read are kept with the table.
unsigned AttributesOf(const std::string& hostPath, std::string_view hostName, EntryKind kind,
                      const struct stat& st, const DirTable* table = nullptr,
                      const DirEntry* entry = nullptr);
// The same for an entry of `table`, joining the path only when it is needed.
unsigned AttributesOfEntry(const DirTable& table, const DirEntry& entry, const struct stat& st);

// Sets read-only, hidden, system and archive. Fails with a DOS error code (0 on success).
unsigned SetAttributes(const std::string& hostPath, std::string_view hostName, EntryKind kind,
                       unsigned attrib);

// After a write: the archive bit, where the entry keeps its bits in the extended attribute.
void MarkArchived(const std::string& hostPath);

// Whether the host's file system of `dir` keeps user extended attributes.
bool HasUserXattrs(const std::string& dir);

}  // namespace dos
