// A bind mount for one test, undone when it goes out of scope. The test process enters a
// mount namespace of its own first, so a crash leaves nothing mounted on the machine; without
// root it tries a user namespace (the process must still be single-threaded then).
#pragma once

#include <filesystem>
#include <string>

namespace testkit {

class ScopedBindMount {
 public:
  // Shows the directory `source` at the existing directory `target` as well.
  ScopedBindMount(const std::filesystem::path& source, const std::filesystem::path& target);
  ~ScopedBindMount();
  ScopedBindMount(const ScopedBindMount&) = delete;
  ScopedBindMount& operator=(const ScopedBindMount&) = delete;

  bool Mounted() const { return m_mounted; }
  // Why there is no mount, for GTEST_SKIP.
  const std::string& Why() const { return m_why; }

 private:
  std::filesystem::path m_target;
  bool m_mounted = false;
  std::string m_why;
};

}  // namespace testkit
