#include "launch/ProgramBrowse.h"

#include <string>
#include <vector>

#include "common/BrowseForFile.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/WinDlg.h"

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

void BrowseProgramInto(HWND dialog, int editId, int bytes) {
  std::vector<char> path(static_cast<size_t>(bytes));
  GetDlgItemText(dialog, editId, path.data(), bytes);
  std::string title = win::ToCp932("実行ファイルの選択");
  if (BrowseForFile(dialog, path.data(), title.c_str(), ProgramBrowseFilter(), 1))
    SetDlgItemText(dialog, editId, path.data());
}
