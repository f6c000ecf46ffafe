#include <algorithm>

#include "app/TMainFrame.h"
#include "ops/DirectoryCopyStep.h"
#include "ops/TransferFile.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/shell/Sound.h"
#include "tests/ops/CopyCommandFixture.h"
#include "tests/support/BindMount.h"
#include "tree/DriveTree.h"

namespace opstest {
namespace {

constexpr unsigned kHiddenSystem = dos::A_HIDDEN | dos::A_SYSTEM | dos::A_ARCH;

struct TreeLook {
  std::string current;  // path below the root of the current record
  int count = 0;
  int drive = -1;
  std::vector<std::string> paths;
};

class DirectoryCopyTest : public CopyCommandTest {
 protected:
  std::string Look(TreeLook* into) {
    return Act([into](TMainFrame& frame) {
      DriveTree& tree = frame.Tree();
      into->current = tree.PathOf(tree.CurrentIndex());
      into->count = tree.Count();
      into->drive = tree.Drive();
      for (int i = 0; i < tree.Count() - 1; ++i) into->paths.push_back(tree.PathOf(i));
    });
  }
  static bool Has(const TreeLook& t, const std::string& path) {
    return std::find(t.paths.begin(), t.paths.end(), path) != t.paths.end();
  }
  // The directory step alone over the subtree of C:\`below`, into `target`.
  std::string StartWalk(const std::string& below, const std::string& target, WORD method,
                        StepLog* log) {
    return Act([below, target, method, log](TMainFrame& frame) {
      int row = RowOf(frame, below);
      ASSERT_GE(row, 0) << below;
      CopyRun& run = frame.Run();
      run.method = method;
      run.sourceRoot = run.currentSource = "C:\\" + below;
      run.targetRoot = run.currentTarget = target;
      auto step = std::make_unique<DirectoryCopyStep>(frame.HWindow, SubtreeOf(frame.Tree(), row),
                                                      false, frame.Tree().Drive());
      frame.StartCopyRun("", run.sourceRoot.c_str(), target.c_str(),
                         std::make_unique<LoggedStep>(std::move(step), log));
    });
  }
  // The file lines that followed a copy, in order, repeats left out.
  static std::vector<std::string> Lines(const StepLog& log) {
    std::vector<std::string> out;
    for (const auto& l : log.fileLines)
      if (out.empty() || out.back() != l) out.push_back(l);
    return out;
  }
  void SourceTree() {
    Write("C:\\S\\A.TXT", "a");
    Write("C:\\S\\H.SYS", "h", kHiddenSystem);
    Write("C:\\S\\X\\Y\\B.TXT", "b");
    fs::create_directories(Host("C:\\S\\E"));
    fs::create_directories(Host("C:\\T"));
  }
};

TEST_F(DirectoryCopyTest,
       WithSubdirectoriesTheSubtreeIsMadeBelowTheTargetAndTheSourceIsSelectedAgain) {
  SourceTree();
  ChooseDrive('C');
  ChooseTarget("T");
  std::string closing;
  OnClosing(&closing);
  TreeLook after;
  Run({Jump('S'), "command 109", Look(&after), "quit"});
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("C:\\T"), "A.TXT E H.SYS X") << "no level of its own for the source";
  EXPECT_EQ(Read("C:\\T\\X\\Y\\B.TXT"), "b");
  EXPECT_TRUE(fs::is_directory(Host("C:\\T\\E"))) << "empty directories are made too";
  EXPECT_EQ(Attrib("C:\\T\\H.SYS") & 0x07, dos::A_HIDDEN | dos::A_SYSTEM);
  // The tree was built again with the new directories, the cursor back on the source.
  EXPECT_TRUE(Has(after, "T\\X\\Y"));
  EXPECT_TRUE(Has(after, "T\\E"));
  EXPECT_EQ(after.current, "S");
}

TEST_F(DirectoryCopyTest, WithoutSubdirectoriesOnlyTheDirectorysOwnFilesAreCopied) {
  SourceTree();
  ChooseDrive('C');
  ChooseTarget("T", [](HWND d) {
    EXPECT_TRUE(win::test::IsItemChecked(d, 18));
    EXPECT_TRUE(win::test::IsItemChecked(d, 19));
    win::test::SetItemChecked(d, 18, false);
    win::test::SetItemChecked(d, 19, false);
  });
  std::string closing;
  OnClosing(&closing);
  TreeLook after;
  Run({Jump('S'), "command 109", Look(&after), "quit"});
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("C:\\T"), "A.TXT H.SYS");
  EXPECT_FALSE(Has(after, "T\\X")) << "nothing to rescan for";
  EXPECT_EQ(after.current, "S");
}

