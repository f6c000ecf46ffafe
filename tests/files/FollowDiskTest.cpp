// The file screen, the tree-mode file pane and the tree follow what another process does on
// the disk: files and directories made, removed and renamed appear without a rescan, the
// cursor stays on its file and the marks on the files still there. The other process acts
// while the version box is open, so the views also wait for the box to close.
#include <gtest/gtest.h>

#include <strings.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/TMainFrame.h"
#include "files/TFilePane.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/files/FileScreenFixture.h"
#include "tree/DriveTree.h"

namespace fs = std::filesystem;
using filestest::FileScreenTest;
using filestest::Snapshot;

namespace {

// Long enough for the views to see a change, short of anything a user would call slow.
constexpr const char* kSettle = "wait 600";

struct ViewState {
  std::string pane;     // the pane's names, joined with blanks
  std::string tree;     // "NAME/level" joined with blanks, the root left out
  std::string current;  // the current tree record's full path
};

class FollowDiskTest : public FileScreenTest {
 protected:
  // C: made empty again for the next case of a table.
  void EmptyDriveC() {
    fs::current_path(root_);  // the last run left its current directory in C:
    fs::remove_all(DriveC());
    fs::create_directories(DriveC());
  }
  // The script line during which another process runs `shell` (with C: as its directory).
  std::string ByAnotherProcess(const std::string& shell) {
    const std::string command = "cd '" + DriveC().string() + "' && " + shell;
    win::test::OnModalDialog({4, ""}, [command](const win::test::ModalInfo& d) {
      EXPECT_EQ(std::system(command.c_str()), 0) << command;
      win::test::PressButton(d.dialog, IDOK);
    });
    return "command 103";
  }
  // The script line that reads the pane and the tree.
  std::string ViewProbe(ViewState* into) {
    win::test::OnModalDialog({4, ""}, [into](const win::test::ModalInfo& d) {
      auto* frame = dynamic_cast<TMainFrame*>(TWindow::FromHandle(GetWindow(d.dialog, GW_OWNER)));
      if (frame) {
        TFilePane* pane = frame->FilePane();
        for (int i = 0; i < pane->NameCount(); ++i)
          into->pane += (i ? " " : "") + win::ToUtf8(pane->NameAt(i));
        DriveTree& tree = frame->Tree();
        for (int i = 1; i < tree.Count() - 1; ++i) {
          TreeEntry e = tree.EntryAt(i);
          into->tree += (i > 1 ? " " : "") + win::ToUtf8(e.Name) + "/" + std::to_string(e.Level);
        }
        into->current = win::ToUtf8(tree.FullPathOf(tree.CurrentIndex()));
      }
      win::test::PressButton(d.dialog, IDOK);
    });
    return "command 103";
  }
};

}  // namespace

