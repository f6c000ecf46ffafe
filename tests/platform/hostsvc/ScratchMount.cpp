#include "tests/platform/hostsvc/ScratchMount.h"

#include <errno.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "platform/hostsvc/HostProcess.h"

namespace trashtest {

namespace fs = std::filesystem;

namespace {

// Runs a host tool to its end; its error text, empty when it succeeded.
std::string Run(const std::vector<std::string>& argv) {
  hostsvc::HostProcess p;
  if (int err = p.Start(argv)) return argv[0] + ": " + strerror(err);
  for (int i = 0; i < 1500 && !p.Wait(20); ++i) {
  }
  if (p.ExitCode() == 0) return std::string();
  return argv[0] + " failed: " + p.Err();
}

}  // namespace

ScratchMount::ScratchMount(Kind kind, const fs::path& target) : m_target(target) {
  // Binding the directory onto itself takes the process into mounts of its own.
  m_private = std::make_unique<testkit::ScopedBindMount>(target, target);
  if (!m_private->Mounted()) {
    m_why = m_private->Why();
    return;
  }
  if (kind == Kind::Tmpfs) {
    if (mount("tmpfs", target.c_str(), "tmpfs", 0, "size=1m") != 0) {
      m_why = std::string("tmpfs: ") + strerror(errno);
      return;
    }
  } else {
    if (geteuid() != 0) {
      m_why = "a loop device needs root";
      return;
    }
    const std::string image = target.string() + ".img";
    std::ofstream(image, std::ios::binary | std::ios::trunc).close();
    fs::resize_file(image, 4 << 20);
    m_why = Run({"mkfs.ext2", "-q", "-F", image});
    if (m_why.empty()) m_why = Run({"mount", "-o", "loop", image, target.string()});
    if (!m_why.empty()) return;
  }
  m_mounted = true;
}

ScratchMount::~ScratchMount() {
  if (m_mounted) umount2(m_target.c_str(), MNT_DETACH);
}

}  // namespace trashtest
