#include "app/DisplayFont.h"

#include <string>

#include "common/Settings.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/CommDlg.h"
#include "platform/win/dlg/WinDlg.h"

LOGFONT DisplayFontDescription() {
  LOGFONT lf{};
  GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  lf.lfHeight = static_cast<SHORT>(-settings::Int("FontHeight", 12));
  lf.lfWidth = static_cast<SHORT>(-settings::Int("FontWidth", 8));
  std::string face = settings::String(settings::kMain, "Font", "System", 31);
  lstrcpyn(lf.lfFaceName, face.c_str(), LF_FACESIZE);
  return lf;
}

HFONT BuildDisplayFont() {
  LOGFONT lf = DisplayFontDescription();
  return CreateFontIndirect(&lf);
}

void ChooseDisplayFont(HWND frame) {
  // Start from the stored description.
  LOGFONT lf = DisplayFontDescription();
  // Offer the screen fonts.
  CHOOSEFONT cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = frame;
  cf.hDC = nullptr;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST;
  cf.nFontType = SCREEN_FONTTYPE;
  cf.nSizeMin = cf.nSizeMax = 0;
  // Cancelled: nothing changes.
  if (!ChooseFont(&cf)) return;
  // Store the chosen height, width and face.
  settings::WriteInt("FontHeight", -lf.lfHeight);
  settings::WriteInt("FontWidth", -lf.lfWidth);
  char face[LF_FACESIZE + 1] = {};
  lstrcpyn(face, lf.lfFaceName, LF_FACESIZE);
  settings::WriteString(settings::kMain, "Font", face);
  // Say it takes effect at the next start.
  MessageBox(frame, win::ToCp932("次回起動時から有効になります").c_str(),
             win::ToCp932("注意").c_str(), MB_OK);
}
