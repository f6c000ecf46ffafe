// A file system mounted for one test in the test process's own mount namespace (entered
// through ScopedBindMount), gone with the process: a tmpfs, which the desktop's trash treats
// as a system mount with no trash, or a small ext2 image on a loop device (root only), a
// file system of its own with a trash at its top.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/BindMount.h"

namespace trashtest {

class ScratchMount {
 public:
  enum class Kind { Tmpfs, Ext2Image };
  // Mounts over the existing directory `target`; an image file is made beside it.
  ScratchMount(Kind kind, const std::filesystem::path& target);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool Mounted() const { return m_mounted; }
  const std::string& Why() const { return m_why; }  // for GTEST_SKIP

 private:
  std::filesystem::path m_target;
  std::unique_ptr<testkit::ScopedBindMount> m_private;
  bool m_mounted = false;
  std::string m_why;
};

}  // namespace trashtest
