#include "files/ReadEntries.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/Paths.h"
#include "files/HostNameList.h"

#include "platform/dos/Dos.h"
#include "platform/win/base/Sjis.h"

namespace {

constexpr unsigned kDirectoryMask = 0x37;
constexpr unsigned kFileMask = 0x27;

bool IsDotEntry(const char* name) {
  return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

void AddParentEntry(FileEntry* records, ListingResult& r) {
  FileEntry& e = records[r.count++];
  std::memset(&e, 0, sizeof e);
  std::strcpy(e.Name, "..");
  e.Attrib = FA_DIRECTORY;
  ++r.dirCount;
}

// A full listing stops at the first entry it has no room for: that one tells that the
// listing was cut.
bool Full(const ListingRequest& q, ListingResult& r) {
  if (r.count < q.capacity) return false;
  r.cut = true;
  return true;
}

// Only the directories are read here: the files' status is taken once, by the next pass.
void AddDirectories(const ListingRequest& q, FileEntry* records, ListingResult& r) {
  dos::find_t f;
  const std::optional<std::string> pattern = JoinPath(q.path, "*.*");
  if (!pattern) {
    r.cut = true;
    return;
  }
  for (unsigned rc = dos::FindFirstDirectory(pattern->c_str(), kDirectoryMask, &f); rc == 0;
       rc = dos::_dos_findnext(&f)) {
    if (!(f.attrib & FA_DIRECTORY) || IsDotEntry(f.name)) continue;
    if (Full(q, r)) return;
    FillEntry(records[r.count++], f.name, f.attrib, f.wr_date, f.wr_time, 0);
    ++r.dirCount;
  }
}

// The long-name view's passes: the same entries by the long-name find, each with its host name.
bool AddLongEntries(const ListingRequest& q, const std::string& pattern, unsigned attrib,
                    bool directories, FileEntry* records, ListingResult& r) {
  dos::long_find_t f;
  for (unsigned rc = dos::LongFindFirst(pattern.c_str(), attrib, &f); rc == 0;
       rc = dos::LongFindNext(&f)) {
    if (directories) {
      if (!(f.attrib & FA_DIRECTORY) || IsDotEntry(f.name)) continue;
    } else if (!(f.attrib & q.filter) && f.attrib != 0) {
      continue;
    }
    if (Full(q, r)) return false;
    FileEntry& e = records[r.count++];
    FillEntry(e, f.name, f.attrib, f.wr_date, f.wr_time, directories ? 0 : f.fullSize);
    e.HostName = q.hostNames->Add(f.hostName);
    if (directories)
      ++r.dirCount;
    else
      r.totalBytes += f.fullSize;
  }
  return true;
}

// Every entry at once, for the mask that lists every file: a second pass would take every
// file's status again. The files wait for the directories to be listed first.
void AddLongEntriesInOnePass(const ListingRequest& q, const std::string& pattern,
                             FileEntry* records, ListingResult& r) {
  std::vector<FileEntry> files;
  dos::long_find_t f;
  const unsigned attrib = q.subdirectories ? kDirectoryMask : kFileMask;
  for (unsigned rc = dos::LongFindFirst(pattern.c_str(), attrib, &f); rc == 0;
       rc = dos::LongFindNext(&f)) {
    const bool directory = (f.attrib & FA_DIRECTORY) != 0;
    if (directory ? IsDotEntry(f.name) : !(f.attrib & q.filter) && f.attrib != 0) continue;
    FileEntry e;
    FillEntry(e, f.name, f.attrib, f.wr_date, f.wr_time, directory ? 0 : f.fullSize);
    e.HostName = q.hostNames->Add(f.hostName);
    if (!directory) {
      files.push_back(e);
      continue;
    }
    if (Full(q, r)) return;
    records[r.count++] = e;
    ++r.dirCount;
  }
  for (const FileEntry& e : files) {
    if (Full(q, r)) return;
    records[r.count++] = e;
    r.totalBytes += e.Size;
  }
}

void AddLongDirectoriesAndFiles(const ListingRequest& q, FileEntry* records, ListingResult& r) {
  const std::optional<std::string> all = JoinPath(q.path, "*.*");
  const std::optional<std::string> masked = JoinPath(q.path, q.mask);
  if (!all || !masked) {
    r.cut = true;
    return;
  }
  if (q.mask == "*.*") return AddLongEntriesInOnePass(q, *all, records, r);
  if (q.subdirectories && !AddLongEntries(q, *all, kDirectoryMask, true, records, r)) return;
  AddLongEntries(q, *masked, kFileMask, false, records, r);
}

void AddFiles(const ListingRequest& q, FileEntry* records, ListingResult& r) {
  dos::find_t f;
  const std::optional<std::string> pattern = JoinPath(q.path, q.mask);
  if (!pattern) {
    r.cut = true;
    return;
  }
  for (unsigned rc = dos::_dos_findfirst(pattern->c_str(), kFileMask, &f); rc == 0;
       rc = dos::_dos_findnext(&f)) {
    if (!(f.attrib & q.filter) && f.attrib != 0) continue;
    if (Full(q, r)) return;
    FillEntry(records[r.count++], f.name, f.attrib, f.wr_date, f.wr_time, f.fullSize);
    r.totalBytes += f.fullSize;
  }
}

}  // namespace

void FillEntry(FileEntry& entry, const char* foundName, uint8_t attrib, uint16_t date,
               uint16_t time, uint64_t size) {
  std::memset(&entry, 0, sizeof entry);
  std::string_view name(foundName);
  size_t firstDot = win::FindByte(name, '.');
  std::string base(name.substr(0, firstDot));
  lstrcpyn(entry.Name, base.c_str(), sizeof entry.Name);
  if (firstDot != std::string_view::npos) {
    std::string ext(name.substr(win::FindLastByte(name, '.') + 1));
    lstrcpyn(entry.Ext, ext.c_str(), sizeof entry.Ext);
  }
  entry.Attrib = attrib;
  entry.Date = date;
  entry.Time = time;
  entry.Size = size;
}

std::string FileEntry::FullName() const {
  std::string name(Name);
  if (Ext[0]) name.append(".").append(Ext);
  return name;
}

ListingResult ReadEntries(const ListingRequest& q, FileEntry* records) {
  ListingResult r;
  if (q.capacity <= 0) return r;
  // Below a root ".." comes first, also without subdirectories.
  if (q.path.size() != 3) AddParentEntry(records, r);
  if (q.hostNames) {
    q.hostNames->Clear();
    AddLongDirectoriesAndFiles(q, records, r);
  } else {
    if (q.subdirectories) AddDirectories(q, records, r);
    if (!r.cut) AddFiles(q, records, r);
  }
  if (r.count > 0) records[0].State = FE_CURSOR;
  return r;
}

uint64_t DriveFreeBytes(const std::string& path) {
  unsigned drive = path.empty() ? 0 : static_cast<unsigned>((path[0] & 0xDF) - 0x40);
  uint64_t bytes = 0;
  return dos::GetDiskFreeBytes(drive, &bytes) == 0 ? bytes : 0;
}

HostNameFound FindHostName(const std::string& path, const std::string& dosName) {
  const std::optional<std::string> pattern = JoinPath(path, dosName);
  dos::long_find_t f;
  // An 8.3 name as the pattern finds its entry, and host names it stands for in another
  // case too: the entry is the one of this DOS name.
  for (unsigned rc = pattern ? dos::LongFindFirst(pattern->c_str(), 0x37, &f) : 1; rc == 0;
       rc = dos::LongFindNext(&f)) {
    if (dosName != f.name) continue;
    return {f.hostName, f.longNameExact && AnsiUpperString(f.longName) == dosName};
  }
  return {dosName, true};
}
