#include "platform/dos/HostForm.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/dos/PathResolve.h"
#include "platform/win/base/Cp932.h"

namespace dos {
namespace {

constexpr std::string_view kPrefix = "\\\\?\\";

// The host directories drops came from, without symbolic links.
std::vector<std::string>& Reachable() {
  static std::vector<std::string> dirs;
  return dirs;
}

bool IsAtOrBelow(const std::string& dir, const std::string& top) {
  if (top == "/") return true;
  return dir.compare(0, top.size(), top) == 0 &&
         (dir.size() == top.size() || dir[top.size()] == '/');
}

// The directory as the host names it without symbolic links: the form walks only real
// directories.
std::string RealDirectory(const std::string& dir) {
  char real[PATH_MAX];
  return realpath(dir.c_str(), real) ? std::string(real) : dir;
}

}  // namespace

std::string HostFormOf(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  std::string dir = slash == std::string::npos || slash == 0 ? "/" : hostPath.substr(0, slash);
  std::string name = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
  dir = RealDirectory(dir);
  std::string path = JoinHost(dir, name);
  bool complete = false;
  std::vector<std::string> parts = DosPartsBelow("/", path, true, &complete);
  if (complete) {
    if (!IsReachableHostDir(dir)) Reachable().push_back(dir);
  } else {
    // The rest as far as the code page holds it; nothing made reachable, so it finds nothing.
    size_t at = 1;
    for (size_t i = 0; i < parts.size(); ++i) at = path.find('/', at) + 1;
    for (size_t end = at; at < path.size(); at = end + 1) {
      end = path.find('/', at);
      if (end == std::string::npos) end = path.size();
      if (end > at) parts.push_back(win::ToCp932(path.substr(at, end - at)));
    }
  }
  std::string form(kPrefix);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) form += '\\';
    form += parts[i];
  }
  return form;
}

bool IsHostForm(std::string_view path, std::string_view* below) {
  if (path.substr(0, kPrefix.size()) != kPrefix) return false;
  *below = path.substr(kPrefix.size() - 1);  // from the root
  return true;
}

bool IsReachableHostDir(const std::string& hostDir) {
  for (const std::string& top : Reachable())
    if (IsAtOrBelow(hostDir, top)) return true;
  return false;
}

void ForgetReachableHostDirs() {
  Reachable().clear();
}

}  // namespace dos
