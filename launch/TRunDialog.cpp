#include "launch/TRunDialog.h"

#include <string>

#include "common/BrowseForFile.h"
#include "common/CommandIds.h"
#include "launch/ProgramBrowse.h"
#include "platform/win/base/Cp932.h"

namespace {
constexpr int kFileEdit = 305;
constexpr int kBrowse = 306;
}  // namespace

NUVW_RESPONSE_TABLE(TRunDialog, TDialog)
ON_CHILD_NOTIFY(kBrowse, BN_CLICKED, Browse);
NUVW_END_RESPONSE_TABLE;

TRunDialog::TRunDialog(TWindow* parent, char* buffer)
    : TDialog(parent, IDD_RUN), m_buffer(buffer) {}

void TRunDialog::SetupWindow() {
  TDialog::SetupWindow();
  SendDlgItemMessage(HWindow, kFileEdit, EM_LIMITTEXT, kTextBytes - 1, 0);
  SetDlgItemText(HWindow, kFileEdit, m_buffer);
}

void TRunDialog::Browse(TMessage&) {
  char path[80] = "*.EXE";
  std::string title = win::ToCp932("ファイル名の参照");
  if (BrowseForFile(HWindow, path, title.c_str(), ProgramBrowseFilter(), 0))
    SetDlgItemText(HWindow, kFileEdit, path);
}

void TRunDialog::Ok(TMessage& msg) {
  GetDlgItemText(HWindow, kFileEdit, m_buffer, kTextBytes);
  TDialog::Ok(msg);
}
