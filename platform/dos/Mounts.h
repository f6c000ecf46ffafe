// Where a recursive walk of the system stops: a directory on another device or mount than
// the one the walk began on. A bind mount shows the same device, so the mount itself is
// compared too; a delete that went on through one would remove files outside the tree the
// user chose.
#pragma once

#include <string>

struct stat;

namespace dos {

struct FoundDirectory;

// The device and mount of a directory, taken once where a walk compares many against it.
struct DirMount {
  unsigned devMajor = 0;
  unsigned devMinor = 0;
  bool hasMountId = false;  // kernels before 5.8 do not tell the mount
  unsigned long long mountId = 0;
};

// 0 when the DOS path `dirPath` names a real directory (never a symbolic link) on the same
// device and mount as the directory `startPath`. 5 (access denied) when it lies on another
// or is no directory; the DOS error of either path that cannot be resolved. Kept as the
// last error.
unsigned CheckSameMount(const char* startPath, const char* dirPath);
// The mount of the directory `dosPath`: 0, or the DOS error (kept as the last error).
unsigned MountOfPath(const char* dosPath, DirMount* out);
// CheckSameMount of a DOS path against a start whose mount was taken once.
unsigned CheckSameMount(const DirMount& start, const char* dirPath);
// The same for directories a subdirectory search found (`start` perhaps from RootFound),
// whose host paths they already hold: nothing is resolved again.
unsigned CheckSameMount(const FoundDirectory& start, const FoundDirectory& dir);
// The mount of a found directory: 0, or the DOS error (kept as the last error).
unsigned MountOfFound(const FoundDirectory& dir, DirMount* out);
// CheckSameMount against a start whose mount was taken once.
unsigned CheckSameMount(const DirMount& start, const FoundDirectory& dir);
// CheckSameMount for a host directory, its status (device, inode, type and modification
// time) given in the same call, so that a walk reads the directory it checked with no
// second status call.
unsigned StatusOnMount(const DirMount& start, const std::string& hostDir, struct stat* status);
// The root of `drive` (0 is A:) as a found directory; false when it cannot be resolved.
bool RootFound(int drive, FoundDirectory* out);

}  // namespace dos
