#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/Windows.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/shell/Module.h"
#include "platform/win/user/WinUser.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/lha/HostTestUtil.h"

namespace t = win::test;
using archivetest::ArchiveTest;

namespace {

const char* kTooMany = "全てのファイルを表示できませんでした";
const char* kNoArchive = "ＬＨＡファイルではありません";

TEST_F(ArchiveTest, ListsArchivesOfThePeerAndTheModuleExactlyAsListed) {
  // jlha's archives of three header levels, one with Japanese names, and one the module
  // itself wrote.
  for (const char* fixture : {"lh5-l1.lzh", "lh6-l2.lzh", "lh0-l0.lzh", "sjis-l1.lzh"}) {
    t::ClearModalHistory();
    CopyFixture(fixture, "ARC.LZH");
    std::vector<std::string> lines;
    OnArchive([&](HWND d) { lines = Lines(d); });
    std::vector<std::string> want = ColumnsOf(RawListing("C:\\ARC.LZH"));
    ASSERT_FALSE(want.empty()) << fixture;
    EXPECT_EQ(lines, want) << fixture;
    EXPECT_TRUE(Messages().empty()) << fixture;
  }
  CopyFixture("sjis-l1.lzh", "ARC.LZH");
  std::vector<std::string> lines;
  OnArchive([&](HWND d) { lines = Lines(d); });
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_NE(all.find("日本語"), std::string::npos) << all;
}

TEST_F(ArchiveTest, UpToAHundredMembersAreListedAndMoreAreCutWithAWord) {
  struct Case {
    int members;
    size_t shown;
    bool message;
  } cases[] = {{87, 87, false}, {88, 88, false}, {100, 100, false}, {101, 100, true}};
  for (const Case& c : cases) {
    t::ClearModalHistory();
    WriteMembers("ARC.LZH", c.members);
    std::vector<std::string> lines;
    OnArchive([&](HWND d) { lines = Lines(d); });
    ASSERT_EQ(lines.size(), c.shown) << c.members;
    char last[16];
    snprintf(last, sizeof last, " M%03zu.TXT", c.shown - 1);
    EXPECT_EQ(lines.back().substr(0, 9), last) << c.members;
    std::vector<std::string> want;
    if (c.message) want.push_back(kTooMany);
    EXPECT_EQ(Messages(), want) << c.members;
  }
}

TEST_F(ArchiveTest, AFileThatIsNoArchiveIsRefusedAndTheDialogCloses) {
  MakeFile("NOTES.TXT", 500);
  bool opened = false;
  std::vector<std::string> lines{"x"};
  OnArchive([&](HWND d) {
    opened = true;
    lines = Lines(d);
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{kNoArchive});
  if (opened) {
    EXPECT_TRUE(lines.empty());
  }
}

TEST_F(ArchiveTest, TheButtonsFollowTheMemberCount) {
  WriteMembers("ARC.LZH", 3);
  std::vector<bool> enabled;
  OnArchive([&](HWND d) {
    for (int id : {archivetest::kExtract, archivetest::kDelete, archivetest::kAdd,
                   archivetest::kSelectAll, archivetest::kDeselectAll, 1})
      enabled.push_back(t::IsItemEnabled(d, id));
    t::PressButton(d, archivetest::kSelectAll);
    enabled.push_back(SendDlgItemMessage(d, archivetest::kMemberList, LB_GETSELCOUNT, 0, 0) == 3);
    t::PressButton(d, archivetest::kDeselectAll);
    enabled.push_back(SendDlgItemMessage(d, archivetest::kMemberList, LB_GETSELCOUNT, 0, 0) == 0);
  });
  EXPECT_EQ(enabled, std::vector<bool>(8, true));
}

TEST_F(ArchiveTest, ADamagedArchiveShowsItsNoteAndTheMembersBeforeTheDamage) {
  std::vector<uint8_t> bytes = lhatest::ReadBytes(lhatest::Fixture("lh0-l0.lzh"));
  bytes.resize(bytes.size() - 40);
  lhatest::WriteBytes((DriveC() / "ARC.LZH").string(), bytes);
  std::string raw = RawListing("C:\\ARC.LZH");
  ASSERT_NE(raw.find("*** "), std::string::npos) << raw;
  std::vector<std::string> lines;
  OnArchive([&](HWND d) { lines = Lines(d); });
  EXPECT_EQ(lines, ColumnsOf(raw));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].substr(0, 4), "*** ");
}

// An archiver of the test's own in place of the module: it sees the dialog disabled under
// the hourglass, and its failure on the listing is the "no archive" message.
struct FakeArchiver {
  static inline int calls = 0;
  static inline HWND dialog = nullptr;  // the operations dialog, once it is up
  static inline std::vector<bool> dialogEnabled;
  static inline bool hourglass = false;
  static inline SHORT result = 0;
  static SHORT Command(LPCSTR, LPSTR out, WORD) {
    ++calls;
    if (dialog) dialogEnabled.push_back(IsWindowEnabled(dialog));
    hourglass = GetCursor() == LoadCursor(nullptr, IDC_WAIT);
    out[0] = 0;
    return result;
  }
};

TEST_F(ArchiveTest, TheArchiverRunsUnderTheHourglassWithTheDialogDisabled) {
  WriteMembers("ARC.LZH", 1);
  for (SHORT result : {SHORT{0}, SHORT{5}}) {
    t::ClearModalHistory();
    win::RegisterModule("LHA.DLL",
                        {{1, "LhaCommand", reinterpret_cast<FARPROC>(&FakeArchiver::Command)}});
    FakeArchiver::calls = 0;
    FakeArchiver::result = result;
    FakeArchiver::dialog = nullptr;
    FakeArchiver::dialogEnabled.clear();
    bool enabledAfter = false;
    AnswerBrowse("C:\\ARC.LZH");
    OnArchive([&](HWND d) {
      FakeArchiver::dialog = d;
      t::PressButton(d, archivetest::kAdd);  // the add, then the list read again
      enabledAfter = IsWindowEnabled(d);
    });
    EXPECT_TRUE(FakeArchiver::hourglass);
    if (result == 0) {
      EXPECT_EQ(FakeArchiver::calls, 3);
      EXPECT_EQ(FakeArchiver::dialogEnabled, (std::vector<bool>{false, false}));
      EXPECT_TRUE(enabledAfter);
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_EQ(FakeArchiver::calls, 1);
      EXPECT_EQ(Messages(), std::vector<std::string>{kNoArchive});
    }
  }
}

TEST_F(ArchiveTest, Screenshot) {
  CopyFixture("sjis-l1.lzh", "ARC.LZH");
  Run({"key Enter", "command 125", ShotLine("archive-dialog.png"), DumpLine(1), "key Escape",
       "quit"});
  // The archive dialog with every member the archiver lists.
  EXPECT_EQ(TopCaption(DumpText(1)), "ＬＨＡファイルの操作");
  std::vector<std::string> shown = ListTexts(DumpText(1), archivetest::kMemberList);
  std::string all;
  for (const std::string& t : shown) all += t + "\n";
  std::vector<std::string> want = ColumnsOf(RawListing("C:\\ARC.LZH"));
  ASSERT_FALSE(want.empty());
  for (const std::string& line : want)
    EXPECT_NE(all.find(line.substr(0, line.find_first_of(" \t"))), std::string::npos)
        << line << "\n"
        << all;
  EXPECT_NE(all.find("日本語"), std::string::npos) << all;
}

}  // namespace
