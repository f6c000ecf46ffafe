// The question before a copy replaces a file, through the real program: each answer (and
// Escape) in a file copy, a directory copy and a drop, the question's lines, and the runs that
// never ask.
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/CopyCommandFixture.h"
#include "tests/support/HeadlessFixture.h"

namespace opstest {
namespace {

constexpr WORD kQuestion = 237;
constexpr int kReplace = 1, kAll = 43, kSkip = 7, kAbort = 3;
constexpr int kEscape = 0;  // the key, not a button

constexpr const char* kSucceeded = "コピーが正常に終了しました";
constexpr const char* kAborted = "コピーを中止しました";

enum class Kind { FileCopy, DirectoryCopy, Drop };

class ReplaceQuestionTest : public CopyCommandTest {
 protected:
  void SetUp() override {
    CopyCommandTest::SetUp();
    Setting("Subdir", "0");  // the file screen lists files only, in name order
    Setting("DropKakunin", "0");
    Setting("Uwagaki", "1");
  }
  // C:\S holds the new A.TXT and B.TXT, C:\T the old ones.
  void Files() {
    Write("C:\\S\\A.TXT", "new a", -1, {DosDate(2021, 5, 6), DosTime(7, 8, 0)});
    Write("C:\\S\\B.TXT", "new b");
    Write("C:\\T\\A.TXT", "old", -1, {DosDate(2020, 1, 2), DosTime(3, 4, 0)});
    Write("C:\\T\\B.TXT", "old");
  }
  // Answers the questions in turn, keeping their three lines (UTF-8).
  void Answer(const std::vector<int>& answers, std::vector<std::vector<std::string>>* lines) {
    for (int answer : answers) {
      win::test::OnModalDialog({kQuestion, ""}, [answer, lines](const win::test::ModalInfo& d) {
        std::vector<std::string> shown;
        for (int id = 10; id <= 12; ++id)
          shown.push_back(win::ToUtf8(win::test::ItemText(d.dialog, id)));
        lines->push_back(shown);
        if (answer != kEscape) {
          win::test::PressButton(d.dialog, answer);
          return;
        }
        // The key as it reaches the focused button.
        PostMessage(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessage(GetFocus(), WM_KEYUP, VK_ESCAPE, 0);
      });
    }
  }
  std::vector<std::string> Script(Kind kind) const {
    switch (kind) {
      case Kind::FileCopy:  // A and B marked on the file screen of C:\S
        return {Jump('S'), "key Enter", "key Down", "key Enter", "key Enter", "key Insert", "quit"};
      case Kind::DirectoryCopy:
        return {Jump('S'), "command 109", "quit"};
      case Kind::Drop:  // onto the file screen of C:\T
        return {Jump('T'), "key Enter",
                "drop 300 300 " + testkit::QuoteScriptWord(Host("C:\\S\\A.TXT").string()) + " " +
                    testkit::QuoteScriptWord(Host("C:\\S\\B.TXT").string()),
                "quit"};
    }
    return {};
  }
  static int Questions() {
    int n = 0;
    for (const auto& m : win::test::ModalHistory()) n += m.templateId == kQuestion;
    return n;
  }
};

TEST_F(ReplaceQuestionTest, EachAnswerAndEscapeInAFileCopyADirectoryCopyAndADrop) {
  struct Case {
    const char* what;
    std::vector<int> answers;
    const char* a;  // C:\T\A.TXT afterwards
    const char* b;
    const char* closing;  // of a run (a drop has none)
  } cases[] = {
      {"replace, then skip", {kReplace, kSkip}, "new a", "old", kSucceeded},
      {"replace all", {kAll}, "new a", "new b", kSucceeded},
      {"skip, then replace", {kSkip, kReplace}, "old", "new b", kSucceeded},
      {"abort", {kAbort}, "old", "old", kAborted},
      {"Escape twice", {kEscape, kEscape}, "old", "old", kSucceeded},
  };
  for (Kind kind : {Kind::FileCopy, Kind::DirectoryCopy, Kind::Drop}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + " in kind " + std::to_string(int(kind));
      Files();
      win::test::ClearModalHistory();
      win::test::ClearModalDialogHandlers();
      std::vector<std::vector<std::string>> lines;
      std::string closing;
      if (kind != Kind::Drop) {
        ChooseDrive('C');
        // The directory copy without subdirectories and newer-only cleared: a plain copy.
        ChooseTarget("T", [kind](HWND d) {
          if (kind == Kind::DirectoryCopy) win::test::SetItemChecked(d, 19, false);
        });
        OnClosing(&closing);
      }
      Answer(c.answers, &lines);
      Run(Script(kind));
      EXPECT_EQ(Questions(), static_cast<int>(c.answers.size())) << what;
      EXPECT_EQ(Read("C:\\T\\A.TXT"), c.a) << what;
      EXPECT_EQ(Read("C:\\T\\B.TXT"), c.b) << what;
      EXPECT_EQ(Read("C:\\S\\A.TXT"), "new a") << what;
      EXPECT_EQ(closing, kind == Kind::Drop ? "" : c.closing) << what;
      // The first question names A.TXT with both sizes and dates.
      ASSERT_FALSE(lines.empty()) << what;
      EXPECT_EQ(lines[0], (std::vector<std::string>{"A.TXT は既にあります。上書きしますか？",
                                                    "既存: 3 バイト  20-01-02  3:04",
                                                    "新規: 5 バイト  21-05-06  7:08"}))
          << what;
    }
  }
}

// A newer-only copy keeps its own rule; with the option off a copy replaces without a word.
TEST_F(ReplaceQuestionTest, NewerOnlyCopiesAndTheOptionOffAskNothing) {
  Files();
  ChooseDrive('C');
  ChooseTarget("T");  // with subdirectories and newer-only, as the dialog opens
  std::string closing;
  OnClosing(&closing);
  Run({Jump('S'), "command 109", "quit"});
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(Read("C:\\T\\A.TXT"), "new a") << "the source is newer";

  Files();
  Setting("Uwagaki", "0");
  ChooseDrive('C');
  ChooseTarget("T");
  OnClosing(&closing);
  Run({Jump('S'), "key Enter", "key Down", "key Enter", "key Enter", "key Insert", "quit"});
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(closing, kSucceeded);
  EXPECT_EQ(Read("C:\\T\\A.TXT"), "new a");
  EXPECT_EQ(Read("C:\\T\\B.TXT"), "new b");
}

}  // namespace
}  // namespace opstest
