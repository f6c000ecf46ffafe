// Aliases stay with their files while the program runs: a file that goes never hands its
// alias to another, so the files a user marked or picked are the ones acted on.
#include "app/TMainFrame.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/CopyCommandFixture.h"

namespace opstest {
namespace {

class StableAliasTest : public CopyCommandTest {
 protected:
  void SetUp() override {
    CopyCommandTest::SetUp();
    Setting("Subdir", "0");  // files only, in name order
  }
};

// The first move takes the literal LONGNA~1.TXT away; the second marked file is still the
// one the user marked, not the one that would sort into its number now.
TEST_F(StableAliasTest, MovingMarkedFilesMovesThoseFilesWhenAnEarlierOneLeaves) {
  Write("C:\\S\\LONGNA~1.TXT", "literal");
  Write("C:\\S\\longname_one.txt", "one");  // LONGNA~2.TXT
  Write("C:\\S\\longname_two.txt", "two");  // LONGNA~3.TXT
  fs::create_directories(Host("D:\\"));
  ChooseDrive('D');
  ChooseTarget("");
  std::string closing;
  OnClosing(&closing);
  Run({Jump('S'), "key Enter", "key Down", "key Enter", "key Enter", "command 131", "quit"});
  EXPECT_EQ(closing, "コピーが正常に終了しました");
  EXPECT_EQ(Entries("D:\\"), "LONGNA~1.TXT longname_one.txt");
  EXPECT_EQ(Read("D:\\longname_one.txt"), "one");
  EXPECT_EQ(Entries("C:\\S"), "longname_two.txt");
}

// Another program deletes the file under the cursor and some other part of the program lists
// the directory before the rename: the rename fails as for a file that is gone, and the next
// long name, which would have taken the alias by then, keeps its name.
TEST_F(StableAliasTest, ARenameOfAFileAnotherProgramDeletedReachesNoOtherFile) {
  Write("C:\\S\\report_bb.txt", "bb");  // REPORT~1.TXT
  Write("C:\\S\\report_cc.txt", "cc");  // REPORT~2.TXT
  OnInput("NEW.TXT");
  std::string error;
  win::test::OnModalDialog({0, "", true}, [&error](const win::test::ModalInfo& d) {
    error = win::ToUtf8(d.text);
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({Jump('S'), "key Enter", "key Down", Act([this](TMainFrame&) {
         fs::remove(Host("C:\\S\\report_bb.txt"));
         dos::find_t f{};
         for (unsigned r = dos::_dos_findfirst("C:\\S\\*.*", 0x37, &f); r == 0;)
           r = dos::_dos_findnext(&f);
       }),
       "command 106", "quit"});
  EXPECT_EQ(error, "ファイル名の変更ができませんでした(2)");
  EXPECT_EQ(Entries("C:\\S"), "report_cc.txt");
  EXPECT_EQ(Read("C:\\S\\report_cc.txt"), "cc");
}

}  // namespace
}  // namespace opstest
