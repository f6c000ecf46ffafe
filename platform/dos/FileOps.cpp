#include "platform/dos/FileOps.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos/Attributes.h"
#include "platform/dos/CurrentDir.h"
#include "platform/dos/DirHandles.h"
#include "platform/dos/DosError.h"
#include "platform/dos/Drives.h"
#include "platform/dos/Files.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/Wildcard.h"

namespace dos {
namespace {

bool IsReadOnlyRegular(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

int DriveIndex(unsigned drive) {
  return drive == 0 ? CurrentDrive() : static_cast<int>(drive) - 1;
}

bool CopyAll(int from, int to) {
  char buffer[65536];
  while (true) {
    ssize_t n = read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(to, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      done += w;
    }
  }
}

// A rename the host refuses across a mount point: copy, flush, carry the time, permissions
// and attributes over, and remove the old file only once the new one is safe.
unsigned MoveAcrossDevices(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (in < 0) return DosErrorFromErrno(errno);
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    return DOSERR_ACCESS_DENIED;
  }
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
  if (out < 0) {
    int e = errno;
    close(in);
    return DosErrorFromErrno(e);
  }
  bool ok = CopyAll(in, out) && fsync(out) == 0;
  if (ok) {
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    futimens(out, times);
    char attr[64];
    ssize_t n = fgetxattr(in, "user.DOSATTRIB", attr, sizeof attr);
    if (n > 0) fsetxattr(out, "user.DOSATTRIB", attr, static_cast<size_t>(n), 0);
  }
  close(in);
  ok = close(out) == 0 && ok;
  if (!ok) {
    unlink(to.c_str());
    return DOSERR_ACCESS_DENIED;
  }
  if (unlink(from.c_str()) != 0) {
    unlink(to.c_str());  // never two copies the user did not ask for
    return DosErrorFromErrno(errno);
  }
  return 0;
}

// Resolves `path` to an existing entry (not a bare directory path such as "C:\").
unsigned ResolveExisting(const char* path, Resolved* r) {
  if (unsigned err = Resolve(path, r)) return err;
  if (r->IsDirectoryItself()) return DOSERR_PATH_NOT_FOUND;
  if (!r->entry) return DOSERR_FILE_NOT_FOUND;
  return 0;
}

// A rename never replaces what is there, as DOS never did: an entry that appeared since the
// name was checked makes it fail (EEXIST) instead of being lost.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: the check as close to the call as it gets.
  struct stat st {};
  if (lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(from.c_str(), to.c_str());
}

}  // namespace

unsigned RenameHostEntry(const std::string& oldPath, const std::string& newPath, EntryKind kind) {
  if (RenameNoReplace(oldPath, newPath) == 0) return 0;
  if (errno == EXDEV && kind == EntryKind::File) return MoveAcrossDevices(oldPath, newPath);
  if (errno == EEXIST) return DOSERR_ACCESS_DENIED;  // what 56h says of a name taken
  return DosErrorFromErrno(errno);
}

namespace {

unsigned RenameEntry(const Resolved& from, const Resolved& to) {
  std::string name;
  if (unsigned err = NewHostName(to, &name)) return err;
  unsigned result =
      RenameHostEntry(from.HostPath(), JoinHost(to.dir.hostDir, name), from.entry->kind);
  InvalidateDirTable(from.dir.hostDir);
  InvalidateDirTable(to.dir.hostDir);
  if (result == 0) NoteMade(to.dir.hostDir, to.name, name);
  return result;
}

// The host's figures for the file system under a drive's root.
unsigned DriveSpace(unsigned drive, struct statvfs* vfs) {
  int d = DriveIndex(drive);
  const DriveInfo* info = GetDriveInfo(d);
  if (!info) return DOSERR_INVALID_DRIVE;
  if (!IsDriveReady(d)) return DOSERR_NOT_READY;
  if (statvfs(info->root.c_str(), vfs) != 0) return DOSERR_NOT_READY;
  return 0;
}

uint8_t FailFcb(unsigned code) {
  Fail(code);
  return 0xFF;  // AL of a failed FCB call
}

std::string BlockNameText(const char* block) {
  BlockName b;
  std::memcpy(b.data(), block, 11);
  char name[13];
  BlockToName(b, name);
  return name;
}

}  // namespace

unsigned _dos_delete(const char* path) {
  Resolved r;
  if (unsigned err = ResolveExisting(path, &r)) return Fail(err);
  if (r.entry->kind == EntryKind::Directory) return Fail(DOSERR_ACCESS_DENIED);
  std::string host = r.HostPath();
  if (IsReadOnlyRegular(host)) return Fail(DOSERR_ACCESS_DENIED);
  // unlink removes a link itself, never what it points to.
  if (unlink(host.c_str()) != 0) return Fail(DosErrorFromErrno(errno));
  std::string hostName(r.entry->host());
  r.entry = nullptr;
  r.table.reset();
  NoteEntryRemoved(r.dir.hostDir, hostName);
  return 0;
}

unsigned _dos_rename(const char* oldPath, const char* newPath) {
  Resolved from, to;
  if (unsigned err = ResolveExisting(oldPath, &from)) return Fail(err);
  if (unsigned err = Resolve(newPath, &to)) return Fail(err);
  if (to.dir.drive != from.dir.drive) return Fail(DOSERR_NOT_SAME_DEVICE);
  if (to.IsDirectoryItself() || to.entry) return Fail(DOSERR_ACCESS_DENIED);
  if (from.entry->kind == EntryKind::Directory && to.dir.hostDir != from.dir.hostDir)
    return Fail(DOSERR_ACCESS_DENIED);
  if (unsigned err = RenameEntry(from, to)) return Fail(err);
  return 0;
}

unsigned _dos_replace(const char* newPath, const char* targetPath) {
  Resolved from, to;
  if (unsigned err = ResolveExisting(newPath, &from)) return Fail(err);
  if (unsigned err = Resolve(targetPath, &to)) return Fail(err);
  if (to.dir.drive != from.dir.drive) return Fail(DOSERR_NOT_SAME_DEVICE);
  if (from.entry->kind != EntryKind::File || to.IsDirectoryItself())
    return Fail(DOSERR_ACCESS_DENIED);
  std::string newName;
  std::string dest;
  if (to.entry) {
    if (to.entry->kind != EntryKind::File) return Fail(DOSERR_ACCESS_DENIED);
    dest = to.HostPath();
  } else {
    if (unsigned err = NewHostName(to, &newName)) return Fail(err);
    dest = JoinHost(to.dir.hostDir, newName);
  }
  std::string source = from.HostPath();
  if (rename(source.c_str(), dest.c_str()) != 0) return Fail(DosErrorFromErrno(errno));
  // The tables are patched in place once nothing here holds them any more.
  bool replaced = to.entry != nullptr;
  std::string fromHost(from.entry->host());
  from.entry = to.entry = nullptr;
  from.table.reset();
  to.table.reset();
  // Within one directory its status after the rename serves both changes.
  struct stat after {};
  const bool oneDir =
      from.dir.hostDir == to.dir.hostDir && stat(to.dir.hostDir.c_str(), &after) == 0;
  NoteEntryRemoved(from.dir.hostDir, fromHost, oneDir ? &after : nullptr);
  if (!replaced) {
    NoteEntryAdded(to.dir.hostDir, newName, EntryKind::File, oneDir ? &after : nullptr);
    NoteMade(to.dir.hostDir, to.name, newName);
  }
  return 0;
}

bool _dos_samefile(const char* pathA, const char* pathB) {
  Resolved a, b;
  // The second is the one most often missing (a copy's new target): it is looked up first.
  if (ResolveExisting(pathB, &b) || ResolveExisting(pathA, &a)) return false;
  struct stat sa {
  }, sb{};
  if (stat(a.HostPath().c_str(), &sa) != 0 || stat(b.HostPath().c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

unsigned _dos_mkdir(const char* path) {
  Resolved r;
  if (unsigned err = Resolve(path, &r)) return Fail(err);
  if (r.IsDirectoryItself() || r.entry) return Fail(DOSERR_ACCESS_DENIED);
  std::string name;
  if (unsigned err = NewHostName(r, &name)) return Fail(err);
  if (mkdir(JoinHost(r.dir.hostDir, name).c_str(), 0777) != 0)
    return Fail(DosErrorFromErrno(errno));
  r.entry = nullptr;
  r.table.reset();
  NoteEntryAdded(r.dir.hostDir, name, EntryKind::Directory);
  NoteMade(r.dir.hostDir, r.name, name);
  return 0;
}

unsigned _dos_rmdir(const char* path) {
  Resolved r;
  if (unsigned err = Resolve(path, &r)) return Fail(err);
  if (r.IsDirectoryItself()) return Fail(DOSERR_CURRENT_DIRECTORY);
  if (!r.entry || r.entry->kind != EntryKind::Directory) return Fail(DOSERR_PATH_NOT_FOUND);
  std::vector<std::string> parts = r.dir.parts;
  parts.emplace_back(r.entry->dos());
  if (IsCurrentDirectory(r.dir.drive, parts)) return Fail(DOSERR_CURRENT_DIRECTORY);
  std::string host = r.HostPath();
  if (rmdir(host.c_str()) != 0) return Fail(DosErrorFromErrno(errno));
  // The parent's table is patched, not read again: a tree delete removes its subdirectories
  // one by one. What led through the one removed is forgotten.
  std::string hostName(r.entry->host());
  r.entry = nullptr;
  r.table.reset();
  NoteEntryRemoved(r.dir.hostDir, hostName);
  InvalidateDirTable(host);
  return 0;
}

unsigned _dos_access(const char* path, int mode) {
  Resolved r;
  if (unsigned err = Resolve(path, &r)) return Fail(err);
  if (!r.IsDirectoryItself() && !r.entry) return Fail(DOSERR_FILE_NOT_FOUND);
  if ((mode & 2) && r.entry && IsReadOnlyRegular(r.HostPath())) return Fail(DOSERR_ACCESS_DENIED);
  return 0;
}

unsigned _dos_getfileattr(const char* path, unsigned* attrib) {
  Resolved r;
  if (unsigned err = ResolveExisting(path, &r)) return Fail(err);
  std::string host = r.HostPath();
  struct stat st {};
  if (lstat(host.c_str(), &st) != 0) return Fail(DOSERR_FILE_NOT_FOUND);
  if (S_ISLNK(st.st_mode) && r.entry->kind == EntryKind::File) stat(host.c_str(), &st);
  if (attrib)
    *attrib = AttributesOf(host, r.entry->host(), r.entry->kind, st, r.table.get(), r.entry);
  return 0;
}

unsigned _dos_setfileattr(const char* path, unsigned attrib) {
  Resolved r;
  if (unsigned err = ResolveExisting(path, &r)) return Fail(err);
  if (r.entry->kind == EntryKind::Directory) attrib &= ~A_SUBDIR;  // DOS lets it stand
  if (unsigned err = SetAttributes(r.HostPath(), r.entry->host(), r.entry->kind, attrib))
    return Fail(err);
  return 0;
}

uint8_t _dos_fcbrename(const ExtendedFcb* fcb) {
  if (!fcb) return 0xFF;
  int drive = DriveIndex(fcb->drive);
  unsigned attrib = fcb->flag == 0xFF ? fcb->attrib : 0;
  std::string dirPath = DosPathText(drive, {});
  dirPath.resize(2);  // "X:" is the drive's current directory
  Resolved dir;
  if (Resolve((dirPath + ".").c_str(), &dir) != 0 || !dir.table)
    return FailFcb(DOSERR_PATH_NOT_FOUND);
  BlockName oldPattern, newPattern;
  std::memcpy(oldPattern.data(), fcb->oldName, 11);
  std::memcpy(newPattern.data(), fcb->newName, 11);
  for (char& c : oldPattern) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  for (char& c : newPattern) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  std::string dirText = DosPathText(dir.dir.drive, dir.dir.parts);
  if (!dir.dir.parts.empty()) dirText += '\\';
  // An exact old name means the entry the system knows by it; a wildcard, the entries that
  // match as the directory stands.
  std::vector<const DirEntry*> matches;
  bool wild = std::find(oldPattern.begin(), oldPattern.end(), '?') != oldPattern.end();
  Resolved one;  // holds the table its entry lives in
  if (!wild) {
    if (Resolve((dirText + BlockNameText(oldPattern.data())).c_str(), &one) == 0 && one.entry)
      matches.push_back(one.entry);
  } else {
    for (const DirEntry& e : dir.table->entries)
      if (MatchBlock(oldPattern, e.block)) matches.push_back(&e);
  }
  int renamed = 0;
  for (const DirEntry* e : matches) {
    if (e->kind == EntryKind::Directory && !(attrib & A_SUBDIR)) continue;
    BlockName target = newPattern;
    for (size_t i = 0; i < 11; ++i)
      if (target[i] == '?') target[i] = e->block[i];
    Resolved from;
    from.dir = dir.dir;
    from.entry = e;
    from.name = e->dos();
    Resolved to;
    if (Resolve((dirText + BlockNameText(target.data())).c_str(), &to) != 0)
      return FailFcb(DOSERR_PATH_NOT_FOUND);
    if (to.IsDirectoryItself() || to.entry) return FailFcb(DOSERR_ACCESS_DENIED);
    if (unsigned err = RenameEntry(from, to)) return FailFcb(err);
    ++renamed;
  }
  if (!renamed) return FailFcb(DOSERR_FILE_NOT_FOUND);
  return 0;
}

unsigned _dos_getdiskfree(unsigned drive, diskfree_t* free) {
  struct statvfs vfs {};
  if (unsigned err = DriveSpace(drive, &vfs)) return Fail(err);
  constexpr unsigned long long kSector = 512;
  constexpr unsigned long long kMaxClusters = 65535;
  unsigned long long total = static_cast<unsigned long long>(vfs.f_blocks) * vfs.f_frsize;
  unsigned long long avail = static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize;
  unsigned long long perCluster = 1;
  while (perCluster < 64 && total / (kSector * perCluster) > kMaxClusters) perCluster *= 2;
  unsigned long long cluster = kSector * perCluster;
  if (free) {
    free->bytes_per_sector = static_cast<unsigned>(kSector);
    free->sectors_per_cluster = static_cast<unsigned>(perCluster);
    free->total_clusters = static_cast<unsigned>(std::min(total / cluster, kMaxClusters));
    free->avail_clusters = static_cast<unsigned>(std::min(avail / cluster, kMaxClusters));
  }
  return 0;
}

unsigned GetDiskFreeBytes(unsigned drive, uint64_t* bytes) {
  struct statvfs vfs {};
  if (unsigned err = DriveSpace(drive, &vfs)) return Fail(err);
  if (bytes) *bytes = static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  return 0;
}

void _dos_diskreset() {
  sync();
  InvalidateAllDirTables();
  CloseDirHandles();
}

void NoteHostChange(const std::string& hostDir) {
  InvalidateDirTable(hostDir);
}

unsigned _dos_ioctl_removable(unsigned drive, unsigned* fixed) {
  int d = DriveIndex(drive);
  const DriveInfo* info = GetDriveInfo(d);
  if (!info) return Fail(DOSERR_INVALID_DRIVE);
  if (info->kind == DriveKind::Network) return Fail(DOSERR_INVALID_FUNCTION);
  if (fixed) *fixed = info->kind == DriveKind::Removable ? 0 : 1;
  return 0;
}

}  // namespace dos
