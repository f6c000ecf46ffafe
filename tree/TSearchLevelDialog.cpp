#include "tree/TSearchLevelDialog.h"

#include "common/CommandIds.h"
#include "platform/owl/TScrollBar.h"

namespace {

constexpr int kLevelEdit = 207;
constexpr int kLevelBar = 206;
constexpr int kDeepest = 32;

}  // namespace

TSearchLevelDialog::TSearchLevelDialog(TWindow* parent, int* level)
    : TDialog(parent, IDD_SEARCHLEVEL), m_level(level), m_bar(new TScrollBar(this, kLevelBar)) {}

void TSearchLevelDialog::SetupWindow() {
  TDialog::SetupWindow();
  SendDlgItemMessage(HWindow, kLevelEdit, EM_LIMITTEXT, 2, 0);
  SetDlgItemInt(HWindow, kLevelEdit, static_cast<UINT>(*m_level), TRUE);
  m_bar->SetRange(1, kDeepest);
  m_bar->SetPosition(kDeepest + 1 - *m_level);
}

void TSearchLevelDialog::WMVScroll(TMessage& msg) {
  if (reinterpret_cast<HWND>(msg.LParam) != m_bar->HWindow) {
    TDialog::WMVScroll(msg);
    return;
  }
  m_bar->ScrollMessage(msg.WParamLo(), static_cast<SHORT>(msg.WParamHi()));
  SetDlgItemInt(HWindow, kLevelEdit, static_cast<UINT>(kDeepest + 1 - m_bar->GetPosition()), TRUE);
}

void TSearchLevelDialog::Ok(TMessage& msg) {
  BOOL translated = FALSE;
  int value = static_cast<int>(GetDlgItemInt(HWindow, kLevelEdit, &translated, TRUE));
  *m_level = translated ? value : 0;
  TDialog::Ok(msg);
}
