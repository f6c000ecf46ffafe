// The file operations through the real program: fixture trees on drive C:, the tree store
// and the file screen read while the program runs, and the messages it showed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/dlg/WinDlg.h"
#include "tests/files/FileScreenFixture.h"

namespace opstest {

struct TreeSnapshot {
  bool taken = false;
  std::string records;  // "NAME/level" joined with blanks, the root first
  int current = -1;
  std::string treePath;

  // The records after the root's, whatever its name.
  std::string Below() const {
    size_t blank = records.find(' ');
    return blank == std::string::npos ? "" : records.substr(blank + 1);
  }
};

class OpsTest : public filestest::FileScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The script line that reads the tree store (through the version box, command 103).
  std::string TreeProbe(TreeSnapshot* into);
  // Answers the next message box with `button`, keeping its text (UTF-8) in `text`.
  void AnswerMessage(std::string* text, int button = IDOK);
  // Answers the next input dialog (template 32514) with `utf8` and OK, keeping its first
  // text in `initial` when given; with `cancel` it is cancelled.
  void AnswerInput(const std::string& utf8, std::string* initial = nullptr, bool cancel = false);
  bool Exists(const std::string& relative) const;
  // The DOS attribute byte of a file below C:, -1 when it cannot be read.
  int Attrib(const std::string& relative) const;
  // Message-box texts shown in the run, UTF-8, in order.
  std::vector<std::string> Messages() const;
  // A read-only file `outside` below C: with no DOS attribute of its own, and `link`, another
  // name of it; returns the host path of `outside`.
  std::filesystem::path MakeReadOnlyHardLink(const std::string& outside, const std::string& link);
  // That file is whole, read-only, alone again, and still has no DOS attribute.
  static void ExpectOnlyTheLinkWent(const std::filesystem::path& outside);
  // The same with `names` names left.
  static void ExpectStillProtected(const std::filesystem::path& outside, unsigned names);
  // Makes the delete sound a file, so its playing is recorded.
  void GiveDeleteASound();
  bool DeleteSoundPlayed() const;
};

}  // namespace opstest
