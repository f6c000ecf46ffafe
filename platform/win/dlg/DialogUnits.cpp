#include "platform/win/dlg/DialogUnits.h"

#include "platform/win/dlg/DialogData.h"
#include "platform/win/gdi/WinGdi.h"

namespace win::dlg {

SIZE MeasureBaseUnits(HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return {8, 16};
  if (font)
    SelectObject(dc, reinterpret_cast<HGDIOBJ>(font));
  else
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE extent{0, 0};
  GetTextExtentPoint(dc, kLetters, 52, &extent);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  DeleteDC(dc);
  SIZE units{(extent.cx + 26) / 52, tm.tmHeight};
  if (units.cx <= 0) units.cx = 8;
  if (units.cy <= 0) units.cy = 16;
  return units;
}

RECT DialogUnitsToPixels(const RECT& du, SIZE base) {
  auto x = [&](LONG v) { return static_cast<LONG>((v * base.cx) / 4); };
  auto y = [&](LONG v) { return static_cast<LONG>((v * base.cy) / 8); };
  return {x(du.left), y(du.top), x(du.right), y(du.bottom)};
}

}  // namespace win::dlg

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  win::dlg::DialogData* data = win::dlg::FindDialogData(dialog);
  if (data == nullptr || rect == nullptr) return FALSE;
  *rect = win::dlg::DialogUnitsToPixels(*rect, data->baseUnits);
  return TRUE;
}

LONG GetDialogBaseUnits() {
  static SIZE units = win::dlg::MeasureBaseUnits(nullptr);
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(units.cx), static_cast<WORD>(units.cy)));
}
