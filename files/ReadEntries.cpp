#include "files/ReadEntries.h"

#include <cstring>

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

void AddDirectories(const ListingRequest& q, FileEntry* records, ListingResult& r) {
  dos::find_t f;
  std::string pattern = JoinPath(q.path, "*.*");
  for (unsigned rc = dos::_dos_findfirst(pattern.c_str(), kDirectoryMask, &f);
       rc == 0 && r.count < q.capacity; rc = dos::_dos_findnext(&f)) {
    if (!(f.attrib & FA_DIRECTORY) || IsDotEntry(f.name)) continue;
    FillEntry(records[r.count++], f.name, f.attrib, f.wr_date, f.wr_time, 0);
    ++r.dirCount;
  }
}

void AddFiles(const ListingRequest& q, FileEntry* records, ListingResult& r) {
  dos::find_t f;
  std::string pattern = JoinPath(q.path, q.mask);
  for (unsigned rc = dos::_dos_findfirst(pattern.c_str(), kFileMask, &f);
       rc == 0 && r.count < q.capacity; rc = dos::_dos_findnext(&f)) {
    if (!(f.attrib & q.filter) && f.attrib != 0) continue;
    FillEntry(records[r.count++], f.name, f.attrib, f.wr_date, f.wr_time, f.size);
    r.totalBytes += f.size;
  }
}

}  // namespace

std::string JoinPath(const std::string& dir, const std::string& name) {
  return dir.size() == 3 ? dir + name : dir + "\\" + name;
}

void FillEntry(FileEntry& entry, const char* foundName, uint8_t attrib, uint16_t date,
               uint16_t time, uint32_t size) {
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
  if (q.subdirectories) AddDirectories(q, records, r);
  AddFiles(q, records, r);
  if (r.count > 0) records[0].State = FE_CURSOR;
  return r;
}

uint32_t DriveFreeBytes(const std::string& path) {
  dos::diskfree_t df{};
  unsigned drive = path.empty() ? 0 : static_cast<unsigned>((path[0] & 0xDF) - 0x40);
  if (dos::_dos_getdiskfree(drive, &df) != 0) return 0;
  double bytes =
      static_cast<double>(df.avail_clusters) * df.sectors_per_cluster * df.bytes_per_sector;
  // Converting a value beyond 32 bits would be undefined: such a disk shows the most there is.
  return bytes >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
}
