#include "tree/TVertTreeView.h"

#include <algorithm>
#include <cstring>

#include "common/ContextMenus.h"
#include "common/FrameMessages.h"
#include "common/LongNameView.h"
#include "common/PaneDropHandler.h"
#include "common/ProgramValues.h"
#include "platform/owl/TScroller.h"
#include "platform/win/shell/DragDrop.h"
#include "tree/DriveTree.h"
#include "tree/TreeViewColours.h"

NUVW_RESPONSE_TABLE(TVertTreeView, TPane)
ON_MESSAGE(WM_SIZE, WMSize);
ON_MESSAGE(WM_LBUTTONDOWN, WMLButtonDown);
ON_MESSAGE(WM_LBUTTONDBLCLK, WMLButtonDblClk);
ON_MESSAGE(WM_DROPFILES, WMDropFiles);
ON_MESSAGE(WM_RBUTTONDOWN, WMRButtonDown);
NUVW_END_RESPONSE_TABLE;

namespace {

bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TVertTreeView::TVertTreeView(TWindow* frame)
    : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL) {
  const DisplayMetrics& m = Metrics();
  Scroller = new TScroller(this, 3 * m.CharW, m.CharH + 1, 0, 0);
  Scroller->AutoMode = FALSE;
}

void TVertTreeView::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS;
}

void TVertTreeView::SetupWindow() {
  TPane::SetupWindow();
  DragAcceptFiles(HWindow, TRUE);
}

int TVertTreeView::LineHeight() const {
  return Metrics().CharH + 1;
}

POINT TVertTreeView::Origin() const {
  return {static_cast<LONG>(Scroller->XPos * 3 * Metrics().CharW),
          static_cast<LONG>(Scroller->YPos * LineHeight())};
}

void TVertTreeView::SetRanges() {
  if (!m_tree) return;
  // A bar that appears or goes changes the client height the range depends on.
  for (int pass = 0; pass < 2; ++pass) {
    RECT rc{};
    GetClientRect(HWindow, &rc);
    Scroller->SetRange(std::max<long>(m_tree->MaxY() / Metrics().LevelH, LongNameColumns(rc)),
                       m_tree->Count() - rc.bottom / LineHeight());
    RECT after{};
    GetClientRect(HWindow, &after);
    if (after.bottom == rc.bottom) break;
  }
}

long TVertTreeView::LongNameColumns(const RECT& client) {
  if (!LongNameView()) return 0;
  const DisplayMetrics& m = Metrics();
  const int unit = 3 * m.CharW;
  HDC dc = GetDC(HWindow);
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  long widest = 0;
  const int count = m_tree->Count();
  for (int i = 0; i < count; ++i) {
    const TreeEntry e = m_tree->EntryAt(i);
    if (e.Level == kEndLevel) break;
    const std::string host = m_tree->HostNameOf(i);
    long right = unit * e.Level + m.CharW +
                 LOWORD(GetTextExtentW(dc, host.data(), static_cast<int>(host.size())));
    widest = std::max(widest, right);
  }
  SelectObject(dc, oldFont);
  ReleaseDC(HWindow, dc);
  // Scrolled as far as the end of the widest name: its last character comes into view.
  return (widest + unit - 1) / unit - client.right / unit;
}

void TVertTreeView::WMSize(TMessage& msg) {
  SetRanges();
  TPane::WMSize(msg);
}

void TVertTreeView::Repaint() {
  InvalidateRect(HWindow, nullptr, TRUE);
}

void TVertTreeView::ScrollToLine(int index) {
  Scroller->ScrollTo(Scroller->XPos, index);
}

RECT TVertTreeView::RowRect(int i) const {
  RECT rc{};
  GetClientRect(HWindow, &rc);
  int h = LineHeight();
  return {rc.left, i * h, rc.right + 4 * Metrics().CharW * static_cast<int>(Scroller->XPos) + 5,
          (i + 1) * h};
}

void TVertTreeView::InvalidateLine(int i) {
  RECT row = RowRect(i);
  POINT o = Origin();
  RECT client = {row.left, row.top - o.y, row.right, row.bottom - o.y};
  InvalidateRect(HWindow, &client, TRUE);
}

void TVertTreeView::ScrollHalfPage(int direction) {
  RECT rc{};
  GetClientRect(HWindow, &rc);
  long lines = std::max(1, (rc.bottom / LineHeight()) / 2);
  Scroller->ScrollBy(0, direction * lines);
}

// ---- Line moves: half a page of scrolling at the edge, and only the two lines repaint.

void TVertTreeView::LineUp() {
  if (!m_tree) return;
  int c = m_tree->CurrentIndex();
  if (c == 0) return;
  long top = (c - Scroller->YPos) * LineHeight();
  if (top < LineHeight()) ScrollHalfPage(-1);
  InvalidateLine(c - 1);
  InvalidateLine(c);
  m_tree->Select(c - 1);
}