// On the file screen of C:\ with A..D, the cursor on C.TXT and A.TXT and D.TXT marked.
TEST_F(FollowDiskTest, TheFileScreenKeepsItsCursorAndTheMarksOfFilesStillThere) {
  struct Case {
    const char* what;
    const char* shell;
    const char* listing;
    int cursor;
    uint64_t markedBytes;
  };
  const Case cases[] = {
      {"made", "echo 12345 > BB.TXT", "*A.TXT B.TXT BB.TXT C.TXT *D.TXT", 3, 1 + 4},
      {"removed", "rm B.TXT", "*A.TXT C.TXT *D.TXT", 1, 1 + 4},
      {"renamed", "mv D.TXT Z.TXT", "*A.TXT B.TXT C.TXT Z.TXT", 2, 1},
      // The cursor's own file gone: the cursor stays on its line.
      {"cursor's file removed", "rm C.TXT", "*A.TXT B.TXT *D.TXT", 2, 1 + 4},
      // A burst of changes is one re-read.
      {"many made", "for i in 1 2 3 4 5 6 7 8; do touch N$i.TXT; done",
       "*A.TXT B.TXT C.TXT *D.TXT N1.TXT N2.TXT N3.TXT N4.TXT N5.TXT N6.TXT N7.TXT N8.TXT", 2,
       1 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyDriveC();
    MakeFile("A.TXT", 1);
    MakeFile("B.TXT", 2);
    MakeFile("C.TXT", 3);
    MakeFile("D.TXT", 4);
    Snapshot before, after;
    Run({"key Enter", "key Enter", "key Down", "key Down", "key Enter", "key Up", Probe(&before),
         ByAnotherProcess(c.shell), kSettle, Probe(&after), "quit"});
    ASSERT_EQ(before.Listing(), "*A.TXT B.TXT C.TXT *D.TXT");
    ASSERT_EQ(before.names[before.cursor], "C.TXT");
    EXPECT_EQ(after.Listing(), c.listing);
    EXPECT_EQ(after.cursor, c.cursor);
    EXPECT_EQ(after.markCount, c.markedBytes == 1 ? 1 : 2);
    EXPECT_EQ(after.markedBytes, c.markedBytes);
  }
}

// The pane under the tree shows the current directory's files as they come and go.
TEST_F(FollowDiskTest, ThePaneFollowsItsDirectory) {
  struct Case {
    const char* what;
    const char* shell;
    const char* names;
  };
  const Case cases[] = {
      {"made", "touch A.TXT", "A.TXT X.TXT Y.TXT"},
      {"removed", "rm X.TXT", "Y.TXT"},
      {"renamed", "mv Y.TXT B.DOC", "B.DOC X.TXT"},
      {"of another directory", "touch SUB/Q.TXT", "X.TXT Y.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyDriveC();
    MakeDir("SUB");
    MakeFile("X.TXT", 1);
    MakeFile("Y.TXT", 1);
    ViewState before, after;
    Run({ViewProbe(&before), ByAnotherProcess(c.shell), kSettle, ViewProbe(&after), "quit"});
    ASSERT_EQ(before.pane, "X.TXT Y.TXT");
    EXPECT_EQ(after.pane, c.names);
  }
}

// The tree (the vertical one, three levels deep, A selected) follows directories made,
// removed and renamed below the drive; the selection stays on its directory while it is
// there, and goes up to the root when it is not.
TEST_F(FollowDiskTest, TheTreeFollowsDirectoriesBelowTheDrive) {
  struct Case {
    const char* what;
    const char* shell;
    const char* tree;
    const char* current;
  };
  const Case cases[] = {
      {"made in the root", "mkdir C", "A/1 OLD/2 B/1 C/1", "C:\\A"},
      {"made below", "mkdir A/NEW", "A/1 NEW/2 OLD/2 B/1", "C:\\A"},
      {"made at the search level's edge", "mkdir A/OLD/DEEP A/OLD/DEEP/DEEPER",
       "A/1 OLD/2 DEEP/3 B/1", "C:\\A"},
      {"removed", "rmdir A/OLD", "A/1 B/1", "C:\\A"},
      {"renamed", "mv B E", "A/1 OLD/2 E/1", "C:\\A"},
      {"the selected one removed", "rm -r A", "B/1", "C:\\"},
      {"the selected one renamed", "mv A Q", "B/1 Q/1 OLD/2", "C:\\"},
      {"a file made", "touch A/F.TXT", "A/1 OLD/2 B/1", "C:\\A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyDriveC();
    MakeDir("A/OLD");
    MakeDir("B");
    Setting("Treemode", "0");
    Setting("Level", "3");
    ViewState before, after;
    Run({"key Down", ViewProbe(&before), ByAnotherProcess(c.shell), kSettle, ViewProbe(&after),
         "quit"});
    ASSERT_EQ(before.tree, "A/1 OLD/2 B/1");
    ASSERT_EQ(before.current, "C:\\A");
    EXPECT_EQ(after.tree, c.tree);
    EXPECT_EQ(after.current, c.current);
  }
}

// With the cache kept, the cache file follows the tree as after a rescan.
TEST_F(FollowDiskTest, TheTreeCacheFollowsTheTree) {
  MakeDir("A");
  Setting("FileGetInfo", "1");
  ViewState after;
  Run({ByAnotherProcess("mkdir NEWDIR"), kSettle, ViewProbe(&after), "quit"});
  EXPECT_EQ(after.tree, "A/1 NEWDIR/1");
  // The DOS layer names the file it makes in lower case on the host.
  std::string bytes;
  for (const auto& e : fs::directory_iterator(DriveC())) {
    if (strcasecmp(e.path().filename().c_str(), "TREEINFO.NUV") != 0) continue;
    std::ifstream cache(e.path(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(cache), {});
  }
  EXPECT_NE(bytes.find("NEWDIR"), std::string::npos);
}

// A tree delete removes its records one by one and the watches follow each time: afterwards
// the directories that stayed, some now at other places in the tree, still follow others.
TEST_F(FollowDiskTest, TheTreeFollowsDirectoriesThatStayedAfterADelete) {
  MakeDir("A/X");
  MakeDir("A/Y/Z");
  MakeDir("B");
  MakeDir("C/D");
  Setting("Treemode", "0");
  Setting("Level", "3");
  Setting("Gomibako", "0");
  win::test::OnModalDialog({119, ""},
                           [](const auto& d) { win::test::PressButton(d.dialog, IDOK); });
  ViewState after;
  // The delete's own changes are followed first, so only the watches can show the new ones.
  Run({"key Down", "key Delete", kSettle, ByAnotherProcess("mkdir B/NEW C/D/DEEP C/E"), kSettle,
       ViewProbe(&after), "quit"});
  EXPECT_FALSE(fs::exists(DriveC() / "A"));
  EXPECT_EQ(after.tree, "B/1 NEW/2 C/1 D/2 DEEP/3 E/2");
  EXPECT_EQ(after.current, "C:\\");
}
