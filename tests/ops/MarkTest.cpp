// Marking by pattern, marking all and the display mask on the file screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/OpsFixture.h"

using filestest::Snapshot;
using opstest::OpsTest;

namespace {

class MarkTest : public OpsTest {
 protected:
  void Files() {
    MakeDir("SUB");
    MakeFile("A.TXT", 10);
    MakeFile("B.TXT", 20);
    MakeFile("C.DOC", 40);
    MakeFile("D.EXE", 80);
    MakeFile("HID.TXT", 160, 0x02);
  }
};

struct PatternCase {
  const char* pattern;
  const char* listing;  // after C.DOC was marked by hand first
};

TEST_F(MarkTest, APatternMarksTheListedFilesItFindsAndKeepsOtherMarks) {
  const PatternCase cases[] = {
      {"*.TXT", "SUB *A.TXT *B.TXT *C.DOC D.EXE *HID.TXT"},
      {"*.txt", "SUB *A.TXT *B.TXT *C.DOC D.EXE *HID.TXT"},  // DOS upper-cases the pattern
      {"?.*", "SUB *A.TXT *B.TXT *C.DOC *D.EXE HID.TXT"},
      {"*", "SUB A.TXT B.TXT *C.DOC D.EXE HID.TXT"},  // no extension: finds nothing here
      {"", "SUB A.TXT B.TXT *C.DOC D.EXE HID.TXT"},   // passes the check, marks nothing
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    Files();
    win::test::ClearModalHistory();
    std::string initial;
    AnswerInput(c.pattern, &initial);
    Snapshot after;
    // C.DOC is line 3: marked with Enter first.
    Run({"key Enter", "key Down", "key Down", "key Down", "key Enter", "command 41", Probe(&after),
         "quit"});
    EXPECT_EQ(initial, "*.*");  // the mask
    EXPECT_EQ(after.Listing(), c.listing);
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(MarkTest, NineCharactersAreRefused) {
  Files();
  AnswerInput("ABCDEFGHI");
  std::string text;
  AnswerMessage(&text);
  Snapshot after;
  Run({"key Enter", "command 41", Probe(&after), "quit"});
  EXPECT_EQ(text, "ファイル名が正しくありません");
  EXPECT_EQ(after.markCount, 0);
}

// Shift+Home and command 128 mark every listed file without a dialog, never a directory;
// when all are marked already nothing changes.
TEST_F(MarkTest, MarkAllMarksEveryListedFileAndNeverADirectory) {
  Files();
  Snapshot first, again;
  Run({"key Enter", "key Shift+Home", Probe(&first), "command 128", Probe(&again), "quit"});
  EXPECT_EQ(first.Listing(), "SUB *A.TXT *B.TXT *C.DOC *D.EXE *HID.TXT");
  EXPECT_EQ(first.markedBytes, 310u);
  EXPECT_EQ(again.Listing(), first.Listing());
  EXPECT_EQ(again.markedBytes, 310u);
  for (const auto& m : win::test::ModalHistory()) EXPECT_NE(m.templateId, 32514);
}

// On an empty root nothing is done, and the request does not outlive it: once a file is
// listed, the next marking command asks for its pattern.
TEST_F(MarkTest, MarkAllOnAnEmptyRootIsConsumed) {
  // The root is looked at before the file is made: the listing follows the disk by itself.
  Snapshot empty, after;
  const std::string probeEmpty = Probe(&empty);
  win::test::OnModalDialog({4, ""}, [this](const win::test::ModalInfo& d) {
    MakeFile("ONE.TXT", 1);
    win::test::PressButton(d.dialog, IDOK);
  });
  std::string caption;
  win::test::OnModalDialog({32514, ""}, [&caption](const win::test::ModalInfo& d) {
    caption = win::ToUtf8(d.caption);
    win::test::PressButton(d.dialog, IDCANCEL);
  });
  Run({"key Enter", probeEmpty, "command 128", "command 103", "command 110", "command 41",
       Probe(&after), "quit"});
  EXPECT_EQ(empty.count, 0);
  EXPECT_EQ(caption, "ファイルのマーク");
  EXPECT_EQ(after.Listing(), "ONE.TXT");
}

// The search path is the directory, a backslash and the pattern: a pattern of 12
// after a directory of 66 bytes fills the 80-byte buffer; after one of 67 it cannot be made,
// and the user is told instead of a search with a path no buffer holds.
TEST_F(MarkTest, MarkingSearchesOnlyWhenItsSearchPathFits) {
  struct Case {
    size_t length;  // of the listed directory's DOS path
    char first;     // a tree of its own for each case
    int marked;
    const char* message;
  } cases[] = {{66, 'A', 1, ""}, {67, 'K', 0, "ディレクトリ名が長すぎます"}};
  for (const Case& c : cases) {
    std::vector<std::string> script;
    const std::string dir = MakeDeepDir(c.length, c.first, &script);
    MakeFile(dir + "/A", 1);
    AnswerInput("????????.???");
    std::string text;
    if (*c.message) AnswerMessage(&text);
    Snapshot after;
    script.insert(script.end(), {"key Enter", "command 41", Probe(&after), "quit"});
    Run(script);
    EXPECT_EQ(after.path.size(), c.length) << after.path;
    EXPECT_EQ(after.Listing(), c.marked ? ".. *A" : ".. A") << c.length;
    EXPECT_EQ(after.markCount, c.marked) << c.length;
    EXPECT_EQ(text, c.message) << c.length;
    RemoveDeepDir(dir);
  }
}

TEST_F(MarkTest, TheDisplayMaskListsOnlyItsFilesAndTheStatusCountsThem) {
  Files();
  std::string initial;
  AnswerInput("*.EXE", &initial);
  AnswerInput("");
  Snapshot exe, none;
  Run({"key Enter", "command 121", Probe(&exe), "command 121", Probe(&none), "quit"});
  EXPECT_EQ(initial, "*.*");
  EXPECT_EQ(exe.Listing(), "SUB D.EXE");
  EXPECT_EQ(exe.totalBytes, 80u);
  EXPECT_NE(exe.status.find("     1 個"), std::string::npos) << exe.status;
  EXPECT_EQ(none.Listing(), "SUB");  // directories whatever the mask
}

}  // namespace
