#include "platform/dos/Files.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>

#include "platform/dos/Attributes.h"
#include "platform/dos/DosError.h"
#include "platform/dos/PathResolve.h"

namespace dos {
namespace {

constexpr int kFirstHandle = 5;  // 0-4 are the standard devices
constexpr size_t kMaxOpen = 255;

struct OpenFile {
  int fd = -1;
  std::string hostPath;
  unsigned access = 0;
  bool written = false;
  bool bare = false;  // made just now by the host call: no attribute record to mark
};

std::map<int, OpenFile> g_files;
int g_nextHandle = kFirstHandle;

// Sharing state lives in locks on bytes far beyond any file's end: each open holds a shared
// lock on the bytes that describe it, and a new open asks whether anyone holds the bytes it
// conflicts with.
constexpr off_t kShareBase = LLONG_MAX - 16;
enum ShareByte { kReading = 0, kWriting = 1, kDeniesRead = 2, kDeniesWrite = 3 };

bool Held(int fd, ShareByte b) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kShareBase + b;
  fl.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
  return fl.l_type != F_UNLCK;
}

bool Hold(int fd, ShareByte b) {
  struct flock fl {};
  fl.l_type = F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kShareBase + b;
  fl.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool Reads(unsigned access) {
  return access == OPEN_READ || access == OPEN_READWRITE;
}
bool Writes(unsigned access) {
  return access == OPEN_WRITE || access == OPEN_READWRITE;
}

// Compatibility mode shares as deny-none does: only our own programs use these files.
bool TakeShare(int fd, unsigned access, unsigned share) {
  bool denyRead = share == SH_DENYRW || share == SH_DENYRD;
  bool denyWrite = share == SH_DENYRW || share == SH_DENYWR;
  if (Reads(access) && Held(fd, kDeniesRead)) return false;
  if (Writes(access) && Held(fd, kDeniesWrite)) return false;
  if (denyRead && Held(fd, kReading)) return false;
  if (denyWrite && Held(fd, kWriting)) return false;
  bool ok = true;
  if (Reads(access)) ok = ok && Hold(fd, kReading);
  if (Writes(access)) ok = ok && Hold(fd, kWriting);
  if (denyRead) ok = ok && Hold(fd, kDeniesRead);
  if (denyWrite) ok = ok && Hold(fd, kDeniesWrite);
  return ok;
}

OpenFile* Find(int handle) {
  auto it = g_files.find(handle);
  return it == g_files.end() ? nullptr : &it->second;
}

unsigned Register(int fd, std::string hostPath, unsigned access, int* handle) {
  if (g_files.size() >= kMaxOpen) {
    close(fd);
    return Fail(DOSERR_TOO_MANY_OPEN_FILES);
  }
  while (g_files.count(g_nextHandle))
    g_nextHandle = g_nextHandle >= 0xFFFF ? kFirstHandle : g_nextHandle + 1;
  int h = g_nextHandle++;
  g_files[h] = OpenFile{fd, std::move(hostPath), access, false};
  *handle = h;
  return 0;
}

// Opens a host file for `access` without ever blocking on a FIFO or a device, and only when
// it is a regular file.
unsigned OpenRegular(const std::string& path, int extraFlags, unsigned access, int* fd) {
  int flags = (Writes(access) ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int f = open(path.c_str(), flags | extraFlags, 0666);
  if (f < 0) return DosErrorFromErrno(errno);
  struct stat st {};
  if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(f);
    return DOSERR_ACCESS_DENIED;
  }
  fcntl(f, F_SETFL, fcntl(f, F_GETFL) & ~O_NONBLOCK);
  *fd = f;
  return 0;
}

// A file-size limit is a full disk to a DOS program: the write stops short.
bool IsFullDisk(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

unsigned Create(const char* path, unsigned attrib, unsigned mode, bool mustBeNew, int* handle) {
  if (!handle) return Fail(DOSERR_INVALID_FUNCTION);
  Resolved r;
  if (unsigned err = Resolve(path, &r)) return Fail(err);
  if (r.IsDirectoryItself()) return Fail(DOSERR_ACCESS_DENIED);
  unsigned access = mode & 0x07;
  unsigned share = mode & 0x70;
  std::string hostPath;
  int fd = -1;
  if (r.entry) {
    if (mustBeNew) return Fail(DOSERR_FILE_EXISTS);
    if (r.entry->kind != EntryKind::File) return Fail(DOSERR_ACCESS_DENIED);
    hostPath = r.HostPath();
    if (IsReadOnlyFile(hostPath)) return Fail(DOSERR_ACCESS_DENIED);
    if (unsigned err = OpenRegular(hostPath, 0, OPEN_READWRITE, &fd)) return Fail(err);
    if (!TakeShare(fd, access, share)) {
      close(fd);
      return Fail(DOSERR_SHARING_VIOLATION);
    }
    if (ftruncate(fd, 0) != 0) {
      int e = errno;
      close(fd);
      return Fail(DosErrorFromErrno(e));
    }
  } else {
    std::string name;
    if (unsigned err = NewHostName(r, &name)) return Fail(err);
    hostPath = JoinHost(r.dir.hostDir, name);
    if (unsigned err = OpenRegular(hostPath, O_CREAT | O_EXCL, OPEN_READWRITE, &fd))
      return Fail(err);
    TakeShare(fd, access, share);
    r.entry = nullptr;
    r.table.reset();
    NoteEntryAdded(r.dir.hostDir, name, EntryKind::File);
    NoteMade(r.dir.hostDir, r.name, name);
  }
  if (unsigned err = Register(fd, hostPath, access == OPEN_READ ? OPEN_READWRITE : access, handle))
    return err;
  unsigned bits = attrib & (A_RDONLY | A_HIDDEN | A_SYSTEM | A_ARCH);
  if (bits != A_ARCH)
    SetAttributes(hostPath, hostPath.substr(hostPath.rfind('/') + 1), EntryKind::File,
                  bits | A_ARCH);
  return 0;
}

}  // namespace

unsigned DosErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return DOSERR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
      return DOSERR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
      return DOSERR_TOO_MANY_OPEN_FILES;
    case EEXIST:
      return DOSERR_FILE_EXISTS;
    case EXDEV:
      return DOSERR_NOT_SAME_DEVICE;
    case ENOMEDIUM:
      return DOSERR_NOT_READY;
    case EIO:
      return DOSERR_WRITE_FAULT;
    default:
      return DOSERR_ACCESS_DENIED;
  }
}

