#include "launch/TEditorDialog.h"

#include <string>

#include "common/BrowseForFile.h"
#include "launch/TAssociationEditDialog.h"
#include "platform/win/base/Cp932.h"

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
  char path[kTextBytes] = {};
  GetDlgItemText(HWindow, kProgramEdit, path, sizeof path);
  std::string title = win::ToCp932("実行ファイルの選択");
  if (BrowseForFile(HWindow, path, title.c_str(), ProgramBrowseFilter(), 1))
    SetDlgItemText(HWindow, kProgramEdit, path);
}

void TEditorDialog::Ok(TMessage& msg) {
  GetDlgItemText(HWindow, kProgramEdit, m_buffer, kTextBytes);
  TDialog::Ok(msg);
}
