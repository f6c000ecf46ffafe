#include "modules/lha/HostFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/dos/Attributes.h"
#include "platform/hostsvc/FileReplacement.h"

namespace lha {
namespace {

Status ErrorStatus(int error) {
  return hostsvc::IsNoSpaceError(error) ? Status::DiskFull : Status::IoError;
}

}  // namespace

HostFileInfo StatHost(const std::string& path) {
  HostFileInfo info;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return info;
  info.exists = true;
  info.isDirectory = S_ISDIR(st.st_mode);
  info.isRegular = S_ISREG(st.st_mode);
  info.size = static_cast<uint64_t>(st.st_size);
  info.mtime = static_cast<int64_t>(st.st_mtime);
  info.mode = st.st_mode & 07777;
  info.device = static_cast<uint64_t>(st.st_dev);
  info.inode = static_cast<uint64_t>(st.st_ino);
  info.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  info.ctimeNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return info;
}

bool SameFileState(const HostFileInfo& a, const HostFileInfo& b) {
  return a.exists && b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.mtimeNs == b.mtimeNs && a.ctimeNs == b.ctimeNs && a.mode == b.mode;
}

MappedFile::~MappedFile() {
  if (m_map) munmap(m_map, m_size);
}

Status MappedFile::Open(const std::string& path) {
  FileReader file;
  if (file.Open(path) != Status::Ok) return Status::IoError;
  m_size = static_cast<size_t>(file.size());
  constexpr size_t kReadLimit = size_t{64} << 20;
  if (m_size > 0 && m_size <= kReadLimit) {
    m_copy.resize(m_size);
    m_size = file.ReadUpTo(m_copy.data(), m_size);  // a file cut short meanwhile: what is left
    m_copy.resize(m_size);
    m_data = m_copy.data();
  } else if (m_size > 0) {
    m_map = mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, file.fd(), 0);
    if (m_map == MAP_FAILED) {
      m_map = nullptr;
      m_size = 0;
      return Status::IoError;
    }
    m_data = static_cast<const uint8_t*>(m_map);
  }
  return Status::Ok;
}

FileReader::~FileReader() {
  if (m_fd >= 0) close(m_fd);
}

Status FileReader::Open(const std::string& path) {
  // O_NONBLOCK: a FIFO named by a hostile path must not hang the call; it is refused below.
  m_fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (m_fd < 0) return Status::IoError;
  struct stat st {};
  if (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) return Status::IoError;
  m_size = static_cast<uint64_t>(st.st_size);
  posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return Status::Ok;
}

size_t FileReader::ReadUpTo(uint8_t* dst, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t got = read(m_fd, dst + done, n - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

bool FileReader::Read(uint8_t* dst, size_t n) {
  return ReadUpTo(dst, n) == n;
}

namespace {
bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t put = write(fd, p, n);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}
}  // namespace

PackedStore::~PackedStore() {
  if (m_fd >= 0) close(m_fd);
}

bool PackedStore::MoveToFile() {
  m_fd = open(m_dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (m_fd < 0) {
    // A file system without unnamed files: a named one, gone from the directory at once.
    std::string name = m_dir + "/.nuvw-pack-XXXXXX";
    m_fd = mkostemp(name.data(), O_CLOEXEC);
    if (m_fd >= 0) unlink(name.c_str());
  }
  if (m_fd < 0 || !WriteAll(m_fd, m_memory.data(), m_memory.size())) {
    m_status = ErrorStatus(errno);
    return false;
  }
  std::vector<uint8_t>().swap(m_memory);
  return true;
}

bool PackedStore::Write(const uint8_t* data, size_t n) {
  if (m_status != Status::Ok) return false;
  if (m_fd < 0 && m_memory.size() + n <= m_inMemory) {
    m_memory.insert(m_memory.end(), data, data + n);
  } else {
    if (m_fd < 0 && !MoveToFile()) return false;
    if (!WriteAll(m_fd, data, n)) {
      m_status = ErrorStatus(errno);
      return false;
    }
  }
  m_size += n;
  return true;
}

Status PackedStore::CopyTo(const std::function<bool(const uint8_t*, size_t)>& write) {
  if (m_status != Status::Ok) return m_status;
  if (m_fd < 0) return write(m_memory.data(), m_memory.size()) ? Status::Ok : Status::IoError;
  std::vector<uint8_t> buffer(std::min<size_t>(m_size, size_t{1} << 20));
  for (size_t at = 0; at < m_size;) {
    size_t n = std::min(buffer.size(), m_size - at);
    ssize_t got = pread(m_fd, buffer.data(), n, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return Status::IoError;
    if (!write(buffer.data(), static_cast<size_t>(got))) return Status::IoError;
    at += static_cast<size_t>(got);
  }
  return Status::Ok;
}

Status WriteHostFileAtomically(const std::string& path, const HostWrite& how,
                               const std::function<Status(const WriteFn&)>& fill) {
  hostsvc::FileReplacement file;
  hostsvc::ReplaceOptions options;
  options.kind = "lha";
  options.followLinks = how.rewrite;
  options.keepOld = how.rewrite;
  options.mode = how.mode;
  options.mtime = how.mtime;
  options.sync = how.sync;
  options.sweep = how.sweep;
  if (!file.Begin(path, options)) return ErrorStatus(file.error());
  WriteFn write = [&](const uint8_t* p, size_t n) { return file.Write(p, n); };
  Status s = fill(write);
  if (file.error() != 0) s = ErrorStatus(file.error());  // what made `fill` give up
  if (s != Status::Ok) return s;                         // the temporary file goes with `file`
  if (!file.Commit()) return ErrorStatus(file.error());
  // The archive changed: marked for the next backup, as DOS marks a file written.
  if (how.rewrite) dos::MarkArchived(file.target());
  return Status::Ok;
}

Status RemoveHostFile(const std::string& path) {
  // Through a link the archive itself goes; the link is the user's and stays.
  auto target = hostsvc::EndOfLinks(path);
  if (!target) return Status::IoError;
  return unlink(target->c_str()) == 0 ? Status::Ok : Status::IoError;
}

}  // namespace lha
