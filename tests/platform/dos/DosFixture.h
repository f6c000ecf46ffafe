// A small drive made for each test: a temporary directory as drive C: (and more drives when
// a test asks), written into the [Drives] section of a private SYSTEM.INI.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dostest {

class DosFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the [Drives] section ("C=/path", ...) and reloads the drive map.
  void UseDrives(const std::vector<std::string>& lines);
  // Creates a file below drive C:'s root (host relative path) with the given bytes.
  std::filesystem::path MakeFile(const std::string& rel, const std::string& bytes = "");
  std::filesystem::path MakeDir(const std::string& rel);
  // The DOS names of find-first/next over `pattern` with `attrib`, in order.
  std::vector<std::string> Find(const std::string& pattern, unsigned attrib);
  // The rest of an open handle's file; a read error fails the test.
  static std::string ReadAll(int handle);

  std::filesystem::path m_base;  // holds windir/ and c/
  std::filesystem::path m_c;
};

}  // namespace dostest
