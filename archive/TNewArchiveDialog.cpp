#include "archive/TNewArchiveDialog.h"

#include <string>

#include "common/BrowseForFile.h"
#include "common/CommandIds.h"
#include "platform/win/base/Cp932.h"

NUVW_RESPONSE_TABLE(TNewArchiveDialog, TDialog)
ON_CHILD_NOTIFY(TNewArchiveDialog::kBrowseId, BN_CLICKED, Browse);
NUVW_END_RESPONSE_TABLE;

TNewArchiveDialog::TNewArchiveDialog(TWindow* parent, char* buffer, int size)
    : TDialog(parent, IDD_NEWARCHIVE), m_buffer(buffer), m_size(size) {}

void TNewArchiveDialog::SetupWindow() {
  TDialog::SetupWindow();
  SendDlgItemMessage(HWindow, kNameId, EM_LIMITTEXT, m_size - 1, 0);
  SetDlgItemText(HWindow, kNameId, m_buffer);
}

void TNewArchiveDialog::Browse(TMessage&) {
  char path[kTextBytes] = "*.LZH";
  std::string title = win::ToCp932("ＬＨＡファイルの参照");
  std::string filter = win::ToCp932("LHAﾌｧｲﾙ (*.LZH)");
  filter.append(1, '\0').append("*.lzh").append(1, '\0');
  filter += win::ToCp932("すべてのﾌｧｲﾙ (*.*)");
  filter.append(1, '\0').append("*.*").append(2, '\0');
  if (BrowseForFile(HWindow, path, title.c_str(), filter.c_str(), 0))
    SetDlgItemText(HWindow, kNameId, path);
}

void TNewArchiveDialog::Ok(TMessage& msg) {
  GetDlgItemText(HWindow, kNameId, m_buffer, m_size);
  TDialog::Ok(msg);
}