unsigned _dos_open(const char* path, unsigned mode, int* handle) {
  if (!handle) return Fail(DOSERR_INVALID_FUNCTION);
  unsigned access = mode & 0x07;
  unsigned share = mode & 0x70;
  if (access > OPEN_READWRITE || share > SH_DENYNO) return Fail(DOSERR_INVALID_ACCESS);
  Resolved r;
  if (unsigned err = Resolve(path, &r)) return Fail(err);
  if (r.IsDirectoryItself()) return Fail(DOSERR_ACCESS_DENIED);
  if (!r.entry) return Fail(DOSERR_FILE_NOT_FOUND);
  if (r.entry->kind != EntryKind::File) return Fail(DOSERR_ACCESS_DENIED);
  std::string hostPath = r.HostPath();
  if (Writes(access) && IsReadOnlyFile(hostPath)) return Fail(DOSERR_ACCESS_DENIED);
  int fd = -1;
  if (unsigned err = OpenRegular(hostPath, 0, access, &fd)) return Fail(err);
  if (!TakeShare(fd, access, share)) {
    close(fd);
    return Fail(DOSERR_SHARING_VIOLATION);
  }
  return Register(fd, std::move(hostPath), access, handle);
}

unsigned _dos_creat(const char* path, unsigned attrib, int* handle) {
  return Create(path, attrib, OPEN_READWRITE | SH_COMPAT, false, handle);
}

unsigned _dos_creatnew(const char* path, unsigned attrib, int* handle) {
  return Create(path, attrib, OPEN_READWRITE | SH_COMPAT, true, handle);
}

unsigned _dos_createshared(const char* path, unsigned attrib, unsigned mode, int* handle) {
  return Create(path, attrib, mode, false, handle);
}

unsigned _dos_read(int handle, void* buffer, unsigned count, unsigned* read) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(DOSERR_INVALID_HANDLE);
  if (!Reads(f->access)) return Fail(DOSERR_ACCESS_DENIED);
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(DosErrorFromErrno(errno));
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (read) *read = static_cast<unsigned>(done);
  return 0;
}

unsigned _dos_write(int handle, const void* buffer, unsigned count, unsigned* written) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(DOSERR_INVALID_HANDLE);
  if (!Writes(f->access)) return Fail(DOSERR_ACCESS_DENIED);
  f->written = true;
  if (count == 0) {
    off_t at = lseek(f->fd, 0, SEEK_CUR);
    if (at < 0 || ftruncate(f->fd, at) != 0) return Fail(DosErrorFromErrno(errno));
    if (written) *written = 0;
    return 0;
  }
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(f->fd, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && IsFullDisk(errno)) break;  // the short count says it
    if (n < 0) return Fail(DosErrorFromErrno(errno));
    done += static_cast<size_t>(n);
  }
  if (written) *written = static_cast<unsigned>(done);
  return 0;
}

