#include "files/TFileHeader.h"

#include "common/ProgramValues.h"
#include "files/GreyBar.h"

TFileHeader::TFileHeader(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}

void TFileHeader::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  HGDIOBJ oldFont = BeginGreyBar(dc, HWindow, m_font);
  const int w = Metrics().CharW;
  static constexpr struct {
    int column;
    const char* text;
  } kColumns[] = {{3, "Name"}, {12, "Ext"}, {25, "Size"}, {37, "Date"}, {45, "Time"}, {52, "Attr"}};
  for (const auto& c : kColumns) TextOut(dc, c.column * w, 0, c.text, lstrlen(c.text));
  SelectObject(dc, oldFont);
}
