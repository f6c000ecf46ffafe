// A home of its own for a test program that uses the desktop's trash: HOME and XDG_DATA_HOME
// point into a temporary directory for the whole process (the host library reads them once),
// so no test ever fills the trash of the user who runs it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace trashtest {

class TrashHome : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  static const std::filesystem::path& Home();  // the temporary HOME
  static std::filesystem::path HomeTrash();    // $XDG_DATA_HOME/Trash
};

// A file's bytes, empty when it cannot be read.
std::string Bytes(const std::filesystem::path& file);

// What a .trashinfo file says.
struct TrashInfo {
  bool valid = false;  // it begins with the [Trash Info] group and has both keys
  std::string path;    // the Path value as written (percent-encoded)
  std::string date;    // DeletionDate as written
};
TrashInfo ReadTrashInfo(const std::filesystem::path& file);

// The Path value decoded; nothing for a malformed escape.
std::string PercentDecoded(const std::string& text);
// Whether `date` is local time YYYY-MM-DDThh:mm:ss within a minute of now.
bool IsDeletionDateNow(const std::string& date);

}  // namespace trashtest
