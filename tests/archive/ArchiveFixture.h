// The real program on the file screen of C:\ with archives made by each test, and helpers
// that act inside the archive dialogs as a person would.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/base/WinTypes.h"
#include "tests/files/FileScreenFixture.h"

namespace archivetest {

constexpr WORD kArchiveDialog = 120;
constexpr WORD kTargetDialog = 127;
constexpr WORD kNewArchiveDialog = 234;
constexpr WORD kDriveDialog = 24;
constexpr WORD kDeleteDialog = 42;
constexpr int kMemberList = 126;
constexpr int kExtract = 121, kDelete = 122, kAdd = 123, kSelectAll = 124, kDeselectAll = 125;

class ArchiveTest : public filestest::FileScreenTest {
 protected:
  // An archive below C: of `n` stored members M000.TXT ... (member i holds i + 1 bytes).
  void WriteMembers(const std::string& relative, int n);
  // A file of the repository's archive fixtures, copied below C:.
  void CopyFixture(const std::string& name, const std::string& relative);
  std::filesystem::path HostC(const std::string& relative) const;
  std::string ReadC(const std::string& relative) const;
  bool ExistsC(const std::string& relative) const;

  // The file screen of C:\ (`keys` first, from the tree), command 125 on the cursor's file,
  // and `inDialog` run in dialog 120 before it is closed with 終了.
  void OnArchive(std::function<void(HWND)> inDialog, std::vector<std::string> keys = {});

  // The archive's listing straight from the archiver (Shift-JIS).
  static std::string RawListing(const std::string& dosPath);
  // The member lines of a listing cut into the six columns the list shows, UTF-8.
  static std::vector<std::string> ColumnsOf(const std::string& listing);
  // The member list's lines, UTF-8.
  static std::vector<std::string> Lines(HWND dialog);
  static void Select(HWND dialog, const std::vector<int>& rows);
  // Answers the next drive dialog with `letter`, the next dialog 127 with `row`, the next
  // open-file dialog with `dosPath` (Cancel when empty).
  static void AnswerDrive(char letter);
  static void AnswerTarget(int row);
  static void AnswerBrowse(const std::string& dosPath);
  // The next message boxes are answered with OK.
  static void AnswerMessages();
  // Texts (UTF-8) of the message boxes that came up.
  static std::vector<std::string> Messages();
  // The caption of the topmost visible top-level window of a screen dump, and the text runs
  // of its list box `listId` in drawing order.
  static std::string TopCaption(const std::string& dump);
  static std::vector<std::string> ListTexts(const std::string& dump, int listId);
};

}  // namespace archivetest
