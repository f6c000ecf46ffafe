// Saving a drive's tree to its cache file. The records go to a file beside it that takes the
// cache file's place only when complete, so a crash or a full disk never leaves a cut tree
// behind that the next start would show as the whole drive.
#include "platform/dos/Dos.h"
#include "platform/win/shell/Module.h"
#include "tree/CachePath.h"
#include "tree/DriveTree.h"
#include "tree/TreeCache.h"

namespace {

// Everything but the end marker into `path`, flushed; false when any of it failed (the file is
// removed then).
bool WriteRecords(const std::string& path, const TreeEntry* records, int count) {
  int handle = -1;
  // Another copy writing the same drive's cache at this moment keeps its file to itself.
  if (dos::_dos_createshared(path.c_str(), dos::A_ARCH, dos::OPEN_READWRITE | dos::SH_DENYRW,
                             &handle) != 0)
    return false;
  unsigned bytes = static_cast<unsigned>(count - 1) * sizeof(TreeEntry);
  unsigned written = 0;
  bool ok = dos::_dos_write(handle, records, bytes, &written) == 0 && written == bytes;
  ok = ok && dos::_dos_commit(handle) == 0;
  ok = dos::_dos_close(handle) == 0 && ok;
  if (!ok) dos::_dos_delete(path.c_str());
  return ok;
}

}  // namespace

void WriteCache(DriveTree& tree, TreeEntry* records) {
  CacheState& cache = Cache();
  cache.valid = false;
  int drive = tree.Drive();
  int count = tree.Count();
  std::string path = CachePath(drive);
  std::string fresh = CacheWritePath(drive);
  if (!records || count < 2 || path.empty() || fresh.empty()) return;
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
  std::string dir = CacheDirectory();
  if (!dir.empty()) {
    if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
    dos::_dos_mkdir(dir.c_str());  // it may exist already
  }
  if (WriteRecords(fresh, records, count)) {
    // The old file loses its read-only attribute only now, so a failed write leaves it whole.
    dos::_dos_setfileattr(path.c_str(), dos::A_ARCH);
    if (dos::_dos_replace(fresh.c_str(), path.c_str()) == 0) {
      dos::_dos_setfileattr(path.c_str(), dos::A_RDONLY);
      dos::find_t found;
      if (drive == cache.watchedDrive && dos::_dos_findfirst(path.c_str(), 0x07, &found) == 0) {
        cache.time = found.wr_time;
        cache.date = found.wr_date;
      }
      cache.valid = true;
    } else {
      dos::_dos_delete(fresh.c_str());
    }
  }
  SetErrorMode(oldMode);
}
