#include "samples/SampleView.h"

#include <algorithm>
#include <cstring>

#include "platform/owl/TScroller.h"
#include "samples/SampleTexts.h"

TSampleView::TSampleView(TWindow* parent) : TWindow(parent, "") {
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
  Scroller =
      new TScroller(this, kUnitX, kUnitY, kColumns, static_cast<long>(sample::ViewLines().size()));
}

TSampleView::~TSampleView() {
  if (font_ != nullptr) DeleteObject(font_);
}

NUVW_RESPONSE_TABLE(TSampleView, TWindow)
ON_MESSAGE(WM_KEYDOWN, WMKeyDown);
NUVW_END_RESPONSE_TABLE;

LPCSTR TSampleView::GetClassName() {
  return "NuvwSampleView";
}

void TSampleView::SetupWindow() {
  LOGFONT lf{};
  lf.lfHeight = 16;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::strcpy(lf.lfFaceName, "System");
  font_ = CreateFontIndirect(&lf);
  TWindow::SetupWindow();
  FitRange();
}

// The range stops where the document's end meets the window's end.
void TSampleView::FitRange() {
  long lines = static_cast<long>(sample::ViewLines().size());
  Scroller->SetRange(std::max(0L, static_cast<long>(kColumns) - Scroller->XPage),
                     std::max(0L, lines - Scroller->YPage));
}

void TSampleView::WMSize(TMessage& msg) {
  TWindow::WMSize(msg);
  FitRange();
}

// The keys the frame passes on: scrolling as the scroll bar would.
void TSampleView::WMKeyDown(TMessage& msg) {
  struct KeyScroll {
    WPARAM vk;
    UINT message;
    UINT code;
  };
  static constexpr KeyScroll kKeys[] = {
      {VK_UP, WM_VSCROLL, SB_LINEUP},    {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
      {VK_PRIOR, WM_VSCROLL, SB_PAGEUP}, {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
      {VK_HOME, WM_VSCROLL, SB_TOP},     {VK_END, WM_VSCROLL, SB_BOTTOM},
      {VK_LEFT, WM_HSCROLL, SB_LINEUP},  {VK_RIGHT, WM_HSCROLL, SB_LINEDOWN},
  };
  for (const KeyScroll& k : kKeys) {
    if (k.vk == msg.WParam) {
      SendMessage(HWindow, k.message, k.code, 0);
      msg.Result = 0;
      return;
    }
  }
  DefWndProc(msg);
}

void TSampleView::Paint(HDC dc, BOOL, PAINTSTRUCT& ps) {
  HGDIOBJ oldFont =
      font_ != nullptr ? SelectObject(dc, font_) : SelectObject(dc, GetStockObject(SYSTEM_FONT));
  PaintLines(dc, ps);
  PaintShapes(dc);
  SelectObject(dc, oldFont);
}

void TSampleView::PaintLines(HDC dc, const PAINTSTRUCT& ps) {
  const std::vector<std::string>& lines = sample::ViewLines();
  // rcPaint is in client pixels; the DC's origin already holds the scroll offset.
  long first = Scroller->YPos + ps.rcPaint.top / kUnitY;
  long last = Scroller->YPos + (ps.rcPaint.bottom + kUnitY - 1) / kUnitY;
  first = std::max(0L, first);
  last = std::min(static_cast<long>(lines.size()), last);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  for (long i = first; i < last; ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    TextOut(dc, kUnitX, static_cast<int>(i * kUnitY), line.c_str(), static_cast<int>(line.size()));
  }
}

void TSampleView::PaintShapes(HDC dc) {
  const int left = kShapesLeft;
  HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 128));
  HPEN red = CreatePen(PS_SOLID, 1, RGB(192, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, black);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(dc, left, 16, left + 120, 80);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, left + 20, 32, left + 100, 64);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  SelectObject(dc, dotted);
  Rectangle(dc, left + 140, 16, left + 220, 80);
  // A solid and a dotted line, and a diagonal.
  SelectObject(dc, red);
  MoveTo(dc, left, 100);
  LineTo(dc, left + 220, 100);
  SelectObject(dc, dotted);
  MoveTo(dc, left, 112);
  LineTo(dc, left + 220, 112);
  SelectObject(dc, black);
  MoveTo(dc, left, 124);
  LineTo(dc, left + 220, 180);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(black);
  DeleteObject(dotted);
  DeleteObject(red);
}
