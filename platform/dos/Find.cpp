#include "platform/dos/Find.h"

#include <sys/stat.h>

#include <array>
#include <cstring>

#include "platform/dos/Attributes.h"
#include "platform/dos/DosError.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/Tunnel.h"
#include "platform/dos/Wildcard.h"

namespace dos {
namespace {

// DOS never closes a search, so searches live in a ring of slots; a search abandoned long
// ago finds its slot taken and ends with "no more files".
constexpr size_t kSlots = 256;
constexpr uint32_t kMagic = 0x4E555646;

struct Search {
  uint32_t serial = 0;
  std::shared_ptr<const DirTable> table;  // the directory as it was when the search began
  BlockName pattern{};
  unsigned attrib = 0;
  bool subdirectory = false;  // "." and ".." come first
  size_t next = 0;            // 0 ".", 1 "..", then table entries from 2
  size_t end = 0;
};

std::array<Search, kSlots> g_slots;
uint32_t g_serial = 0;
size_t g_nextSlot = 0;

struct Handle {
  uint32_t magic;
  uint32_t slot;
  uint32_t serial;
};

void StoreHandle(find_t* f, uint32_t slot, uint32_t serial) {
  Handle h{kMagic, slot, serial};
  std::memset(f->reserved, 0, sizeof f->reserved);
  std::memcpy(f->reserved, &h, sizeof h);
}

Search* LoadHandle(const find_t* f) {
  Handle h{};
  std::memcpy(&h, f->reserved, sizeof h);
  if (h.magic != kMagic || h.slot >= kSlots) return nullptr;
  Search& s = g_slots[h.slot];
  return s.serial == h.serial && s.table ? &s : nullptr;
}

// DOS's rule: an entry is found unless it has hidden, system or directory bits the mask
// lacks.
bool MaskAdmits(unsigned mask, unsigned attrib) {
  return (attrib & (A_HIDDEN | A_SYSTEM | A_SUBDIR) & ~mask) == 0;
}

void FillRecord(find_t* f, const char* name, unsigned attrib, const struct stat& st) {
  f->attrib = static_cast<uint8_t>(attrib);
  f->wr_date = DosDate(st.st_mtime);
  f->wr_time = DosTime(st.st_mtime);
  bool dir = attrib & A_SUBDIR;
  f->size = dir ? 0 : st.st_size > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<uint32_t>(st.st_size);
  std::memset(f->name, 0, sizeof f->name);
  std::strncpy(f->name, name, sizeof f->name - 1);
}

std::string HostPathIn(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// The status DOS reports: a link to a file shows the file; any other link shows itself.
bool StatusOf(const std::string& path, EntryKind kind, struct stat* st) {
  if (lstat(path.c_str(), st) != 0) return false;
  if (S_ISLNK(st->st_mode) && kind == EntryKind::File) {
    struct stat target {};
    if (stat(path.c_str(), &target) == 0) *st = target;
  }
  return true;
}

bool FindDotEntry(Search& s, find_t* f, size_t which) {
  static const BlockName kDot = ToBlockForm(".");
  static const BlockName kDotDot = ToBlockForm("..");
  if (!MaskAdmits(s.attrib, A_SUBDIR) || !MatchBlock(s.pattern, which == 0 ? kDot : kDotDot))
    return false;
  std::string path = which == 0 ? s.table->hostDir : s.table->hostDir + "/..";
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  FillRecord(f, which == 0 ? "." : "..", A_SUBDIR, st);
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
  auto it = s.table->byDos.find(name);
  if (it == s.table->byDos.end()) {
    s.next = s.end;
    return;
  }
  s.next = it->second + 2;
  s.end = s.next + 1;
}

unsigned Advance(Search& s, find_t* f) {
  while (true) {
    size_t i = s.next++;
    if (i < 2) {
      if (s.subdirectory && FindDotEntry(s, f, i)) return 0;
      continue;
    }
    if (i >= s.end) break;
    const DirEntry& e = s.table->entries[i - 2];
    if (!MatchBlock(s.pattern, e.block)) continue;
    if (e.kind == EntryKind::Directory && !(s.attrib & A_SUBDIR)) continue;
    std::string path = HostPathIn(s.table->hostDir, e.host);
    struct stat st {};
    if (!StatusOf(path, e.kind, &st)) continue;  // gone since the directory was read
    unsigned attrib = AttributesOf(path, e.host, e.kind, st, &e);
    if (!MaskAdmits(s.attrib, attrib)) continue;
    if (e.aliased) NoteLongName(e.dos, e.host);
    NoteShown(*s.table, e.dos);
    FillRecord(f, e.dos.c_str(), attrib, st);
    return 0;
  }
  s.table.reset();
  return Fail(DOSERR_NO_MORE_FILES);
}

}  // namespace

unsigned _dos_findfirst(const char* path, unsigned attrib, find_t* found) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  std::memset(found->reserved, 0, sizeof found->reserved);
  ResolvedDir dir;
  std::string pattern;
  if (unsigned err = ResolveParent(path, &dir, &pattern)) return Fail(err);
  auto table = GetDirTable(dir.hostDir);
  if (!table) return Fail(DOSERR_PATH_NOT_FOUND);
  auto block = PatternToBlockForm(pattern);
  if (!block || attrib == A_VOLID) return Fail(DOSERR_NO_MORE_FILES);

  size_t slot = g_nextSlot;
  g_nextSlot = (g_nextSlot + 1) % kSlots;
  Search& s = g_slots[slot];
  s.serial = ++g_serial;
  s.table = std::move(table);
  s.pattern = *block;
  s.attrib = attrib;
  s.subdirectory = !dir.parts.empty();
  s.next = 0;
  s.end = s.table->entries.size() + 2;
  SkipToExactName(s);
  StoreHandle(found, static_cast<uint32_t>(slot), s.serial);
  return Advance(s, found);
}

unsigned _dos_findnext(find_t* found) {
  if (!found) return Fail(DOSERR_INVALID_FUNCTION);
  Search* s = LoadHandle(found);
  if (!s) return Fail(DOSERR_NO_MORE_FILES);
  return Advance(*s, found);
}

}  // namespace dos
