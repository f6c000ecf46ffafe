// Copies and moves onto a target whose alias stands for a file of another long name: that
// file is another file, kept whole, and the copy gets the source's own long name beside it.
#include "platform/win/dlg/DialogTestHooks.h"
#include "tests/ops/CopyCommandFixture.h"

namespace opstest {
namespace {

constexpr const char* kDone = "コピーが正常に終了しました";

class SharedAliasCopyTest : public CopyCommandTest {
 protected:
  void SetUp() override {
    CopyCommandTest::SetUp();
    Setting("Subdir", "0");  // files only, in name order
  }
  // The file screen of C:\S with its first `count` files marked, then `command`.
  static std::vector<std::string> MarkFirst(int count, const char* command) {
    std::vector<std::string> script = {Jump('S'), "key Enter", "key Down"};
    for (int i = 0; i < count; ++i) script.push_back("key Enter");  // marks and moves down
    script.push_back(command);
    script.push_back("quit");
    return script;
  }
};

// A file copy, a two-file copy and moves to another drive and on one drive: every file
// lands under its own long name and the one already there keeps its bytes.
TEST_F(SharedAliasCopyTest, FilesCopiedOrMovedBesideAFileSharingTheirAliasKeepItWhole) {
  struct Case {
    const char* what;
    const char* command;
    char drive;
    const char* targetDir;  // below the target drive's root
    std::vector<const char*> sources;
    bool moved;
  };
  const Case cases[] = {
      {"one file copied", "key Insert", 'D', "", {"LongFileNameA.txt"}, false},
      {"two files copied",
       "key Insert",
       'D',
       "",
       {"LongFileNameA.txt", "LongFileNameB.txt"},
       false},
      {"moved to another drive", "command 131", 'D', "", {"LongFileNameA.txt"}, true},
      {"moved on one drive", "command 131", 'C', "T", {"LongFileNameA.txt"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::test::ClearModalDialogHandlers();
    fs::remove_all(Host("C:\\S"));
    fs::remove_all(Host("C:\\T"));
    fs::remove_all(Host("D:\\"));
    for (const char* name : c.sources)
      Write(std::string("C:\\S\\") + name, std::string("new ") + name);
    std::string target = std::string(1, c.drive) + ":\\" + c.targetDir;
    std::string there = target.size() == 3 ? target : target + "\\";
    Write(there + "LongFileNameB.txt", "old B");
    ChooseDrive(c.drive);
    ChooseTarget(c.targetDir);
    std::string closing;
    OnClosing(&closing);
    Run(MarkFirst(static_cast<int>(c.sources.size()), c.command));
    EXPECT_EQ(closing, kDone);
    EXPECT_EQ(Read(there + "LongFileNameA.txt"), "new LongFileNameA.txt");
    if (c.sources.size() == 2) {
      EXPECT_EQ(Read(there + "LongFileNameB.txt"), "new LongFileNameB.txt")
          << "the file of the source's own name is replaced";
      EXPECT_EQ(Entries(target), "LongFileNameA.txt LongFileNameB.txt");
    } else {
      EXPECT_EQ(Read(there + "LongFileNameB.txt"), "old B");
    }
    EXPECT_EQ(fs::exists(Host("C:\\S\\LongFileNameA.txt")), !c.moved);
  }
}

// The directory copy command, with its dialog's defaults, copying every file, and newer
// files only where the file already there is the newer one: each copies the picture beside
// the other one.
TEST_F(SharedAliasCopyTest, ADirectoryCopyKeepsAnotherPictureThatSharesTheAlias) {
  struct Case {
    const char* what;
    int newerOnly;  // -1: as the dialog proposes
    int targetYear;
  };
  const Case cases[] = {
      {"the dialog's defaults", -1, 2023},
      {"every file", 0, 2023},
      {"newer files only", 1, 2025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::test::ClearModalDialogHandlers();
    fs::remove_all(Host("C:\\S"));
    fs::remove_all(Host("D:\\T"));
    Write("C:\\S\\IMG_20240101.jpg", "2024", -1, {DosDate(2024, 1, 1), DosTime(9, 0, 0)});
    Write("D:\\T\\IMG_20230101.jpg", "2023", -1, {DosDate(c.targetYear, 1, 1), DosTime(9, 0, 0)});
    ChooseDrive('D');
    ChooseTarget("T", [&c](HWND d) {
      if (c.newerOnly >= 0) win::test::SetItemChecked(d, 19, c.newerOnly == 1);
    });
    std::string closing;
    OnClosing(&closing);
    Run({Jump('S'), "command 109", "quit"});
    EXPECT_EQ(closing, kDone);
    EXPECT_EQ(Entries("D:\\T"), "IMG_20230101.jpg IMG_20240101.jpg");
    EXPECT_EQ(Read("D:\\T\\IMG_20230101.jpg"), "2023");
    EXPECT_EQ(Read("D:\\T\\IMG_20240101.jpg"), "2024");
  }
}

// A directory copy with subdirectories onto a drive where another long directory name holds
// the source subdirectory's alias: that directory and what lies below it are left whole, and
// the source's own long name gets the copy, made beside it or found there.
TEST_F(SharedAliasCopyTest, ADirectoryCopyKeepsAnotherDirectoryThatSharesTheAlias) {
  struct Case {
    const char* what;
    bool ownThere;  // D: already holds the source's own long name
  };
  const Case cases[] = {{"made beside it", false}, {"already there", true}};
  const std::string kInner = "\\Inner Folder One\\y.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    win::test::ClearModalDialogHandlers();
    fs::remove_all(Host("C:\\S"));
    fs::remove_all(Host("D:\\"));
    Write("C:\\S\\LongDirName A\\x.txt", "new x");
    Write("C:\\S\\LongDirName A" + kInner, "new y");
    Write("D:\\LongDirName B\\x.txt", "old B x");
    Write("D:\\LongDirName B" + kInner, "old B y");
    if (c.ownThere) Write("D:\\LongDirName A\\x.txt", "old A x");
    ChooseDrive('D');
    ChooseTarget("", [](HWND d) { win::test::SetItemChecked(d, 19, false); });  // every file
    std::string closing;
    OnClosing(&closing);
    Run({Jump('S'), "command 109", "quit"});
    EXPECT_EQ(closing, kDone);
    EXPECT_EQ(Entries("D:\\"), "LongDirName A LongDirName B");
    EXPECT_EQ(Read("D:\\LongDirName B\\x.txt"), "old B x");
    EXPECT_EQ(Read("D:\\LongDirName B" + kInner), "old B y");
    EXPECT_EQ(Read("D:\\LongDirName A\\x.txt"), "new x");
    EXPECT_EQ(Read("D:\\LongDirName A" + kInner), "new y");
  }
}

}  // namespace
}  // namespace opstest
