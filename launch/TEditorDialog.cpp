#include "launch/TEditorDialog.h"

#include "launch/ProgramBrowse.h"

namespace {
constexpr int kProgramEdit = 202;
constexpr int kBrowse = 201;
}  // namespace

NUVW_RESPONSE_TABLE(TEditorDialog, TDialog)
ON_CHILD_NOTIFY(kBrowse, BN_CLICKED, Browse);
NUVW_END_RESPONSE_TABLE;

TEditorDialog::TEditorDialog(TWindow* parent, int templateId, char* buffer)
    : TDialog(parent, templateId), m_buffer(buffer) {}

void TEditorDialog::SetupWindow() {
  TDialog::SetupWindow();
  SendDlgItemMessage(HWindow, kProgramEdit, EM_LIMITTEXT, kTextBytes - 1, 0);
  SetDlgItemText(HWindow, kProgramEdit, m_buffer);
}

void TEditorDialog::Browse(TMessage&) {
  BrowseProgramInto(HWindow, kProgramEdit, kTextBytes);
}

void TEditorDialog::Ok(TMessage& msg) {
  GetDlgItemText(HWindow, kProgramEdit, m_buffer, kTextBytes);
  TDialog::Ok(msg);
}
