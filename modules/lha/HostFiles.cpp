#include "modules/lha/HostFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace lha {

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
  return info;
}

MappedFile::~MappedFile() {
  if (m_map) munmap(m_map, m_size);
}

Status MappedFile::Open(const std::string& path) {
  // O_NONBLOCK: a FIFO named by a hostile path must not hang the call; it is refused below.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Status::IoError;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Status::IoError;
  }
  m_size = static_cast<size_t>(st.st_size);
  constexpr size_t kReadLimit = size_t{64} << 20;
  if (m_size > 0 && m_size <= kReadLimit) {
    m_copy.resize(m_size);
    size_t got = 0;
    while (got < m_size) {
      ssize_t n = read(fd, m_copy.data() + got, m_size - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    m_copy.resize(got);
    m_size = got;
    m_data = m_copy.data();
  } else if (m_size > 0) {
    m_map = mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (m_map == MAP_FAILED) {
      m_map = nullptr;
      m_size = 0;
      close(fd);
      return Status::IoError;
    }
    m_data = static_cast<const uint8_t*>(m_map);
  }
  close(fd);
  return Status::Ok;
}

namespace {

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

Status WriteHostFileAtomically(const std::string& path, unsigned mode, std::optional<int64_t> mtime,
                               const std::function<Status(const WriteFn&)>& fill) {
  std::string temp = DirectoryOf(path) + "/.nuvw-lha-XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return Status::IoError;
  bool writeFailed = false;
  WriteFn write = [&](const uint8_t* p, size_t n) {
    if (!WriteAll(fd, p, n)) writeFailed = true;
    return !writeFailed;
  };
  Status s = fill(write);
  if (s == Status::Ok && writeFailed) s = Status::IoError;
  if (s == Status::Ok && (fchmod(fd, mode & 07777) != 0 || fsync(fd) != 0)) s = Status::IoError;
  if (s == Status::Ok && mtime) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(*mtime);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    futimens(fd, times);
  }
  if (close(fd) != 0 && s == Status::Ok) s = Status::IoError;
  if (s == Status::Ok && rename(temp.c_str(), path.c_str()) != 0) s = Status::IoError;
  if (s != Status::Ok) unlink(temp.c_str());
  return s;
}

Status RemoveHostFile(const std::string& path) {
  return unlink(path.c_str()) == 0 ? Status::Ok : Status::IoError;
}

}  // namespace lha
