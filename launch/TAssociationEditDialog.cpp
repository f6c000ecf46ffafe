#include "launch/TAssociationEditDialog.h"

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "launch/ProgramBrowse.h"

namespace {

constexpr int kProgramEdit = 104;
constexpr int kExtEdit = 105;
constexpr int kPatternEdit = 110;
constexpr int kBrowse = 109;

}  // namespace

NUVW_RESPONSE_TABLE(TAssociationEditDialog, TDialog)
ON_CHILD_NOTIFY(kBrowse, BN_CLICKED, Browse);
NUVW_END_RESPONSE_TABLE;

TAssociationEditDialog::TAssociationEditDialog(TWindow* parent, UINT captionString, char* program,
                                               char* ext, char* pattern)
    : TDialog(parent, IDD_ASSOCIATIONEDIT),
      m_caption(captionString),
      m_program(program),
      m_ext(ext),
      m_pattern(pattern) {}

void TAssociationEditDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetWindowText(HWindow, LoadText(m_caption).c_str());
  SendDlgItemMessage(HWindow, kProgramEdit, EM_LIMITTEXT, 80, 0);
  SendDlgItemMessage(HWindow, kExtEdit, EM_LIMITTEXT, 3, 0);
  SendDlgItemMessage(HWindow, kPatternEdit, EM_LIMITTEXT, 80, 0);
  SetDlgItemText(HWindow, kProgramEdit, m_program);
  SetDlgItemText(HWindow, kExtEdit, m_ext);
  SetDlgItemText(HWindow, kPatternEdit, m_pattern);
}

void TAssociationEditDialog::Browse(TMessage&) {
  BrowseProgramInto(HWindow, kProgramEdit, 81);
}

void TAssociationEditDialog::Ok(TMessage& msg) {
  GetDlgItemText(HWindow, kProgramEdit, m_program, 81);
  GetDlgItemText(HWindow, kExtEdit, m_ext, 4);
  GetDlgItemText(HWindow, kPatternEdit, m_pattern, 81);
  TDialog::Ok(msg);
}
