// Tree cache files of any bytes: reading one never crashes, and what is taken for a tree holds
// together (a root of this drive, levels that step down one at a time, names with their zero,
// no record current, the end marker last), so the views and PathOf can walk it.
// Input: the store's capacity less one, the drive letter's index, then the file's bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tree/TreeCache.h"
#include "tree/TreeEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  int capacity = 1 + data[0];
  char letter = static_cast<char>('A' + data[1] % 26);
  std::vector<TreeEntry> records(static_cast<size_t>(capacity) + 1);
  int count = LoadCacheRecords(data + 2, size - 2, capacity, letter, records.data());
  if (count == -1) return 0;
  if (count < 2 || count > capacity + 1) std::abort();
  const TreeEntry& root = records[0];
  if (root.Level != 0 || root.Name[0] != letter || std::strcmp(root.Name + 1, ":\\") != 0)
    std::abort();
  int previous = 0;
  for (int i = 0; i < count; ++i) {
    const TreeEntry& e = records[static_cast<size_t>(i)];
    if (e.Name[13] != 0 || e.Current != 0) std::abort();
    if (i == count - 1) {
      if (e.Level != kEndLevel || std::strcmp(e.Name, kEndMarkerName) != 0) std::abort();
      break;
    }
    if (i > 0 && (e.Level < 1 || e.Level > 32 || e.Level > previous + 1 || e.Name[0] == 0))
      std::abort();
    previous = e.Level;
  }
  return 0;
}
