// Deleting a drive's cache file, so that its next build scans.
#include "platform/dos/Dos.h"
#include "platform/win/shell/Module.h"
#include "tree/CachePath.h"
#include "tree/TreeCache.h"

void DropCache(int drive) {
  std::string path = CachePath(drive);
  if (path.empty()) return;
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
  dos::_dos_setfileattr(path.c_str(), dos::A_ARCH);  // read and write permission first
  dos::_dos_delete(path.c_str());
  SetErrorMode(oldMode);
}
