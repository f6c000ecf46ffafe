#include "platform/dos/Find.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <deque>
#include <unordered_map>

#include "platform/dos/Attributes.h"
#include "platform/dos/DirHandles.h"
#include "platform/dos/DosError.h"
#include "platform/dos/LongNameMatch.h"
#include "platform/dos/Mounts.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/ShortName.h"
#include "platform/dos/Tunnel.h"
#include "platform/dos/Wildcard.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"

namespace dos {
namespace {

// DOS never closes a search. One that has run out is forgotten at once; the others live until
// kMaxOpen newer ones are open, so an abandoned search costs little while one a long walk left
// waiting (a parent directory's, under a depth-first scan) is never lost. A search forgotten
// that way ends with "no more files".
constexpr size_t kMaxOpen = 4096;
constexpr uint32_t kMagic = 0x4E555646;
// From this many entries on, opening the directory costs less than walking its path for each.
constexpr size_t kEntriesWorthAHandle = 16;

struct Search {
  uint32_t serial = 0;
  std::shared_ptr<const DirTable> table;  // the directory as it was when the search began
  BlockName pattern{};
  unsigned attrib = 0;
  bool subdirectory = false;     // "." and ".." come first
  bool directoriesOnly = false;  // other entries are passed over unread
  bool wholeLongName = false;    // the pattern is a long host name given whole
  // The long-name find: an entry matches by its DOS name (when the pattern is one DOS can
  // hold) or by its host name.
  bool longFind = false;
  bool blockUsable = false;
  std::string longPattern;
  size_t next = 0;  // 0 ".", 1 "..", then table entries from 2
  size_t end = 0;
  // "." as it was checked when the search began; ".." when the search first gives it.
  struct stat dotStatus {};
  struct stat dotDotStatus {};
  bool dotDotTaken = false;
  std::string parentDir;
  // Not held: an abandoned search must not keep a descriptor open.
  std::weak_ptr<const DirHandle> dir;
};

std::unordered_map<uint32_t, Search> g_searches;
std::deque<uint32_t> g_age;  // serials, oldest first; some may be gone already
uint32_t g_serial = 0;

struct Handle {
  uint32_t magic;
  uint32_t serial;
};

void StoreHandle(find_t* f, uint32_t serial) {
  Handle h{kMagic, serial};
  std::memset(f->reserved, 0, sizeof f->reserved);
  std::memcpy(f->reserved, &h, sizeof h);
}

uint32_t SerialOf(const find_t* f) {
  Handle h{};
  std::memcpy(&h, f->reserved, sizeof h);
  return h.magic == kMagic ? h.serial : 0;
}

Search& OpenSearch(uint32_t serial) {
  g_age.push_back(serial);
  while (g_searches.size() >= kMaxOpen && !g_age.empty()) {
    g_searches.erase(g_age.front());
    g_age.pop_front();
  }
  if (g_age.size() > 4 * kMaxOpen) {
    std::deque<uint32_t> live;
    for (uint32_t id : g_age)
      if (g_searches.count(id) || id == serial) live.push_back(id);
    g_age.swap(live);
  }
  Search& s = g_searches[serial];
  s.serial = serial;
  return s;
}

// DOS's rule: an entry is found unless it has hidden, system or directory bits the mask
// lacks.
bool MaskAdmits(unsigned mask, unsigned attrib) {
  return (attrib & (A_HIDDEN | A_SYSTEM | A_SUBDIR) & ~mask) == 0;
}

void FillRecord(find_t* f, const char* name, unsigned attrib, const struct stat& st) {
  f->attrib = static_cast<uint8_t>(attrib);
  DosDateTime(st.st_mtime, &f->wr_date, &f->wr_time);
  bool dir = attrib & A_SUBDIR;
  f->fullSize = dir || st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  f->size = f->fullSize > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(f->fullSize);
  std::memset(f->name, 0, sizeof f->name);
  std::strncpy(f->name, name, sizeof f->name - 1);
}

// The status DOS reports: a link to a file shows the file; any other link shows itself.
// Taken relative to the directory's handle when there is one.
// `name` is zero-terminated.
bool StatusOf(const DirHandle* dir, const std::string& hostDir, std::string_view name,
              EntryKind kind, struct stat* st) {
  int at = dir ? dir->fd : AT_FDCWD;
  std::string path;
  if (!dir) path = JoinHost(hostDir, name);
  const char* rel = dir ? name.data() : path.c_str();
  if (fstatat(at, rel, st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(st->st_mode) && kind == EntryKind::File) {
    struct stat target {};
    if (fstatat(at, rel, &target, 0) == 0) *st = target;
  }
  return true;
}

bool FindDotEntry(Search& s, find_t* f, size_t which) {
  static const BlockName kDot = ToBlockForm(".");
  static const BlockName kDotDot = ToBlockForm("..");
  if (!MaskAdmits(s.attrib, A_SUBDIR)) return false;
  const char* name = which == 0 ? "." : "..";
  const bool byBlock =
      (!s.longFind || s.blockUsable) && MatchBlock(s.pattern, which == 0 ? kDot : kDotDot);
  if (!byBlock && !(s.longFind && MatchLongName(s.longPattern, name))) return false;
  if (which == 1 && !s.dotDotTaken) {
    stat(s.parentDir.c_str(), &s.dotDotStatus);
    s.dotDotTaken = true;
  }
  FillRecord(f, name, A_SUBDIR, which == 0 ? s.dotStatus : s.dotDotStatus);
  return true;
}

// A pattern without '?' names at most one entry: go straight to it.
void SkipToExactName(Search& s) {
  for (char c : s.pattern)
    if (c == '?') return;
  char name[13];
  BlockToName(s.pattern, name);
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    s.end = 2;
    return;
  }
  const DirEntry* e = s.table->FindDos(name);
  if (!e) {
    s.next = s.end;
    return;
  }
  s.next = static_cast<size_t>(e - s.table->entries.data()) + 2;
  s.end = s.next + 1;
}

// A long host name given whole, as paths take it, finds that entry alone: cut to the 8.3
// form it could find another file.
void SkipToWholeLongName(Search& s, std::string_view pattern) {
  if (pattern.find_first_of("*?") != std::string_view::npos || pattern == "." || pattern == "..")
    return;
  if (IsDosShortName(CanonicalPart(std::string(pattern)))) return;
  s.wholeLongName = true;
  auto host = win::Cp932ToUtf8(pattern, true);
  const DirEntry* e = host ? s.table->FindHost(*host) : nullptr;
  if (!e) {
    s.next = s.end;
    return;
  }
  s.next = static_cast<size_t>(e - s.table->entries.data()) + 2;
  s.end = s.next + 1;
}

bool EntryMatches(const Search& s, const DirEntry& e) {
  if (s.longFind)
    return (s.blockUsable && MatchBlock(s.pattern, e.block)) ||
           MatchLongName(s.longPattern, e.host());
  return s.wholeLongName || MatchBlock(s.pattern, e.block);
}

// `host`, when given, receives the host name of the entry found.
unsigned Advance(Search& s, find_t* f, std::string* host) {
  while (true) {
    size_t i = s.next++;
    if (i < 2) {
      if (s.subdirectory && FindDotEntry(s, f, i)) {
        if (host) host->assign(i == 0 ? "." : "..");
        return 0;
      }
      continue;
    }
    if (i >= s.end) break;
    const DirEntry& e = s.table->entries[i - 2];
    if (!EntryMatches(s, e)) continue;
    if (e.kind == EntryKind::Directory && !(s.attrib & A_SUBDIR)) continue;
    if (s.directoriesOnly && e.kind != EntryKind::Directory) continue;
    struct stat st {};
    auto dir = s.dir.lock();
    if (!StatusOf(dir.get(), s.table->hostDir, e.host(), e.kind, &st)) continue;  // gone since
    unsigned attrib = AttributesOfEntry(*s.table, e, st);
    if (!MaskAdmits(s.attrib, attrib)) continue;
    if (e.aliased) NoteLongName(e.dos(), e.host());
    NoteShown(*s.table, e.dos());
    FillRecord(f, e.dosText(), attrib, st);
    if (host) host->assign(e.host());
    return 0;
  }
  return Fail(DOSERR_NO_MORE_FILES);
}

// Runs the search one step; a search that has run out is forgotten.
unsigned Step(uint32_t serial, find_t* f, std::string* host = nullptr) {
  auto it = g_searches.find(serial);
  if (it == g_searches.end()) return Fail(DOSERR_NO_MORE_FILES);
  unsigned result = Advance(it->second, f, host);
  // Nothing can follow (an exact name's only entry): the next call says so without it.
  if (result != 0 || it->second.next >= it->second.end) {
    if (auto dir = it->second.dir.lock()) LetGoOfHandle(dir.get());
    g_searches.erase(it);
  }
  return result;
}

// Opens a search over `dir`, its handle stored in `found`.
Search& BeginSearch(const ResolvedDir& dir, std::shared_ptr<const DirTable> table,
                    const struct stat& status, const BlockName& block, unsigned attrib,
                    bool directoriesOnly, find_t* found) {
  if (++g_serial == 0) ++g_serial;
  Search& s = OpenSearch(g_serial);
  s.table = std::move(table);
  s.pattern = block;
  s.attrib = attrib;
  s.subdirectory = !dir.parts.empty();
  s.directoriesOnly = directoriesOnly;
  s.wholeLongName = false;
  s.longFind = false;
  s.blockUsable = false;
  s.longPattern.clear();
  s.dotStatus = status;
  s.dotDotStatus = dir.parentStatus;
  s.dotDotTaken = dir.parentStatusTaken || !s.subdirectory;
  s.parentDir = s.dotDotTaken ? std::string() : ParentHostDir(dir.hostDir);
  s.dir.reset();
  s.next = 0;
  s.end = s.table->entries.size() + 2;
  StoreHandle(found, s.serial);
  return s;
}

void TakeHandleIfWorthIt(Search& s) {
  if (s.end - s.next >= kEntriesWorthAHandle)
    s.dir = HandleOfDirectory(s.table->hostDir, s.dotStatus.st_dev, s.dotStatus.st_ino);
}

unsigned StartSearch(const char* path, unsigned attrib, find_t* found, bool directoriesOnly) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  std::memset(found->reserved, 0, sizeof found->reserved);
  ResolvedDir dir;
  std::string pattern;
  if (unsigned err = ResolveParent(path, &dir, &pattern)) return Fail(err);
  struct stat status {};
  auto table = TableOf(dir, &status);
  if (!table) return Fail(DOSERR_PATH_NOT_FOUND);
  auto block = PatternToBlockForm(pattern);
  if (!block || attrib == A_VOLID) return Fail(DOSERR_NO_MORE_FILES);

