// Replacing a host file whole: the new contents go to a temporary file beside it, which is
// renamed over the old one only when complete, so a full disk, a file-size limit or a crash
// leaves the old file as it was. A link is followed, so its target is rewritten and the link
// stays; the new file keeps the old one's permissions, owner (where the host allows) and
// extended attributes (DOS attributes among them).
//
// Temporary files are named ".nuvw-KIND-PID-XXXXXX" (six random letters or digits) and
// locked while written; SIGTERM, SIGINT and SIGHUP remove them. One left by a process killed
// otherwise is removed by the next replacement in its directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hostsvc/SignalCleanup.h"

namespace hostsvc {

struct ReplaceOptions {
  const char* kind = "tmp";  // a few lower-case letters naming the temporary files
  // False: a link at the path is replaced by the file (the path is a name the caller made).
  bool followLinks = true;
  // Permissions (less the umask) of a new file, and of any file when `keepOld` is false.
  unsigned mode = 0666;
  // Take permissions, owner and extended attributes from the file being replaced.
  bool keepOld = true;
  std::optional<int64_t> mtime;  // seconds since the epoch
  bool sync = true;              // flush to the disk before the rename
  // Remove other processes' leftovers from the directory first. A caller writing many
  // files into one directory sweeps it with the first only: each sweep reads it whole.
  bool sweep = true;
};

class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();  // removes the temporary file unless committed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the temporary file. False on failure (see error()).
  bool Begin(const std::string& path, const ReplaceOptions& options);
  // Appends bytes; false once any write has failed.
  bool Write(const void* data, size_t size);
  // Sets the attributes and renames the temporary file over the file. False on failure, and
  // the old file is untouched.
  bool Commit();

  // The errno of the first failure, 0 when there was none.
  int error() const { return m_error; }
  // The file actually written: the path, or the end of its chain of links.
  const std::string& target() const { return m_target; }

 private:
  bool Fail(int error);

  ReplaceOptions m_options;
  std::string m_target;
  std::string m_temp;
  int m_fd = -1;
  int m_error = 0;
  RemovedOnSignal m_onSignal;
};

// The file `path` names at the end of its chain of links (the path itself when it is no
// link or names nothing); nothing for a loop or an unreadable link.
std::optional<std::string> EndOfLinks(const std::string& path);

// True for the errors of a disk that is full or a file that would pass a size limit.
bool IsNoSpaceError(int error);

// Removes the temporary files in `dir` left behind by processes that no longer run; the
// names removed.
std::vector<std::string> RemoveStaleTemporaries(const std::string& dir);

// Creates a new temporary file ".nuvw-KIND-PID-XXXXXX" in `dir` with `mode` (less the umask),
// locked while its descriptor is open, and held for removal on a signal by `onSignal` when
// given. The descriptor (read and write), or -1 with errno set.
int CreateTemporaryFile(const std::string& dir, const char* kind, unsigned mode, std::string* path,
                        RemovedOnSignal* onSignal);

}  // namespace hostsvc
