#include "platform/dos/ResolveCache.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <unordered_map>

#include "platform/dos/PathResolve.h"
#include "platform/dos/Tunnel.h"

namespace dos {
namespace {

// A copy run or a tree walk needs the few directories it is in and the ones above them; past
// this many all are forgotten at once, and a path is walked again from the nearest one kept.
constexpr size_t kKept = 2048;

struct Resolution {
  std::string hostDir;
  std::string checkPath;  // the same without the links above the drive's root
  std::vector<std::string> parts;
  dev_t dev = 0;
  ino_t ino = 0;
  std::vector<std::pair<std::string, std::string>> aliased;
};

struct Cache {
  std::unordered_map<std::string, Resolution> byKey;
  // A drive root's path without its links, found once (until all is forgotten).
  std::unordered_map<std::string, std::string> realRoots;
};

Cache& TheCache() {
  static Cache c;
  return c;
}

// Parts cannot hold a zero: it keeps them apart.
std::string KeyOf(int drive, const std::vector<std::string>& given) {
  std::string key(1, static_cast<char>(drive + 1));
  for (const auto& part : given) key.append(1, '\0').append(part);
  return key;
}

// A kernel without the call (or a sandbox refusing it) keeps nothing: every path is walked.
bool g_unavailable = false;

// Whether `path` still reaches directory `dev`/`ino` without passing a symbolic link: a
// directory on the way that another program replaced by a link is never walked through.
bool StillReaches(const std::string& path, dev_t dev, ino_t ino, struct stat* st) {
  open_how how{};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  int fd = static_cast<int>(syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how));
  if (fd < 0) {
    if (errno == ENOSYS || errno == EPERM) g_unavailable = true;
    return false;
  }
  bool same = fstat(fd, st) == 0 && st->st_dev == dev && st->st_ino == ino;
  close(fd);
  return same;
}

}  // namespace

bool FindResolution(int drive, const std::vector<std::string>& given, ResolvedDir* dir,
                    std::vector<std::pair<std::string, std::string>>* aliased) {
  Cache& c = TheCache();
  auto it = c.byKey.find(KeyOf(drive, given));
  if (it == c.byKey.end()) return false;
  const Resolution& r = it->second;
  struct stat st {};
  if (!StillReaches(r.checkPath, r.dev, r.ino, &st)) {
    c.byKey.erase(it);
    return false;
  }
  for (const auto& [dosName, hostName] : r.aliased) NoteLongName(dosName, hostName);
  dir->drive = drive;
  dir->hostDir = r.hostDir;
  dir->parts = r.parts;
  dir->status = st;
  dir->statusTaken = true;
  dir->parentStatusTaken = false;
  if (aliased) *aliased = r.aliased;
  return true;
}

void KeepResolution(int drive, const std::vector<std::string>& given, const std::string& root,
                    const ResolvedDir& dir,
                    std::vector<std::pair<std::string, std::string>> aliased) {
  if (!dir.statusTaken || g_unavailable || dir.hostDir.compare(0, root.size(), root) != 0) return;
  Cache& c = TheCache();
  // The walk passed no link below the drive's root: only the root's own path may hold some.
  auto [realRoot, rootNew] = c.realRoots.try_emplace(root);
  if (rootNew) {
    char real[PATH_MAX];
    if (realpath(root.c_str(), real)) realRoot->second = real;
  }
  if (realRoot->second.empty()) return;
  if (c.byKey.size() >= kKept) ForgetResolutions();
  std::string key = KeyOf(drive, given);
  Resolution& r = c.byKey[std::move(key)];
  r.hostDir = dir.hostDir;
  const std::string rest = dir.hostDir.substr(root.size());
  if (root == "/")
    r.checkPath = dir.hostDir;
  else if (realRoot->second == "/")
    r.checkPath = rest.empty() ? "/" : rest;
  else
    r.checkPath = realRoot->second + rest;
  r.parts = dir.parts;
  r.dev = dir.status.st_dev;
  r.ino = dir.status.st_ino;
  r.aliased = std::move(aliased);
}

void ForgetResolutionsAt(const std::string& hostDir) {
  Cache& c = TheCache();
  const std::string below = hostDir == "/" ? hostDir : hostDir + "/";
  for (auto it = c.byKey.begin(); it != c.byKey.end();) {
    const std::string& path = it->second.hostDir;
    if (path == hostDir || path.compare(0, below.size(), below) == 0)
      it = c.byKey.erase(it);
    else
      ++it;
  }
}

void ForgetResolutions() {
  Cache& c = TheCache();
  c.byKey.clear();
  c.realRoots.clear();
}

}  // namespace dos