unsigned CopyHandlePiece(int from, int to, void* buffer, unsigned size, unsigned long long most,
                         unsigned long long* copied, bool* full, bool* ended) {
  OpenFile* in = Find(from);
  OpenFile* out = Find(to);
  if (!in || !out || !buffer || size == 0) return Fail(DOSERR_INVALID_HANDLE);
  if (!Reads(in->access) || !Writes(out->access)) return Fail(DOSERR_ACCESS_DENIED);
  out->written = true;
  *copied = 0;
  *full = false;
  *ended = false;
  // In-kernel first: no data passes through user space. A file system that cannot do it
  // says so before anything is copied.
  bool kernel = true;
  while (kernel && *copied < most) {
    size_t want = static_cast<size_t>(std::min<unsigned long long>(most - *copied, 1u << 30));
    ssize_t n = copy_file_range(in->fd, nullptr, out->fd, nullptr, want, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && IsFullDisk(errno)) {
      *full = true;
      return 0;
    }
    if (n < 0 && *copied == 0 &&
        (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
         errno == EBADF)) {
      kernel = false;
      break;
    }
    if (n < 0) return Fail(DosErrorFromErrno(errno));
    if (n == 0) {
      *ended = true;
      return 0;
    }
    *copied += static_cast<unsigned long long>(n);
  }
  while (!kernel && *copied < most) {
    size_t want = static_cast<size_t>(std::min<unsigned long long>(most - *copied, size));
    ssize_t n = ::read(in->fd, buffer, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(DosErrorFromErrno(errno));
    if (n == 0) {
      *ended = true;
      return 0;
    }
    for (ssize_t done = 0; done < n;) {
      ssize_t w =
          ::write(out->fd, static_cast<const char*>(buffer) + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0 && IsFullDisk(errno)) {
        *full = true;
        return 0;
      }
      if (w < 0) return Fail(DosErrorFromErrno(errno));
      done += w;
      *copied += static_cast<unsigned long long>(w);
    }
  }
  return 0;
}

unsigned CopyHandleData(int from, int to, void* buffer, unsigned size, unsigned long long* copied,
                        bool* full) {
  *copied = 0;
  *full = false;
  bool ended = false;
  while (!ended && !*full) {
    unsigned long long piece = 0;
    // Pieces of 1 GB keep each call short enough for a signal.
    unsigned err = CopyHandlePiece(from, to, buffer, size, 1ull << 30, &piece, full, &ended);
    *copied += piece;
    if (err) return err;
  }
  return 0;
}

unsigned AdoptHostFile(int fd, const std::string& hostPath, int* handle) {
  if (!handle) {
    close(fd);
    return Fail(DOSERR_INVALID_FUNCTION);
  }
  TakeShare(fd, OPEN_READWRITE, SH_COMPAT);
  if (unsigned err = Register(fd, hostPath, OPEN_READWRITE, handle)) return err;
  g_files[*handle].bare = true;
  return 0;
}

unsigned _dos_seek(int handle, long offset, int origin, long* position) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(DOSERR_INVALID_HANDLE);
  int whence = origin == SEEK_FROM_START     ? SEEK_SET
               : origin == SEEK_FROM_CURRENT ? SEEK_CUR
               : origin == SEEK_FROM_END     ? SEEK_END
                                             : -1;
  if (whence < 0) return Fail(DOSERR_INVALID_FUNCTION);
  off_t at = lseek(f->fd, offset, whence);
  if (at < 0) return Fail(DOSERR_ACCESS_DENIED);
  if (position) *position = static_cast<long>(at);
  return 0;
}

unsigned _dos_close(int handle) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(DOSERR_INVALID_HANDLE);
  close(f->fd);
  // A new file's archive bit is the default one: only a record may lack it.
  if (f->written && !f->bare) MarkArchived(f->hostPath);
  g_files.erase(handle);
  return 0;
}

unsigned _dos_commit(int handle) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(DOSERR_INVALID_HANDLE);
  if (fsync(f->fd) != 0) return Fail(DosErrorFromErrno(errno));
  return 0;
}

unsigned _dos_getftime(int handle, unsigned* date, unsigned* time) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(DOSERR_INVALID_HANDLE);
  struct stat st {};
  if (fstat(f->fd, &st) != 0) return Fail(DosErrorFromErrno(errno));
  if (date) *date = DosDate(st.st_mtime);
  if (time) *time = DosTime(st.st_mtime);
  return 0;
}

unsigned _dos_setftime(int handle, unsigned date, unsigned time) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(DOSERR_INVALID_HANDLE);
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = HostTime(static_cast<uint16_t>(date), static_cast<uint16_t>(time));
  times[1].tv_nsec = 0;
  if (futimens(f->fd, times) != 0) return Fail(DosErrorFromErrno(errno));
  return 0;
}

}  // namespace dos