TEST_F(DirectoryCopyTest, NewerOnlyTwiceCopiesNothingTheSecondTimeAndNamesEachRefusal) {
  Write("C:\\S\\A.TXT", "a");
  Write("C:\\S\\H.TXT", "h", dos::A_HIDDEN | dos::A_ARCH);
  Write("C:\\S\\R.TXT", "r", dos::A_RDONLY | dos::A_ARCH);
  Write("C:\\S\\Y.TXT", "y", dos::A_SYSTEM | dos::A_ARCH);
  fs::create_directories(Host("D:\\T"));
  StepLog first, second;
  std::string closing1, closing2;
  OnClosing(&closing1);
  OnClosing(&closing2);
  Run({StartWalk("S", "D:\\T", 3, &first), StartWalk("S", "D:\\T", 3, &second), "quit"});
  EXPECT_EQ(Lines(first),
            (std::vector<std::string>{
                "ｺﾋﾟｰﾌｧｲﾙ:A.TXT をコピーしました", "ｺﾋﾟｰﾌｧｲﾙ:H.TXT をコピーしました",
                "ｺﾋﾟｰﾌｧｲﾙ:R.TXT をコピーしました", "ｺﾋﾟｰﾌｧｲﾙ:Y.TXT をコピーしました"}));
  EXPECT_EQ(Lines(second), (std::vector<std::string>{"ｺﾋﾟｰﾌｧｲﾙ:A.TXT は最新ファイルです",
                                                     "ｺﾋﾟｰﾌｧｲﾙ:H.TXT は隠しファイルファイルです",
                                                     "ｺﾋﾟｰﾌｧｲﾙ:R.TXT はリードオンリーファイルです",
                                                     "ｺﾋﾟｰﾌｧｲﾙ:Y.TXT はシステムファイルです"}));
  EXPECT_EQ(closing2, "コピーが正常に終了しました") << "refusals never stop the run";
}

TEST_F(DirectoryCopyTest, ARootTargetTakesARelativePathOf67AndRefuses68) {
  // Six levels of eight characters and their backslashes are 54; the last name makes 63 or 64.
  std::string base = "S";
  std::string rel;
  for (char c = 'A'; c <= 'F'; ++c) rel += std::string(8, c) + "\\";
  Write("C:\\" + base + "\\" + rel + "ABCDEFG.I\\IN.TXT", "63");
  Write("C:\\" + base + "\\" + rel + "ABCDEFGH.I\\OUT.TXT", "64");
  StepLog log;
  std::string closing, error;
  OnError(&error);
  OnClosing(&closing);
  Run({StartWalk("S", "D:\\", 1, &log), "quit"});
  EXPECT_EQ(error, "ディレクトリ名が長すぎます");
  EXPECT_EQ(Read("D:\\" + rel + "ABCDEFG.I\\IN.TXT"), "63");
  EXPECT_FALSE(fs::exists(Host("D:\\" + rel + "ABCDEFGH.I")));
  EXPECT_EQ(closing, "コピーが正常に終了しました") << "the run goes on after the refusal";
}

TEST_F(DirectoryCopyTest, DirectoriesBelowTheSearchLevelAreNotCopied) {
  Setting("Level", "2");
  Write("C:\\S\\X\\IN.TXT", "x");
  Write("C:\\S\\X\\Y\\DEEP.TXT", "y");
  StepLog log;
  std::string closing;
  OnClosing(&closing);
  Run({StartWalk("S", "D:\\", 1, &log), "quit"});
  EXPECT_EQ(Entries("D:\\X"), "IN.TXT");
}

