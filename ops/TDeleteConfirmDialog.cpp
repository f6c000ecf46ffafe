#include "ops/TDeleteConfirmDialog.h"

#include "common/ErrorBox.h"
#include "ops/TrashWording.h"

namespace {
constexpr int kTemplate = 42;
}

NUVW_RESPONSE_TABLE(TDeleteConfirmDialog, TDialog)
ON_CHILD_NOTIFY(TDeleteConfirmDialog::kAll, BN_CLICKED, All);
ON_CHILD_NOTIFY(TDeleteConfirmDialog::kNo, BN_CLICKED, No);
NUVW_END_RESPONSE_TABLE;

TDeleteConfirmDialog::TDeleteConfirmDialog(TWindow* parent, const std::string& name,
                                           unsigned attrib, int* answer, bool toTrash)
    : TDialog(parent, kTemplate),
      m_name(name),
      m_attrib(attrib),
      m_answer(answer),
      m_toTrash(toTrash) {}

void TDeleteConfirmDialog::SetupWindow() {
  TDialog::SetupWindow();
  if (m_toTrash) WordDialogForTrash(HWindow);
}

std::string TDeleteConfirmDialog::Question(const std::string& name, unsigned attrib, bool toTrash) {
  std::string close = LoadText(kStrDeleteItClose);
  if (toTrash) close = TrashWording(close);
  return LoadText((attrib & 0x01) ? kStrReadOnlyFileOpen : kStrFileOpen) + name + close;
}

void TDeleteConfirmDialog::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  const std::string text = Question(m_name, m_attrib, m_toTrash);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOut(dc, 5, 20, text.c_str(), static_cast<int>(text.size()));
}

void TDeleteConfirmDialog::Ok(TMessage& msg) {
  *m_answer = kYes;
  TDialog::Ok(msg);
}

void TDeleteConfirmDialog::All(TMessage&) {
  *m_answer = kAll;
  CloseWindow(IDOK);
}

void TDeleteConfirmDialog::No(TMessage&) {
  *m_answer = kNo;
  CloseWindow(IDOK);
}