void TVertTreeView::LineDown() {
  if (!m_tree) return;
  int c = m_tree->CurrentIndex();
  if (c >= m_tree->Count() - 2) return;
  RECT rc{};
  GetClientRect(HWindow, &rc);
  long top = (c - Scroller->YPos) * LineHeight();
  if (top + 2 * Metrics().CharH + 1 > rc.bottom) ScrollHalfPage(1);
  InvalidateLine(c);
  InvalidateLine(c + 1);
  m_tree->Select(c + 1);
}

int TVertTreeView::RecordAt(int clientY) const {
  if (!m_tree || clientY < 0) return -1;
  int i = (clientY + Origin().y) / LineHeight();
  return i < m_tree->Count() - 1 ? i : -1;
}

// ---- Painting

void TVertTreeView::PaintElbow(HDC dc, const TreeEntry* r, int i, const RECT& area) {
  const DisplayMetrics& m = Metrics();
  const int h = LineHeight();
  int level = r[i].Level;
  int d = i - 1;
  while (d > 0 && r[d].Level > level) --d;
  // Under a previous sibling the stroke continues the sibling's own; under the parent it
  // starts below the parent's line.
  int y0 = (d + 1) * h - (r[d].Level == level ? 2 * (m.CharH / 2) : 0);
  int x = m.CharW * (3 * level - 2) + 1;
  int y1 = i * h + m.CharH / 2;
  int x1 = 3 * m.CharW * level + m.CharW - 1;
  // Lines outside the area would be clipped away; skipping them saves the walk to the pixels.
  RECT span = {x, y0, x1 + 1, y1 + 1};
  if (!Meets(span, area)) return;
  MoveTo(dc, x, y0);
  LineTo(dc, x, y1);
  LineTo(dc, x1, y1);
}

void TVertTreeView::Paint(HDC dc, BOOL, PAINTSTRUCT& ps) {
  if (!m_tree) return;
  const DisplayMetrics& m = Metrics();
  TreeViewColours colours = ColoursOrDefault(m_colours);
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  LockedBlock<TreeEntry> r = m_tree->Records();
  if (!r) {
    SelectObject(dc, oldFont);
    return;
  }
  POINT o = Origin();
  RECT area = {ps.rcPaint.left + o.x, ps.rcPaint.top + o.y, ps.rcPaint.right + o.x,
               ps.rcPaint.bottom + o.y};
  const int current = m_tree->CurrentIndex();
  const int h = LineHeight();
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldBrush = SelectObject(dc, reinterpret_cast<HGDIOBJ>(colours.window));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const int count = m_tree->Count();
  const bool longNames = LongNameView();
  for (int i = 0; i < count && r[i].Level != kEndLevel; ++i) {
    const TreeEntry& e = r[i];
    RECT row = RowRect(i);
    if (Meets(row, area)) {
      if (i == current) {
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(colours.highlight));
        SetTextColor(dc, colours.highlightText);
        SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, row.left, row.top, row.right, row.bottom);
      } else {
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(colours.window));
        SetTextColor(dc, colours.windowText);
      }
      const int x = 3 * m.CharW * e.Level + m.CharW;
      if (longNames) {
        const std::string host = m_tree->HostNameOf(i);
        TextOutW(dc, x, i * h, host.data(), static_cast<int>(host.size()));
      } else {
        TextOut(dc, x, i * h, e.Name, static_cast<int>(strnlen(e.Name, sizeof e.Name)));
      }
      SelectObject(dc, GetStockObject(BLACK_PEN));
    }
    if (i > 0) PaintElbow(dc, r.get(), i, area);
  }
  r.Release();
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
}

void TVertTreeView::WMDestroy(TMessage& msg) {
  DragAcceptFiles(HWindow, FALSE);
  TPane::WMDestroy(msg);
}

// ---- Mouse

void TVertTreeView::WMLButtonDown(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) return drop->LButtonDown(msg);
  int hit = RecordAt(static_cast<SHORT>(msg.LParamHi()));
  if (hit >= 0) {
    int old = m_tree->CurrentIndex();
    m_tree->Select(hit);
    InvalidateLine(old);
    InvalidateLine(hit);
    PostMessage(m_frame, WM_DIRCHANGED, 0, 0);
  }
  DefWndProc(msg);
}

void TVertTreeView::WMLButtonDblClk(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) drop->LButtonDblClk(msg);
}

void TVertTreeView::WMDropFiles(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) return drop->DropFiles(msg);
  DragFinish(reinterpret_cast<HDROP>(msg.WParam));
}

void TVertTreeView::WMRButtonDown(TMessage& msg) {
  POINT pt = {static_cast<SHORT>(msg.LParamLo()), static_cast<SHORT>(msg.LParamHi())};
  ClientToScreen(HWindow, &pt);
  ShowContextMenu(Program().TreeContextMenu, pt, m_frame);
  msg.Result = 0;
}