  Search& s = BeginSearch(dir, std::move(table), status, *block, attrib, directoriesOnly, found);
  SkipToExactName(s);
  SkipToWholeLongName(s, pattern);
  TakeHandleIfWorthIt(s);
  return Step(s.serial, found);
}

// The table of a directory a walk may enter: on the walk's mount, when it has one, checked
// by the same status call the table is checked by.
std::shared_ptr<const DirTable> TableWithin(const std::string& hostDir, const DirMount* within,
                                            unsigned* err) {
  *err = DOSERR_PATH_NOT_FOUND;
  if (!within) return GetDirTable(hostDir);
  struct stat st {};
  if (unsigned e = StatusOnMount(*within, hostDir, &st)) {
    *err = e;
    return nullptr;
  }
  return GetCheckedDirTable(hostDir, st);
}

unsigned ListSubdirectories(const std::string& hostDir, std::string_view pattern, unsigned attrib,
                            std::vector<FoundDirectory>* out, const DirMount* within = nullptr) {
  out->clear();
  unsigned err = 0;
  auto table = TableWithin(hostDir, within, &err);
  if (!table) return Fail(err);
  auto block = PatternToBlockForm(pattern);
  if (!block || !(attrib & A_SUBDIR)) return Fail(DOSERR_NO_MORE_FILES);
  const bool needBits = (attrib & (A_HIDDEN | A_SYSTEM)) != (A_HIDDEN | A_SYSTEM);
  for (const DirEntry& e : table->entries) {
    if (e.kind != EntryKind::Directory || !MatchBlock(*block, e.block)) continue;
    if (needBits) {
      struct stat st {};
      if (!StatusOf(nullptr, hostDir, e.host(), e.kind, &st)) continue;  // gone since
      if (!MaskAdmits(attrib, AttributesOfEntry(*table, e, st))) continue;
    }
    if (e.aliased) NoteLongName(e.dos(), e.host());
    NoteShown(*table, e.dos());
    FoundDirectory& d = out->emplace_back();
    std::memset(d.name, 0, sizeof d.name);
    std::strncpy(d.name, e.dosText(), sizeof d.name - 1);
    d.hostDir = JoinHost(hostDir, e.host());
  }
  return out->empty() ? Fail(DOSERR_NO_MORE_FILES) : 0;
}

}  // namespace

