#include "tests/support/BindMount.h"

#include <errno.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace testkit {
namespace {

bool WriteProc(const char* file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

// A mount namespace whose mounts do not reach the host's; an unprivileged process maps
// itself to root in a new user namespace to get one.
std::string EnterPrivateMounts() {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (uid == 0) {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + strerror(errno);
  } else {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("not root, and no user namespace: ") + strerror(errno);
    if (!WriteProc("/proc/self/setgroups", "deny") ||
        !WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "the user namespace's id maps could not be written";
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("private mounts: ") + strerror(errno);
  return std::string();
}

}  // namespace

ScopedBindMount::ScopedBindMount(const std::filesystem::path& source,
                                 const std::filesystem::path& target)
    : m_target(target) {
  m_why = EnterPrivateMounts();
  if (!m_why.empty()) return;
  if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    m_why = std::string("bind mount: ") + strerror(errno);
    return;
  }
  m_mounted = true;
}

ScopedBindMount::~ScopedBindMount() {
  if (m_mounted) umount2(m_target.c_str(), MNT_DETACH);
}

}  // namespace testkit
