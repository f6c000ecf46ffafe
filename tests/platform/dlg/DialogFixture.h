// Headless fixture for dialog tests: a frame to own the dialogs, and the test's templates.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Windows.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/resource/ResourceRegistry.h"
#include "tests/support/HeadlessFixture.h"

namespace dlgtest {

// Template 300: every kind of control the dialog manager treats differently.
inline constexpr const char* kTemplates = R"RES(
DIALOG 300 10 10 200 140
  CAPTION "テスト"
  CONTROL STATIC -1 "名前(<1E>N<1F>):" 8 6 60 10
  CONTROL EDIT 101 "" 70 4 120 13 WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
  CONTROL BUTTON 102 "読み取り専用(<1E>R<1F>)" 8 24 120 12 BS_AUTOCHECKBOX | WS_TABSTOP
  CONTROL BUTTON -1 "種類(<1E>K<1F>)" 8 40 120 50 BS_GROUPBOX
  CONTROL BUTTON 103 "一(<1E>1<1F>)" 16 52 80 12 BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP
  CONTROL BUTTON 104 "二(<1E>2<1F>)" 16 64 80 12 BS_AUTORADIOBUTTON
  CONTROL BUTTON 105 "三(<1E>3<1F>)" 16 76 80 12 BS_AUTORADIOBUTTON
  CONTROL LISTBOX 106 "" 136 24 56 60 WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY
  CONTROL BUTTON 1 "OK" 40 116 50 15 BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP
  CONTROL BUTTON 107 "適用(<1E>A<1F>)" 110 116 50 15 WS_TABSTOP
  CONTROL BUTTON 2 "" 0 0 0 0 BS_OWNERDRAW | NOT WS_VISIBLE
END
)RES";

class DialogFixture : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    win::res::RemoveResources(win::res::Layer::Program);
    ASSERT_EQ(win::res::AddResources(kTemplates, "test dialogs"), "");
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "DialogTestFrame";
    RegisterClass(&wc);
    m_frame = CreateWindow("DialogTestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800,
                           600, nullptr, nullptr, nullptr, nullptr);
    win::test::ClearModalDialogHandlers();
    win::test::ClearModalHistory();
    Idle();
  }
  void TearDown() override {
    win::test::ClearModalDialogHandlers();
    win::res::RemoveResources(win::res::Layer::Program);
    HeadlessFixture::TearDown();
  }

  // Queues `keys`; once they are handled inside the modal loop, `inspect` runs and then
  // `finish` (keys that end the dialog) is queued.
  void DuringModal(std::vector<std::string> keys, std::function<void()> inspect,
                   std::vector<std::string> finish) {
    QueueScriptLines(keys);
    m_inspected = false;
    OnStarved([this, inspect, finish] {
      if (m_inspected) return;
      m_inspected = true;
      if (inspect) inspect();
      QueueScriptLines(finish);
    });
  }

  HWND m_frame = nullptr;
  bool m_inspected = false;
};

inline std::string Sjis(const char* utf8) {
  return win::ToCp932(utf8);
}

}  // namespace dlgtest
