#include "common/BrowseForFile.h"

#include <cstring>
#include <string>

#include "platform/win/dlg/CommDlg.h"

int BrowseForFile(HWND owner, LPSTR text, LPCSTR title, LPCSTR filter, int mustExist) {
  std::string initialDir(text);
  size_t cut = win::FindLastByte(initialDir, '\\');
  initialDir = cut == std::string::npos ? std::string() : initialDir.substr(0, cut + 1);
  OPENFILENAME ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = text;
  ofn.nMaxFile = 80;
  ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
  ofn.lpstrTitle = title;
  ofn.lpstrDefExt = "*";
  ofn.Flags = OFN_HIDEREADONLY;
  if (mustExist == 1) ofn.Flags |= OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  return GetOpenFileName(&ofn) ? 1 : 0;
}