unsigned _dos_findfirst(const char* path, unsigned attrib, find_t* found) {
  return StartSearch(path, attrib, found, false);
}

unsigned FindFirstDirectory(const char* path, unsigned attrib, find_t* found) {
  return StartSearch(path, attrib, found, true);
}

unsigned FindSubdirectories(const char* path, unsigned attrib, std::vector<FoundDirectory>* out) {
  ResolvedDir dir;
  std::string pattern;
  if (unsigned err = ResolveParent(path, &dir, &pattern)) {
    out->clear();
    return Fail(err);
  }
  if (attrib == A_VOLID) {
    out->clear();
    return Fail(DOSERR_NO_MORE_FILES);
  }
  return ListSubdirectories(dir.hostDir, pattern, attrib, out);
}

unsigned FindSubdirectories(const FoundDirectory& dir, const char* pattern, unsigned attrib,
                            std::vector<FoundDirectory>* out, const DirMount* within) {
  return ListSubdirectories(dir.hostDir, pattern ? pattern : "", attrib, out, within);
}

unsigned FindFirstLong(const ResolvedDir& dir, std::string_view pattern, unsigned attrib,
                       find_t* found, std::string* host) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  std::memset(found->reserved, 0, sizeof found->reserved);
  struct stat status {};
  auto table = TableOf(dir, &status);
  if (!table) return Fail(DOSERR_PATH_NOT_FOUND);
  if (pattern.empty() || attrib == A_VOLID) return Fail(DOSERR_NO_MORE_FILES);
  auto sjis = win::Utf8ToCp932(pattern, true);
  auto block = sjis ? PatternToBlockForm(*sjis) : std::nullopt;
  Search& s = BeginSearch(dir, std::move(table), status, block ? *block : BlockName{}, attrib,
                          false, found);
  s.longFind = true;
  s.blockUsable = block && IsDosPattern(*sjis);
  s.longPattern = std::string(pattern);
  TakeHandleIfWorthIt(s);
  return Step(s.serial, found, host);
}

unsigned FindNextLong(find_t* found, std::string* host) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  uint32_t serial = SerialOf(found);
  if (serial == 0) return Fail(DOSERR_NO_MORE_FILES);
  return Step(serial, found, host);
}

unsigned _dos_findnext(find_t* found) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  uint32_t serial = SerialOf(found);
  if (serial == 0) return Fail(DOSERR_NO_MORE_FILES);
  return Step(serial, found);
}

}  // namespace dos
