// Reading a drive's tree from its cache file instead of scanning.
#include <vector>

#include "platform/dos/Dos.h"
#include "tree/CachePath.h"
#include "tree/DriveTree.h"
#include "tree/TreeCache.h"

CacheState& Cache() {
  static CacheState state;
  return state;
}

int ReadCache(DriveTree& tree, TreeEntry* records) {
  int drive = tree.Drive();
  tree.m_count[drive] = 0;
  std::string path = CachePath(drive);
  if (path.empty()) return -1;
  int handle = -1;
  if (dos::_dos_open(path.c_str(), dos::OPEN_READ | dos::SH_DENYWR, &handle) != 0) return -1;
  // One byte more than the store holds tells a file that is too large from one that fits.
  int capacity = tree.Capacity();
  if (capacity <= 0) {
    dos::_dos_close(handle);
    return -1;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(capacity) * sizeof(TreeEntry) + 1);
  unsigned got = 0;
  unsigned readErr =
      dos::_dos_read(handle, bytes.data(), static_cast<unsigned>(bytes.size()), &got);
  unsigned date = 0, time = 0;
  unsigned timeErr = dos::_dos_getftime(handle, &date, &time);
  dos::_dos_close(handle);
  if (readErr != 0) return -1;
  int count =
      LoadCacheRecords(bytes.data(), got, capacity, static_cast<char>('A' + drive), records);
  if (count < 0) return -1;
  tree.m_count[drive] = count;
  CacheState& cache = Cache();
  if (drive == cache.watchedDrive && timeErr == 0) {
    cache.time = static_cast<int>(time);
    cache.date = static_cast<int>(date);
  }
  return 0;
}
