#include "launch/TAssociationEditDialog.h"

#include <string>

#include "common/BrowseForFile.h"
#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr int kProgramEdit = 104;
constexpr int kExtEdit = 105;
constexpr int kPatternEdit = 110;
constexpr int kBrowse = 109;

}  // namespace

const char* ProgramBrowseFilter() {
  static const std::string filter = [] {
    std::string f = win::ToCp932("ﾌﾟﾛｸﾞﾗﾑ ");
    f.push_back('\0');
    f += "*.EXE;*.COM;*.BAT;*.PIF";
    f.push_back('\0');
    f += win::ToCp932("すべてのﾌｧｲﾙ (*.*) ");
    f.push_back('\0');
    f += "*.*";
    f.push_back('\0');
    f.push_back('\0');
    return f;
  }();
  return filter.c_str();
}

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
  char path[81] = {};
  GetDlgItemText(HWindow, kProgramEdit, path, sizeof path);
  std::string title = win::ToCp932("実行ファイルの選択");
  if (BrowseForFile(HWindow, path, title.c_str(), ProgramBrowseFilter(), 1))
    SetDlgItemText(HWindow, kProgramEdit, path);
}

void TAssociationEditDialog::Ok(TMessage& msg) {
  GetDlgItemText(HWindow, kProgramEdit, m_program, 81);
  GetDlgItemText(HWindow, kExtEdit, m_ext, 4);
  GetDlgItemText(HWindow, kPatternEdit, m_pattern, 81);
  TDialog::Ok(msg);
}
