#include "files/TFileHeader.h"

#include "app/ProgramValues.h"

TFileHeader::TFileHeader(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}

void TFileHeader::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  RECT rc{};
  GetClientRect(HWindow, &rc);
  FillRect(dc, &rc, reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const int w = Metrics().CharW;
  static constexpr struct {
    int column;
    const char* text;
  } kColumns[] = {{3, "Name"}, {12, "Ext"}, {25, "Size"}, {37, "Date"}, {45, "Time"}, {52, "Attr"}};
  for (const auto& c : kColumns) TextOut(dc, c.column * w, 0, c.text, lstrlen(c.text));
  SelectObject(dc, oldFont);
}
