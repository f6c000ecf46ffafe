// Open, create, make directory and rename by long name (LongNames.h). Entries that exist are
// handed to the classic calls by their DOS paths, so sharing, attributes and errors stay as
// theirs; new host names are made here, exactly as given.
#include "platform/dos/LongNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/DosError.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/Files.h"
#include "platform/dos/LongResolve.h"

namespace dos {
namespace {

// The classic DOS path of host entry `hostName` of `hostDir`, now listed.
std::optional<std::string> DosPathOfMade(const LongResolved& r, const std::string& hostName) {
  LongResolved made;
  made.dir = r.dir;
  made.table = GetDirTable(r.dir.hostDir);
  made.entry = made.table ? made.table->FindHost(hostName) : nullptr;
  if (!made.entry) return std::nullopt;
  NoteShown(*made.table, made.entry->dos());
  return made.DosPath();
}

unsigned CreateNewEntry(LongResolved& r, unsigned attrib, int* handle) {
  if (unsigned err = CheckNewLongName(r)) return Fail(err);
  if (TakenBy(r, std::nullopt)) return Fail(DOSERR_FILE_EXISTS);
  std::string hostPath = JoinHost(r.dir.hostDir, r.last);
  int fd = open(hostPath.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(errno == EEXIST ? DOSERR_FILE_EXISTS : DosErrorFromErrno(errno));
  close(fd);
  r.entry = nullptr;
  r.table.reset();
  NoteEntryAdded(r.dir.hostDir, r.last, EntryKind::File);
  auto dosPath = DosPathOfMade(r, r.last);
  unsigned err = dosPath ? _dos_creat(dosPath->c_str(), attrib, handle) : DOSERR_ACCESS_DENIED;
  if (err != 0) {
    // What we could not hand out as a handle is our own empty file: take it back.
    unlink(hostPath.c_str());
    NoteEntryRemoved(r.dir.hostDir, r.last);
    return Fail(err);
  }
  return 0;
}

unsigned Create(LongPath path, unsigned attrib, bool mustBeNew, int* handle) {
  if (!handle) return Fail(DOSERR_INVALID_FUNCTION);
  LongResolved r;
  if (unsigned err = ResolveLong(path, &r)) return Fail(err);
  if (r.entry) {
    if (mustBeNew) return Fail(DOSERR_FILE_EXISTS);
    return _dos_creat(r.DosPath().c_str(), attrib, handle);
  }
  return CreateNewEntry(r, attrib, handle);
}

}  // namespace

unsigned LongOpen(LongPath path, unsigned mode, int* handle) {
  if (!handle) return Fail(DOSERR_INVALID_FUNCTION);
  LongResolved r;
  if (unsigned err = ResolveLong(path, &r)) return Fail(err);
  if (r.IsDirectoryItself() || r.last == "." || r.last == "..") return Fail(DOSERR_ACCESS_DENIED);
  if (!r.entry) return Fail(DOSERR_FILE_NOT_FOUND);
  return _dos_open(r.DosPath().c_str(), mode, handle);
}

unsigned LongCreate(LongPath path, unsigned attrib, int* handle) {
  return Create(path, attrib, false, handle);
}

unsigned LongCreateNew(LongPath path, unsigned attrib, int* handle) {
  return Create(path, attrib, true, handle);
}

unsigned LongMkdir(LongPath path) {
  LongResolved r;
  if (unsigned err = ResolveLong(path, &r)) return Fail(err);
  if (unsigned err = CheckNewLongName(r)) return Fail(err);
  if (r.entry || TakenBy(r, std::nullopt)) return Fail(DOSERR_ACCESS_DENIED);
  std::string hostPath = JoinHost(r.dir.hostDir, r.last);
  if (mkdir(hostPath.c_str(), 0777) != 0)
    return Fail(errno == EEXIST ? DOSERR_ACCESS_DENIED : DosErrorFromErrno(errno));
  r.entry = nullptr;
  r.table.reset();
  NoteEntryAdded(r.dir.hostDir, r.last, EntryKind::Directory);
  return 0;
}

unsigned LongRename(LongPath oldPath, LongPath newPath) {
  LongResolved from, to;
  if (unsigned err = ResolveLong(oldPath, &from)) return Fail(err);
  if (from.IsDirectoryItself() || from.last == "." || from.last == "..")
    return Fail(DOSERR_PATH_NOT_FOUND);
  if (!from.entry) return Fail(DOSERR_FILE_NOT_FOUND);
  if (unsigned err = ResolveLong(newPath, &to)) return Fail(err);
  if (to.dir.drive != from.dir.drive) return Fail(DOSERR_NOT_SAME_DEVICE);
  if (unsigned err = CheckNewLongName(to)) return Fail(err);
  const bool sameDir = to.dir.hostDir == from.dir.hostDir;
  const std::string fromHost(from.entry->host());
  // The entry itself under another case of its name is no other entry.
  if (TakenBy(to, sameDir ? std::optional<std::string_view>(fromHost) : std::nullopt))
    return Fail(DOSERR_ACCESS_DENIED);
  const EntryKind kind = from.entry->kind;
  if (kind == EntryKind::Directory && !sameDir) return Fail(DOSERR_ACCESS_DENIED);
  if (sameDir && to.last == fromHost) return 0;
  unsigned result = RenameHostEntry(JoinHost(from.dir.hostDir, fromHost),
                                    JoinHost(to.dir.hostDir, to.last), kind);
  from.table.reset();
  to.table.reset();
  InvalidateDirTable(from.dir.hostDir);
  InvalidateDirTable(to.dir.hostDir);
  return result ? Fail(result) : 0;
}

}  // namespace dos
