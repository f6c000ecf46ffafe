#include "platform/hostsvc/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

namespace hostsvc {
namespace {

constexpr std::string_view kTempStart = ".nuvw-";
constexpr size_t kRandomChars = 6;  // letters and digits after the pid

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// See EndOfLinks; `error` says why there is no end.
std::optional<std::string> FollowLinks(std::string path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    ssize_t n = readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) {
      error = n < 0 ? errno : ENOENT;
      return std::nullopt;
    }
    link.resize(static_cast<size_t>(n));
    path = link.front() == '/' ? link : DirectoryOf(path) + "/" + link;
  }
  error = ELOOP;
  return std::nullopt;
}

// The pid in a name of our temporary files, or 0 when the name is none of them.
pid_t TempOwner(std::string_view name) {
  if (name.substr(0, kTempStart.size()) != kTempStart) return 0;
  name.remove_prefix(kTempStart.size());
  size_t i = 0;
  while (i < name.size() && name[i] >= 'a' && name[i] <= 'z') ++i;
  if (i == 0 || i >= name.size() || name[i] != '-') return 0;
  name.remove_prefix(i + 1);
  long pid = 0;
  for (i = 0; i < name.size() && name[i] >= '0' && name[i] <= '9' && i < 9; ++i)
    pid = pid * 10 + (name[i] - '0');
  if (i == 0 || pid <= 0 || i >= name.size() || name[i] != '-') return 0;
  if (name.size() - i - 1 != kRandomChars) return 0;
  return static_cast<pid_t>(pid);
}

std::string RandomChars() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kRandomChars] = {};
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    static std::atomic<uint64_t> counter{0};
    uint64_t x = (static_cast<uint64_t>(time(nullptr)) << 20) ^ ++counter ^
                 (static_cast<uint64_t>(getpid()) << 40);
    for (auto& b : bytes) {
      x = x * 6364136223846793005u + 1442695040888963407u;
      b = static_cast<unsigned char>(x >> 56);
    }
  }
  std::string out;
  for (unsigned char b : bytes) out += kChars[b % (sizeof kChars - 1)];
  return out;
}

bool ProcessRuns(pid_t pid) {
  return kill(pid, 0) == 0 || errno != ESRCH;
}

void CopyExtendedAttributes(const std::string& from, int to) {
  ssize_t size = llistxattr(from.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::vector<char> names(static_cast<size_t>(size));
  size = llistxattr(from.c_str(), names.data(), names.size());
  if (size <= 0) return;
  for (size_t at = 0; at < static_cast<size_t>(size);) {
    const char* name = names.data() + at;
    at += std::string_view(name).size() + 1;
    ssize_t n = lgetxattr(from.c_str(), name, nullptr, 0);
    if (n < 0) continue;
    std::vector<char> value(static_cast<size_t>(n));
    n = lgetxattr(from.c_str(), name, value.data(), value.size());
    if (n >= 0) fsetxattr(to, name, value.data(), static_cast<size_t>(n), 0);  // where allowed
  }
}

}  // namespace

int CreateTemporaryFile(const std::string& dir, const char* kind, unsigned mode, std::string* path,
                        RemovedOnSignal* onSignal) {
  // Made with the mode (less the umask) of a new file, not mkstemp's 0600.
  std::string prefix =
      dir + "/" + std::string(kTempStart) + kind + "-" + std::to_string(getpid()) + "-";
  for (int tries = 0; tries < 100; ++tries) {
    std::string temp = prefix + RandomChars();
    // A signal between the creation and the hold would leave the file behind.
    SignalsHeld held;
    int fd = open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(mode & 07777));
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    // Held until the file is closed: a process in another pid namespace must not take it
    // for a leftover.
    flock(fd, LOCK_EX);
    if (onSignal) onSignal->Hold(temp);
    *path = temp;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

std::optional<std::string> EndOfLinks(const std::string& path) {
  int error = 0;
  return FollowLinks(path, error);
}

bool IsNoSpaceError(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

std::vector<std::string> RemoveStaleTemporaries(const std::string& dir) {
  std::vector<std::string> removed;
  DIR* d = opendir(dir.c_str());
  if (!d) return removed;
  int dfd = dirfd(d);
  while (dirent* e = readdir(d)) {
    pid_t owner = TempOwner(e->d_name);
    // A pid that runs may be the writer itself; one seen from another pid namespace is
    // caught by the lock the writer holds.
    if (owner == 0 || ProcessRuns(owner)) continue;
    int fd = openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        unlinkat(dfd, e->d_name, 0) == 0)
      removed.emplace_back(e->d_name);
    close(fd);
  }
  closedir(d);
  return removed;
}

FileReplacement::~FileReplacement() {
  if (m_fd >= 0) close(m_fd);
  if (!m_temp.empty()) unlink(m_temp.c_str());
  m_onSignal.Release();
}

bool FileReplacement::Fail(int error) {
  if (m_error == 0) m_error = error ? error : EIO;
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
  if (!m_temp.empty()) unlink(m_temp.c_str());
  m_onSignal.Release();
  m_temp.clear();
  return false;
}

bool FileReplacement::Begin(const std::string& path, const ReplaceOptions& options) {
  m_options = options;
  int error = 0;
  auto target = options.followLinks ? FollowLinks(path, error) : std::optional<std::string>(path);
  if (!target) return Fail(error);
  m_target = *target;
  std::string dir = DirectoryOf(m_target);
  if (options.sweep) RemoveStaleTemporaries(dir);
  m_fd = CreateTemporaryFile(dir, options.kind, options.mode, &m_temp, &m_onSignal);
  if (m_fd < 0) return Fail(errno);
  return true;
}

bool FileReplacement::Write(const void* data, size_t size) {
  if (m_fd < 0) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t w = write(m_fd, p, size);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return Fail(w < 0 ? errno : EIO);
    p += w;
    size -= static_cast<size_t>(w);
  }
  return true;
}

bool FileReplacement::Commit() {
  if (m_fd < 0) return false;
  struct stat old {};
  if (m_options.keepOld && lstat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    struct stat mine {};
    if (fstat(m_fd, &mine) == 0 && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid)) {
      if (fchown(m_fd, old.st_uid, old.st_gid) != 0) {
        int ignored = fchown(m_fd, static_cast<uid_t>(-1), old.st_gid);  // a group of ours
        (void)ignored;
      }
    }
    CopyExtendedAttributes(m_target, m_fd);
    // After the owner: a change of owner clears the set-id bits.
    if (fchmod(m_fd, old.st_mode & 07777) != 0) return Fail(errno);
  }
  if (m_options.mtime) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(*m_options.mtime);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    futimens(m_fd, times);
  }
  if (m_options.sync && fsync(m_fd) != 0) return Fail(errno);
  int fd = m_fd;
  m_fd = -1;
  if (close(fd) != 0) return Fail(errno);
  {
    // From here the name is the target's: the signal handler must not remove it.
    SignalsHeld held;
    if (rename(m_temp.c_str(), m_target.c_str()) != 0) return Fail(errno);
    m_onSignal.Release();
  }
  m_temp.clear();
  return true;
}

}  // namespace hostsvc
