#include "tree/TTreeOutputDialog.h"

#include <string>

#include "common/BrowseForFile.h"
#include "common/CommandIds.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr int kNameEdit = 231;
constexpr int kFullPathBox = 232;
constexpr int kBrowse = 233;
constexpr int kNameChars = 79;

}  // namespace

NUVW_RESPONSE_TABLE(TTreeOutputDialog, TDialog)
ON_CHILD_NOTIFY(kBrowse, BN_CLICKED, Browse);
NUVW_END_RESPONSE_TABLE;

TTreeOutputDialog::TTreeOutputDialog(TWindow* parent, char* name, WORD* fullPath)
    : TDialog(parent, IDD_TREEOUTPUT), m_name(name), m_fullPath(fullPath) {}

void TTreeOutputDialog::SetupWindow() {
  TDialog::SetupWindow();
  SendDlgItemMessage(HWindow, kNameEdit, EM_LIMITTEXT, kNameChars, 0);
  SetDlgItemText(HWindow, kNameEdit, m_name);
  CheckDlgButton(HWindow, kFullPathBox, *m_fullPath == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void TTreeOutputDialog::Browse(TMessage&) {
  char text[80] = "*.*";
  std::string title = win::ToCp932("ツリー出力用ファイル名の参照");
  std::string filter = win::ToCp932("すべてのﾌｧｲﾙ (*.*)");
  filter += '\0';
  filter += "*.*";
  filter += '\0';
  filter += '\0';
  if (BrowseForFile(HWindow, text, title.c_str(), filter.c_str(), 0))
    SetDlgItemText(HWindow, kNameEdit, text);
}

void TTreeOutputDialog::Ok(TMessage& msg) {
  GetDlgItemText(HWindow, kNameEdit, m_name, kNameChars + 1);
  *m_fullPath = IsDlgButtonChecked(HWindow, kFullPathBox) == BST_CHECKED ? 1 : 0;
  TDialog::Ok(msg);
}
