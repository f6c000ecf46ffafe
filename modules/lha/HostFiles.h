// Host file work of the archiver. Files are replaced only when complete: new contents go to
// a temporary file in the same directory, which is renamed over the old one at the end, so
// a full disk or a crash leaves the old file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/lha/LhaStatus.h"

namespace lha {

struct HostFileInfo {
  bool exists = false;
  bool isDirectory = false;
  bool isRegular = false;
  uint64_t size = 0;
  int64_t mtime = 0;
  unsigned mode = 0;
  // Which file it is and when it last changed, to tell whether it is still the one read.
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t mtimeNs = 0;
  int64_t ctimeNs = 0;
};

// True when both describe the same file in the same state.
bool SameFileState(const HostFileInfo& a, const HostFileInfo& b);

HostFileInfo StatHost(const std::string& path);
// A regular file for reading: read into memory up to 64 MB, mapped beyond, so that even a
// huge file costs no memory of its own (any file may be offered as an archive) while the
// usual ones are safe from being cut short under us by another program.
class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  Status Open(const std::string& path);
  const uint8_t* data() const { return m_data; }
  size_t size() const { return m_size; }

 private:
  const uint8_t* m_data = nullptr;
  size_t m_size = 0;
  void* m_map = nullptr;
  std::vector<uint8_t> m_copy;
};

// A regular file read from start to end in pieces, for input that is only needed once
// (a file being added) and so need not be held whole.
class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  Status Open(const std::string& path);
  uint64_t size() const { return m_size; }
  // The next `n` bytes; false when the file ends before them (it shrank) or a read fails.
  bool Read(uint8_t* dst, size_t n);
  // As many of the next `n` bytes as there are; the number read.
  size_t ReadUpTo(uint8_t* dst, size_t n);
  int fd() const { return m_fd; }

 private:
  int m_fd = -1;
  uint64_t m_size = 0;
};

// The packed data of a member being added: held in memory while small, in an unnamed
// temporary file in `dir` (beside the archive) once large, so that packing a big file
// costs no more memory than a small one.
class PackedStore {
 public:
  explicit PackedStore(std::string dir, size_t inMemory = size_t{16} << 20)
      : m_dir(std::move(dir)), m_inMemory(inMemory) {}
  ~PackedStore();
  PackedStore(const PackedStore&) = delete;
  PackedStore& operator=(const PackedStore&) = delete;
  // False once a write failed; status() says why (DiskFull for want of room).
  bool Write(const uint8_t* data, size_t n);
  Status status() const { return m_status; }
  size_t size() const { return m_size; }
  // Hands everything written to `write`, in pieces.
  Status CopyTo(const std::function<bool(const uint8_t*, size_t)>& write);

 private:
  bool MoveToFile();

  std::string m_dir;
  size_t m_inMemory;
  std::vector<uint8_t> m_memory;
  int m_fd = -1;
  size_t m_size = 0;
  Status m_status = Status::Ok;
};

// Writes `path` through a temporary file and a rename. `fill` writes the contents through
// the function it is given (false: failure) and returns its own status; nothing is renamed
// unless it returns Ok. A full disk or a file-size limit gives DiskFull.
using WriteFn = std::function<bool(const uint8_t*, size_t)>;
struct HostWrite {
  // True: new contents of the same file (an archive): a link's target is written, and the
  // old file's permissions, owner and extended attributes are kept. False: a new file (an
  // extracted member) that replaces whatever had the name.
  bool rewrite = false;
  unsigned mode = 0666;  // of a new file, less the umask
  std::optional<int64_t> mtime;
  // Flushed to the disk before the rename, so that a crash leaves the old file or the new
  // one whole. A file new under its name is not: a crash can cost only that new file.
  bool sync = true;
  // Sweep the directory of leftover temporary files first (see FileReplacement.h).
  bool sweep = true;
};
Status WriteHostFileAtomically(const std::string& path, const HostWrite& how,
                               const std::function<Status(const WriteFn&)>& fill);

// Removes a file (an archive whose last member was deleted), at the end of its links.
Status RemoveHostFile(const std::string& path);

}  // namespace lha
