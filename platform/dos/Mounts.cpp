/*
 * Tells a recursive walk whether a directory lies on the same device and mount as the one where it
 * began. A DOS path is resolved to a host path first, while a found directory already carries one;
 * both then end in a single statx call that fills a DirMount, and SameMount compares two of those.
 * The two lookup helpers return bare error codes, and the functions callers use pass them through
 * Fail.
 */
#include "platform/dos/Mounts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/Find.h"
#include "platform/dos/PathResolve.h"

namespace dos {
namespace {

// The device and mount of a host directory, not following a last symbolic link; with
// `status`, what a directory table is checked by too, from the same call.
unsigned HostDirectoryMount(const std::string& hostPath, DirMount* out,
                            struct stat* status = nullptr) {
  struct statx stx {};
  unsigned mask = STATX_TYPE | STATX_MNT_ID;
  if (status) mask |= STATX_INO | STATX_MTIME;
  // A symbolic link in last place is reported as the link itself, so it fails the directory test
  // below and gives access denied.
  if (statx(AT_FDCWD, hostPath.c_str(), AT_SYMLINK_NOFOLLOW, mask, &stx) != 0)
    return DOSERR_PATH_NOT_FOUND;
  if (!S_ISDIR(stx.stx_mode)) return DOSERR_ACCESS_DENIED;
  out->devMajor = stx.stx_dev_major;
  out->devMinor = stx.stx_dev_minor;
  // The kernel sets this bit only when it filled the field, so mountId means nothing while
  // hasMountId is false.
  out->hasMountId = (stx.stx_mask & STATX_MNT_ID) != 0;
  out->mountId = stx.stx_mnt_id;
  // Only device, inode, type and modification time are filled; everything else stays zero and must
  // not be read by callers.
  if (status) {
    *status = {};
    status->st_dev = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    status->st_ino = stx.stx_ino;
    status->st_mode = stx.stx_mode;
    status->st_mtim.tv_sec = stx.stx_mtime.tv_sec;
    status->st_mtim.tv_nsec = stx.stx_mtime.tv_nsec;
  }
  return 0;
}

// The same for a DOS path.
unsigned DirectoryMount(const char* dosPath, DirMount* out) {
  Resolved r;
  if (unsigned err = Resolve(dosPath, &r)) return err;
  // Resolve does not treat an absent last part as an error, so it is turned into one here.
  if (!r.IsDirectoryItself() && !r.entry) return DOSERR_PATH_NOT_FOUND;
  return HostDirectoryMount(r.HostPath(), out);
}

unsigned SameMount(const DirMount& start, const DirMount& dir) {
  bool same = start.devMajor == dir.devMajor && start.devMinor == dir.devMinor;
  // Mount numbers count only when both sides have one; otherwise the device decides alone. With
  // device 8:1 on both sides but mounts 25 and 31, the result is 5.
  if (same && start.hasMountId && dir.hasMountId) same = start.mountId == dir.mountId;
  return same ? 0 : Fail(DOSERR_ACCESS_DENIED);
}

}  // namespace

unsigned CheckSameMount(const char* startPath, const char* dirPath) {
  DirMount start;
  if (unsigned err = MountOfPath(startPath, &start)) return err;
  return CheckSameMount(start, dirPath);
}

unsigned MountOfPath(const char* dosPath, DirMount* out) {
  if (unsigned err = DirectoryMount(dosPath, out)) return Fail(err);
  return 0;
}

unsigned CheckSameMount(const DirMount& start, const char* dirPath) {
  DirMount dir;
  if (unsigned err = DirectoryMount(dirPath, &dir)) return Fail(err);
  return SameMount(start, dir);
}

unsigned CheckSameMount(const FoundDirectory& startDir, const FoundDirectory& found) {
  DirMount start;
  if (unsigned err = MountOfFound(startDir, &start)) return err;
  return CheckSameMount(start, found);
}

unsigned MountOfFound(const FoundDirectory& dir, DirMount* out) {
  if (unsigned err = HostDirectoryMount(dir.hostDir, out)) return Fail(err);
  return 0;
}

unsigned CheckSameMount(const DirMount& start, const FoundDirectory& found) {
  DirMount dir;
  if (unsigned err = HostDirectoryMount(found.hostDir, &dir)) return Fail(err);
  return SameMount(start, dir);
}

// The status is filled before the mounts are compared, so it is also set when the directory is
// refused. Check the result before using it.
unsigned StatusOnMount(const DirMount& start, const std::string& hostDir, struct stat* status) {
  DirMount dir;
  if (unsigned err = HostDirectoryMount(hostDir, &dir, status)) return Fail(err);
  return SameMount(start, dir);
}

bool RootFound(int drive, FoundDirectory* out) {
  // Drive 2 gives "C:\" with its closing zero, four bytes in all, which is what the copy into
  // `name` takes.
  const char root[4] = {static_cast<char>('A' + drive), ':', '\\', 0};
  std::optional<std::string> host = HostPathOf(root);
  if (!host) return false;
  *out = FoundDirectory{};
  std::copy(root, root + sizeof root, out->name);
  out->hostDir = *host;
  return true;
}

}  // namespace dos
