/*
 * Deletes one name of a regular file that has several, leaving the file itself alone. Both entry
 * points share one resolve-and-check step, which gives 0 only for a link count above one.
 */
#include "platform/dos/HardLinks.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/DirTable.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/Files.h"
#include "platform/dos/PathResolve.h"

namespace dos {
namespace {

// The resolved file when it has other names; its DOS error otherwise.
unsigned ResolveLinkedFile(const char* path, Resolved* r) {
  if (unsigned err = Resolve(path, r)) return err;
  if (r->IsDirectoryItself()) return DOSERR_PATH_NOT_FOUND;
  if (!r->entry) return DOSERR_FILE_NOT_FOUND;
  struct stat st {};
  // lstat looks at the name itself, so a symbolic link gets access denied even when its target has
  // several names.
  if (lstat(r->HostPath().c_str(), &st) != 0) return DosErrorFromErrno(errno);
  return S_ISREG(st.st_mode) && st.st_nlink > 1 ? 0 : DOSERR_ACCESS_DENIED;
}

}  // namespace

bool HasOtherLinks(const char* path) {
  Resolved r;
  return ResolveLinkedFile(path, &r) == 0;
}

unsigned DeleteLinkName(const char* path) {
  Resolved r;
  if (unsigned err = ResolveLinkedFile(path, &r)) return Fail(err);
  if (unlink(r.HostPath().c_str()) != 0) return Fail(DosErrorFromErrno(errno));
  // The host name is copied because `entry` points into the table, which is released before the
  // removal is reported.
  std::string hostName(r.entry->host());
  std::string hostDir = r.dir.hostDir;
  r.entry = nullptr;
  r.table.reset();
  NoteEntryRemoved(hostDir, hostName);
  return 0;
}

}  // namespace dos
