#include <gtest/gtest.h>

#include <sstream>

#include "platform/owl/TDialog.h"
#include "platform/win/user/Screen.h"
#include "tests/platform/dlg/DialogFixture.h"

namespace {

using dlgtest::DialogFixture;
using dlgtest::Sjis;

class TSampleDialog : public TDialog {
 public:
  explicit TSampleDialog(TWindow* parent) : TDialog(parent, 300) {
    // A child object bound to the template's edit by id.
    m_edit = new TWindow(this, "");
    m_edit->Attr.Id = 101;
    m_edit->DisableAutoCreate();
  }
  void SetupWindow() override {
    TDialog::SetupWindow();
    setupSawEdit = GetDlgItem(HWindow, 101) != nullptr;
    editBound = m_edit->HWindow == GetDlgItem(HWindow, 101);
  }
  BOOL CanClose() override { return allowClose; }
  void Paint(HDC dc, BOOL, PAINTSTRUCT&) override {
    std::string face = Sjis("ダイアログの面");
    TextOut(dc, 8, 100, face.c_str(), static_cast<int>(face.size()));
  }

  bool setupSawEdit = false;
  bool editBound = false;
  bool allowClose = true;
  int checkClicks = 0;

 protected:
  void CheckClicked(TMessage&) { ++checkClicks; }
  void Apply(TMessage&) { CloseWindow(42); }

 private:
  TWindow* m_edit;
  NUVW_DECLARE_RESPONSE_TABLE(TSampleDialog);
};

NUVW_RESPONSE_TABLE(TSampleDialog, TDialog)
ON_CHILD_NOTIFY(102, BN_CLICKED, CheckClicked);
ON_CHILD_NOTIFY(107, BN_CLICKED, Apply);
NUVW_END_RESPONSE_TABLE;

class TDialogTest : public DialogFixture {};

TEST_F(TDialogTest, ExecuteRunsSetupNotificationsAndEndsWithTheResult) {
  TSampleDialog dialog(nullptr);
  QueueScriptLines({"key Alt+R", "key Alt+R", "key Alt+A"});
  EXPECT_EQ(dialog.Execute(), 42);
  EXPECT_TRUE(dialog.setupSawEdit);
  EXPECT_TRUE(dialog.editBound);
  EXPECT_EQ(dialog.checkClicks, 2);
  EXPECT_EQ(dialog.HWindow, nullptr);
}

TEST_F(TDialogTest, OkWaitsForCanCloseCancelDoesNot) {
  TSampleDialog dialog(nullptr);
  dialog.allowClose = false;
  bool stillUp = false;
  DuringModal({"key Enter"}, [&] { stillUp = dialog.HWindow != nullptr; }, {"key Escape"});
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_TRUE(stillUp);
  dialog.allowClose = true;
  QueueScriptLines({"key Enter"});
  EXPECT_EQ(dialog.Execute(), IDOK);
}

TEST_F(TDialogTest, PaintDrawsOnTheDialogFace) {
  TSampleDialog dialog(nullptr);
  std::string dump;
  DuringModal({},
              [&] {
                std::ostringstream out;
                win::WriteScreenDump(out);
                dump = out.str();
              },
              {"key Escape"});
  dialog.Execute();
  EXPECT_NE(dump.find("text 8 100 \"ダイアログの面\""), std::string::npos) << dump;
}

}  // namespace
