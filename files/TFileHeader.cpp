#include "files/TFileHeader.h"

#include "common/LongNameView.h"
#include "common/ProgramValues.h"
#include "files/FileColumns.h"
#include "files/GreyBar.h"

TFileHeader::TFileHeader(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}

void TFileHeader::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  HGDIOBJ oldFont = BeginGreyBar(dc, HWindow, m_font);
  const int w = Metrics().CharW;
  // The long-name view has one name column and the others at the list's right edge; the
  // list below is as wide as this line but for its scroll bar.
  const bool longView = LongNameView();
  int shift = 0;
  if (longView) {
    RECT rc{};
    GetClientRect(HWindow, &rc);
    shift = LongViewShift(rc.right - (GetSystemMetrics(SM_CXVSCROLL) - 1));
  }
  static constexpr struct {
    int column;
    const char* text;
    bool moves;        // right in the long-name view
    bool classicOnly;  // the extension has no column of its own in the long-name view
  } kColumns[] = {{3, "Name", false, false}, {12, "Ext", false, true},  {25, "Size", true, false},
                  {37, "Date", true, false}, {45, "Time", true, false}, {52, "Attr", true, false}};
  for (const auto& c : kColumns) {
    if (longView && c.classicOnly) continue;
    TextOut(dc, c.column * w + (c.moves ? shift : 0), 0, c.text, lstrlen(c.text));
  }
  SelectObject(dc, oldFont);
}
