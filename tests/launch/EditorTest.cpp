#include <gtest/gtest.h>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/launch/LaunchFixture.h"

namespace t = win::test;
using launchtest::LaunchTest;
using launchtest::Start;

namespace {
constexpr int kProgramEdit = 202;
}

class EditorTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    MakeFile("DOCS/README.TXT", 10);
  }
  // The file screen in C:\DOCS with the cursor on README.TXT, then `lines`.
  void OnReadme(std::vector<std::string> lines) {
    std::vector<std::string> script{"key Enter", "command 118", "key Down"};
    script.insert(script.end(), lines.begin(), lines.end());
    script.push_back("quit");
    Run(script);
  }
};

TEST_F(EditorTest, BothStartNotepadWithThePathByDefault) {
  OnReadme({"command 129", "wait 100", "command 132"});
  std::vector<Start> starts = WaitStarts(2);
  ASSERT_EQ(starts.size(), 2u);
  for (const Start& s : starts)
    EXPECT_EQ(s.args, (std::vector<std::string>{"NOTEPAD.EXE", HostC("DOCS/README.TXT")}));
}

TEST_F(EditorTest, TheDialogsSetEachProgram) {
  struct Case {
    int command;
    WORD templateId;
    const char* caption;
    const char* key;
    const char* other;
  } cases[] = {
      {130, 200, "起動するエディタ設定", "Editor", "Viewer"},
      {133, 220, "起動するビュアー設定", "Viewer", "Editor"},
  };
  for (const Case& c : cases) {
    Setting("Editor", nullptr);
    Setting("Viewer", nullptr);
    std::string shown, caption;
    t::OnModalDialog({c.templateId, ""}, [&](const t::ModalInfo& d) {
      shown = t::ItemText(d.dialog, kProgramEdit);
      caption = win::ToUtf8(d.caption);
      t::SetItemText(d.dialog, kProgramEdit, "MYED.EXE");
      t::PressButton(d.dialog, IDOK);
    });
    t::OnModalDialog({c.templateId, ""}, [&](const t::ModalInfo& d) {
      t::SetItemText(d.dialog, kProgramEdit, "OTHER.EXE");
      t::PressButton(d.dialog, IDCANCEL);
    });
    OnReadme({"command " + std::to_string(c.command), "command " + std::to_string(c.command)});
    EXPECT_EQ(shown, "NOTEPAD.EXE") << c.key;
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(Stored(c.key), "MYED.EXE");
    EXPECT_EQ(Stored(c.other), "\x01") << "the other key is not written";
  }
  // The chosen program is the one started.
  MapProgram("MYED.EXE", "myed");
  Setting("Editor", "MYED.EXE");
  OnReadme({"command 129"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, (std::vector<std::string>{"myed", HostC("DOCS/README.TXT")}));
}

TEST_F(EditorTest, NothingStartsForAnEmptyValueADirectoryOrTheTreeScreen) {
  Setting("Editor", "");
  std::string message;
  t::OnModalDialog({0, "", true}, [&](const t::ModalInfo& m) {
    message = win::ToUtf8(m.text);
    t::PressButton(m.dialog, IDOK);
  });
  OnReadme({"command 129"});
  EXPECT_EQ(message, "ファイルの実行ができませんでした(2)");
  // ".." under the cursor, and the tree screen: nothing, and nothing said.
  Setting("Editor", nullptr);
  t::ClearModalHistory();
  Run({"command 129", "command 132", "key Enter", "command 118", "command 129", "command 132",
       "command 126", "quit"});
  std::vector<Start> starts = WaitStarts(1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].args, std::vector<std::string>{"CONTROL.EXE"});
  EXPECT_TRUE(t::ModalHistory().empty());
}

// A program that is not there is reported with the code of the failure.
TEST_F(EditorTest, AFailedStartIsReported) {
  Setting("Viewer", "C:\\NONE\\VIEW.EXE");
  std::string message;
  t::OnModalDialog({0, "", true}, [&](const t::ModalInfo& m) {
    message = win::ToUtf8(m.text);
    t::PressButton(m.dialog, IDOK);
  });
  OnReadme({"command 132"});
  EXPECT_EQ(message, "ファイルの実行ができませんでした(3)");
}
