// Each command goes to the controller of the screen shown: a screen's own commands bring up
// their dialogs there and do nothing on the other screen, which stays as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "common/CommandIds.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/app/ProgramFixture.h"

namespace t = win::test;
using apptest::VisibleOf;

namespace {

constexpr const char* kFileList = "NUV for Windows FILE";

class ScreenRoutingTest : public apptest::ProgramFixture {};

TEST_F(ScreenRoutingTest, ACommandActsOnlyOnTheScreenItBelongsTo) {
  std::ofstream(DriveC() / "A.TXT") << "a";
  struct Case {
    UINT command;
    bool fileScreen;
    int templateId;       // of the dialog that comes up (0: by caption, or none)
    const char* caption;  // UTF-8; nullptr with a template id of 0: nothing comes up
  };
  const Case cases[] = {
      {CM_SEARCHLEVEL, false, IDD_SEARCHLEVEL, nullptr},
      {CM_SEARCHLEVEL, true, 0, nullptr},
      {CM_DRIVECHANGE, false, IDD_DRIVESELECT, nullptr},
      {CM_DRIVECHANGE, true, 0, nullptr},
      {CM_DIRINFOSOURCE, false, IDD_DIRINFOSOURCE, nullptr},
      {CM_DIRINFOSOURCE, true, 0, nullptr},
      {CM_DISPLAYSETTINGS, false, IDD_DISPLAYSETTINGS, nullptr},
      {CM_TREEOUTPUT, false, IDD_TREEOUTPUT, nullptr},
      {CM_TREEOUTPUT, true, 0, nullptr},
      {CM_VIEWTEXT, true, IDD_TEXTVIEWER, nullptr},
      {CM_VIEWTEXT, false, 0, nullptr},
      {CM_SORT, true, IDD_SORT, nullptr},
      {CM_SORT, false, 0, nullptr},
      {CM_ATTRIBUTEFILTER, true, IDD_ATTRIBUTEFILTER, nullptr},
      {CM_ATTRIBUTEFILTER, false, 0, nullptr},
      {CM_MARK, true, 0, "ファイルのマーク"},
      {CM_MARK, false, 0, nullptr},
      {CM_DISPLAYMASK, true, 0, "表示ファイル変更"},
      {CM_DISPLAYMASK, false, 0, nullptr},
      // One command, two meanings: marking on the file screen, a new directory on the tree.
      {CM_MAKEDIRECTORY, true, 0, "ファイルのマーク"},
      {CM_MAKEDIRECTORY, false, 0, "ディレクトリ作成"},
  };
  for (const Case& c : cases) {
    const std::string label =
        "command " + std::to_string(c.command) + (c.fileScreen ? " on the file screen" : "");
    t::ClearModalHistory();
    // The viewer has only its close button.
    t::OnModalDialog({}, [](const t::ModalInfo& d) {
      t::PressButton(d.dialog, d.templateId == IDD_TEXTVIEWER ? IDOK : IDCANCEL);
    });
    std::vector<std::string> script;
    // On the file screen the cursor goes to the file, past the fixture's directory.
    if (c.fileScreen) script.insert(script.end(), {"key Enter", "key End"});
    script.insert(script.end(), {"command " + std::to_string(c.command), DumpLine(1), "quit"});
    Run(script);
    t::ClearModalDialogHandlers();
    const std::vector<t::ModalInfo>& shown = t::ModalHistory();
    if (c.templateId == 0 && !c.caption) {
      EXPECT_TRUE(shown.empty()) << label;
    } else {
      ASSERT_EQ(shown.size(), 1u) << label;
      if (c.templateId) {
        EXPECT_EQ(shown[0].templateId, c.templateId) << label;
      }
      if (c.caption) {
        EXPECT_EQ(win::ToUtf8(shown[0].caption), c.caption) << label;
      }
    }
    EXPECT_EQ(VisibleOf(DumpText(1), kFileList), c.fileScreen) << label;
  }
}

}  // namespace
