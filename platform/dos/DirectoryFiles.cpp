#include "platform/dos/DirectoryFiles.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/DirTable.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/PathResolve.h"

namespace dos {
namespace {

// The directory's table learns of the names removed, with its status after them.
void NoteRemoved(int fd, const std::string& hostDir, std::vector<std::string>* removed) {
  if (removed->empty()) return;
  struct stat after {};
  const bool known = fstat(fd, &after) == 0;
  for (const std::string& name : *removed)
    NoteEntryRemoved(hostDir, name, known ? &after : nullptr);
  removed->clear();
}

}  // namespace

unsigned DeleteDirectoryFiles(const char* dosDir,
                              const std::function<unsigned(const std::string&)>& other) {
  std::string hostDir;
  {
    Resolved r;
    if (unsigned err = Resolve(dosDir, &r)) return Fail(err);
    if (!r.IsDirectoryItself() && (!r.entry || r.entry->kind != EntryKind::Directory))
      return Fail(DOSERR_PATH_NOT_FOUND);
    hostDir = r.HostPath();
  }
  const int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Fail(DOSERR_PATH_NOT_FOUND);
  // The names first: the table is patched as files go.
  std::vector<std::pair<std::string, std::string>> files;  // DOS name, host name
  {
    struct stat st {};
    std::shared_ptr<const DirTable> table =
        fstat(fd, &st) == 0 ? GetCheckedDirTable(hostDir, st) : nullptr;
    if (!table) {
      close(fd);
      return Fail(DOSERR_PATH_NOT_FOUND);
    }
    for (const DirEntry& e : table->entries)
      if (e.kind != EntryKind::Directory) files.emplace_back(e.dos(), e.host());
  }
  unsigned result = 0;
  std::vector<std::string> removed;
  for (const auto& [dosName, hostName] : files) {
    struct stat st {};
    if (fstatat(fd, hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone since
    // A read-only file is the caller's to decide on, as DOS refuses to delete it.
    const bool readOnly = S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
    if (!readOnly && unlinkat(fd, hostName.c_str(), 0) == 0) {
      removed.push_back(hostName);
      continue;
    }
    NoteRemoved(fd, hostDir, &removed);
    result = other(dosName);
    if (result != 0) break;
  }
  NoteRemoved(fd, hostDir, &removed);
  close(fd);
  return result;
}

}  // namespace dos
