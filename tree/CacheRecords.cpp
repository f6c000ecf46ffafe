// A cache file's bytes, taken as untrusted: a file cut short, written by something else or
// damaged never becomes a tree that does not hold together.
#include <cstring>

#include "platform/win/base/Sjis.h"
#include "tree/TreeCache.h"
#include "tree/TreeEntry.h"

namespace {

constexpr int kDeepestLevel = 32;

// "X:\" with any letter: the root as every copy of the program writes it.
bool IsRootName(const char* name) {
  return std::strlen(name) == 3 && name[1] == ':' && name[2] == '\\';
}

// A name a directory may have: not empty, not a dot entry, and nothing that would make a
// path of it point elsewhere (separators, a drive colon, control bytes).
bool IsDirectoryName(const char* name) {
  size_t n = std::strlen(name);
  if (n == 0 || name[0] == '.') return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char b = static_cast<unsigned char>(name[i]);
    if (IsDBCSLeadByte(b)) {
      if (i + 1 >= n) return false;  // a lead byte without its second byte
      ++i;
      continue;
    }
    if (b < 0x20 || b == '\\' || b == '/' || b == ':') return false;
  }
  return true;
}

}  // namespace

int LoadCacheRecords(const uint8_t* bytes, size_t size, int capacity, char letter,
                     TreeEntry* records) {
  constexpr size_t kRecord = sizeof(TreeEntry);
  if (size == 0 || size % kRecord != 0 || capacity <= 0) return -1;
  size_t count = size / kRecord;
  // An end marker stored as the last record is taken as the end.
  TreeEntry last;
  std::memcpy(&last, bytes + (count - 1) * kRecord, kRecord);
  if (count > 1 && last.Level == kEndLevel) --count;
  // More directories than the store holds: the scan says so, a cut tree would not.
  if (count > static_cast<size_t>(capacity)) return -1;
  int previous = -1;
  for (size_t i = 0; i < count; ++i) {
    TreeEntry e;
    std::memcpy(&e, bytes + i * kRecord, kRecord);
    if (std::memchr(e.Name, 0, sizeof e.Name) == nullptr) return -1;
    int level = e.Level;
    if (i == 0) {
      if (level != 0 || !IsRootName(e.Name)) return -1;
    } else if (level < 1 || level > kDeepestLevel || level > previous + 1 ||
               !IsDirectoryName(e.Name)) {
      return -1;
    }
    previous = level;
    e.Name[13] = 0;
    e.Current = 0;
    records[i] = e;
  }
  records[0].Name[0] = letter;
  WriteTreeEntry(records[count], kEndMarkerName, kEndLevel);
  return static_cast<int>(count) + 1;
}