// C:\S\BIND shows C:\OTHER, on the same device: the walk does not enter it, and the run
// fails there, naming it, with what came before it copied.
TEST_F(DirectoryCopyTest, ABindMountInTheSourceIsNotEnteredAndTheRunFailsThere) {
  Write("C:\\S\\A.TXT", "a");
  Write("C:\\OTHER\\O.TXT", "o");
  fs::create_directories(Host("C:\\S\\BIND"));
  testkit::ScopedBindMount bind(Host("C:\\OTHER"), Host("C:\\S\\BIND"));
  if (!bind.Mounted()) GTEST_SKIP() << bind.Why();
  StepLog log;
  std::string closing;
  OnClosing(&closing);
  Run({StartWalk("S", "D:\\", 1, &log), "quit"});
  EXPECT_EQ(closing, "コピーに失敗しました");
  EXPECT_EQ(Entries("D:\\"), "A.TXT");
  ASSERT_FALSE(Lines(log).empty());
  EXPECT_EQ(Lines(log).back(), "ｺﾋﾟｰﾌｧｲﾙ:BIND をコピーできませんでした");
}

TEST_F(DirectoryCopyTest, IntoItsOwnSubdirectoryOnlyTheDirectoriesOfTheStartAreVisited) {
  Write("C:\\S\\A.TXT", "a");
  Write("C:\\S\\T\\B.TXT", "b");
  Write("C:\\S\\T\\U\\C.TXT", "c");
  ChooseDrive('C');
  ChooseTarget("S\\T");
  std::string closing;
  OnClosing(&closing);
  TreeLook after;
  Run({Jump('S'), "command 109", Look(&after), "quit"});
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("C:\\S\\T"), "A.TXT B.TXT T U");
  // T held A.TXT by the time its own files were copied.
  EXPECT_EQ(Entries("C:\\S\\T\\T"), "A.TXT B.TXT U");
  EXPECT_EQ(Entries("C:\\S\\T\\T\\U"), "C.TXT");
  EXPECT_FALSE(fs::exists(Host("C:\\S\\T\\T\\T"))) << "the new directories are not walked";
  EXPECT_TRUE(Has(after, "S\\T\\T\\U"));
  EXPECT_EQ(after.current, "S");
}

TEST_F(DirectoryCopyTest, TheSameDirectoryAndAMissingTargetAreRefused) {
  struct Case {
    const char* target;
    bool removeFirst;
    const char* message;
  };
  for (const Case& c : {Case{"S", false, "同じディレクトリにはコピーできません"},
                        Case{"T", true, "ディレクトリは存在しません"}}) {
    win::test::ClearModalDialogHandlers();
    Write("C:\\S\\A.TXT", "a");
    fs::create_directories(Host("C:\\T"));
    ChooseDrive('C');
    bool remove = c.removeFirst;
    ChooseTarget(c.target, [this, remove](HWND) {
      if (remove) fs::remove_all(Host("C:\\T"));
    });
    std::string error;
    OnError(&error);
    win::ClearRecordedSounds();
    TreeLook after;
    Run({Jump('S'), "command 109", Look(&after), "quit"});
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ERROR.WAV"}) << "no run started";
    EXPECT_EQ(after.current, "S");
  }
}

TEST_F(DirectoryCopyTest, ToAnotherDriveTheCurrentTreeIsNotScannedAgain) {
  SourceTree();
  fs::create_directories(Host("D:\\T"));
  ChooseDrive('D');
  ChooseTarget("T");
  std::string closing;
  OnClosing(&closing);
  TreeLook before, after;
  Run({Jump('S'), Look(&before), "command 109", Look(&after), "quit"});
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("D:\\T"), "A.TXT E H.SYS X");
  EXPECT_EQ(after.paths, before.paths);
  EXPECT_EQ(after.current, "S");
  EXPECT_EQ(after.drive, 2);
}

TEST_F(DirectoryCopyTest, TheSourceUnderAnotherDriveLetterFailsAtItsFirstFileAndLosesNothing) {
  Write("C:\\S\\A.TXT", "keep me");
  ChooseDrive('E');
  ChooseTarget("S", [](HWND d) { win::test::SetItemChecked(d, 19, false); });
  std::string closing;
  OnClosing(&closing);
  Run({Jump('S'), "command 109", "quit"});
  EXPECT_EQ(closing, "コピーに失敗しました");
  EXPECT_EQ(Read("C:\\S\\A.TXT"), "keep me");
}

}  // namespace
}  // namespace opstest
