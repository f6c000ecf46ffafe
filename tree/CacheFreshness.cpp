#include "tree/CacheFreshness.h"

#include <string>

#include "common/Settings.h"
#include "platform/dos/Dos.h"
#include "platform/win/profile/WindowsDirectory.h"
#include "platform/win/shell/Module.h"
#include "tree/CachePath.h"
#include "tree/CheckDrive.h"
#include "tree/TreeCache.h"

CacheChange CheckCacheFreshness(int frameDrive, int treeDrive) {
  // 2. Only a kept cache of the frame's own drive is watched.
  CacheState& cache = Cache();
  if (settings::Int("FileGetInfo", 0) != 1 || !cache.valid || frameDrive != treeDrive)
    return CacheChange::kNone;
  cache.watchedDrive = treeDrive;
  if (cache.time == -1) return CacheChange::kNone;
  // 3. The cache file's time against the one read.
  std::string path = CachePath(treeDrive);
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
  dos::find_t found;
  bool exists = !path.empty() && dos::_dos_findfirst(path.c_str(), 0x07, &found) == 0;
  SetErrorMode(oldMode);
  if (!exists) return CacheChange::kVanished;
  if (found.wr_time == cache.time && found.wr_date == cache.date) return CacheChange::kNone;
  return CacheChange::kChanged;
}

int WindowsDirectoryDrive() {
  std::optional<std::string> dos = dos::DosPathOf(win::WindowsDirectoryHostPath());
  if (!dos || dos->empty()) return -1;
  return DriveFromLetter((*dos)[0]);
}
