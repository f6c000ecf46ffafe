#include "tree/THorzTreeView.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/ContextMenus.h"
#include "common/FrameMessages.h"
#include "common/LongNameView.h"
#include "common/PaneDropHandler.h"
#include "common/ProgramValues.h"
#include "platform/owl/TScroller.h"
#include "platform/win/shell/DragDrop.h"
#include "tree/BoxNameSplit.h"
#include "tree/DriveTree.h"
#include "tree/TreeViewColours.h"

NUVW_RESPONSE_TABLE(THorzTreeView, TPane)
ON_MESSAGE(WM_LBUTTONDOWN, WMLButtonDown);
ON_MESSAGE(WM_LBUTTONDBLCLK, WMLButtonDblClk);
ON_MESSAGE(WM_DROPFILES, WMDropFiles);
ON_MESSAGE(WM_RBUTTONDOWN, WMRButtonDown);
NUVW_END_RESPONSE_TABLE;

namespace {

// The name box of a record, edges exclusive at the right and bottom.
RECT BoxOf(const TreeEntry& e, const DisplayMetrics& m) {
  return {e.X - 2, e.Y - 1, e.X + m.BoxW + 1, e.Y + 2 * m.CharH + 2};
}

bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

THorzTreeView::THorzTreeView(TWindow* frame)
    : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL) {
  const DisplayMetrics& m = Metrics();
  Scroller = new TScroller(this, m.BoxW / 2, m.LevelH, 0, 0);
  Scroller->AutoMode = FALSE;
}

void THorzTreeView::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS;
}

void THorzTreeView::SetupWindow() {
  TPane::SetupWindow();
  DragAcceptFiles(HWindow, TRUE);
}

void THorzTreeView::SetTreeRange(LONG maxX, LONG maxY) {
  const DisplayMetrics& m = Metrics();
  Scroller->SetRange(maxX / m.BoxW * 2, maxY / m.LevelH);
}

void THorzTreeView::Repaint() {
  InvalidateRect(HWindow, nullptr, TRUE);
}

void THorzTreeView::ScrollToEntry(long column, long row) {
  const DisplayMetrics& m = Metrics();
  RECT rc{};
  GetClientRect(HWindow, &rc);
  Scroller->ScrollTo(column - rc.right / m.BoxW, row - rc.bottom / m.LevelH + 1);
}

void THorzTreeView::ScrollToRecord(int index) {
  if (!m_tree) return;
  const DisplayMetrics& m = Metrics();
  TreeEntry e = m_tree->EntryAt(index);
  long row = e.Y / m.LevelH;
  ScrollToEntry(e.X / m.BoxW * 2, row < 0 ? 0 : row);
}

POINT THorzTreeView::Origin() const {
  const DisplayMetrics& m = Metrics();
  return {static_cast<LONG>(Scroller->XPos * (m.BoxW / 2)),
          static_cast<LONG>(Scroller->YPos * m.LevelH)};
}

// ---- Cursor moves

void THorzTreeView::SelectAndShow(int target) {
  m_tree->Select(target);
  Repaint();
  ScrollToRecord(target);
}

void THorzTreeView::MoveToParent() {
  if (!m_tree) return;
  LockedBlock<TreeEntry> r = m_tree->Records();
  if (!r) return;
  int c = m_tree->CurrentIndex();
  int want = r[c].Level - 1;
  int i = c;
  while (i > 0 && r[i].Level != want) --i;
  r.Release();
  SelectAndShow(i);  // on the root the root is selected again
}

void THorzTreeView::MoveToChild() {
  if (!m_tree) return;
  LockedBlock<TreeEntry> r = m_tree->Records();
  if (!r) return;
  int c = m_tree->CurrentIndex();
  int level = r[c].Level;
  int target = -1;
  for (int i = c + 1; i < m_tree->Count() && r[i].Level != kEndLevel && r[i].Level >= level; ++i) {
    if (r[i].Level == level + 1) {
      target = i;
      break;
    }
  }
  r.Release();
  if (target >= 0) SelectAndShow(target);
}

void THorzTreeView::MoveLeft() {
  if (!m_tree) return;
  LockedBlock<TreeEntry> r = m_tree->Records();
  if (!r) return;
  int c = m_tree->CurrentIndex();
  int target = -1;
  for (int i = c - 1; i > 0; --i) {
    if (r[i].Level == r[c].Level) {
      target = i;
      break;
    }
  }
  r.Release();
  if (target >= 0) SelectAndShow(target);
}

void THorzTreeView::MoveRight() {
  if (!m_tree) return;
  LockedBlock<TreeEntry> r = m_tree->Records();
  if (!r) return;
  int c = m_tree->CurrentIndex();
  int target = -1;
  for (int i = c + 1; i < m_tree->Count() && r[i].Level != kEndLevel; ++i) {
    if (r[i].Level == r[c].Level) {
      target = i;
      break;
    }
  }
  r.Release();
  if (target >= 0) SelectAndShow(target);
}

void THorzTreeView::MoveNext() {
  if (!m_tree) return;
  int next = m_tree->CurrentIndex() + 1;
  if (next >= m_tree->Count() || m_tree->EntryAt(next).Level == kEndLevel) return;
  SelectAndShow(next);
}

// ---- Hit testing

int THorzTreeView::HitTest(LONG px, LONG py) {
  if (!m_tree) return -1;
  const DisplayMetrics& m = Metrics();
  LockedBlock<TreeEntry> r = m_tree->Records();
  if (!r) return -1;
  int hit = -1;
  for (int i = 0; i < m_tree->Count() && r[i].Level != kEndLevel; ++i) {
    // The hit area reaches well past the box's right border.
    if (r[i].X <= px && px <= r[i].X + m.BoxW + 11 && r[i].Y <= py &&
        py <= r[i].Y + 2 * m.CharH + 2) {
      hit = i;
      break;
    }
  }
  return hit;
}

// ---- Painting

void THorzTreeView::Paint(HDC dc, BOOL, PAINTSTRUCT& ps) {
  if (!m_tree) return;
  const DisplayMetrics& m = Metrics();
  TreeViewColours colours = ColoursOrDefault(m_colours);
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  HGDIOBJ oldBrush = SelectObject(dc, reinterpret_cast<HGDIOBJ>(colours.window));
  LockedBlock<TreeEntry> r = m_tree->Records();
  if (!r) {
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    return;
  }
  POINT o = Origin();
  RECT area = {ps.rcPaint.left + o.x, ps.rcPaint.top + o.y, ps.rcPaint.right + o.x,
               ps.rcPaint.bottom + o.y};
  SetBkMode(dc, TRANSPARENT);
  const int count = m_tree->Count();
  const int half = m.BoxW / 2;
  const bool longNames = LongNameView();
  // The records still open as parents, levels rising: each record's parent is found in one
  // pass over the tree, not by walking back over its earlier siblings' subtrees.
  std::vector<int> open;
  for (int i = 0; i < count && r[i].Level != kEndLevel; ++i) {
    const TreeEntry& e = r[i];
    const uint16_t level = e.Level;
    while (!open.empty() && r[open.back()].Level >= level) open.pop_back();
    const int p = open.empty() ? 0 : open.back();
    open.push_back(i);
    // 1. The line up to the parent's bottom connection point.
    if (level != 0) {
      POINT top = {e.X + half, e.Y};
      POINT bottom = {r[p].X + half, r[p].Y + 2 * m.CharH + 2};
      RECT span = {std::min(top.x, bottom.x), std::min(top.y, bottom.y), std::max(top.x, bottom.x),
                   std::max(top.y, bottom.y)};
      if (span.right == span.left) ++span.right;
      if (span.bottom == span.top) ++span.bottom;
      if (Meets(span, area)) {
        MoveTo(dc, top.x, top.y);
        LineTo(dc, bottom.x, bottom.y);
      }
    }
    // 2. The box, its shadow and the two lines of the name.
    RECT box = BoxOf(e, m);
    if (!Meets(box, area)) continue;
    int shadowY = e.Y + 2 * m.CharH + 2, shadowX = e.X + m.BoxW + 1;
    MoveTo(dc, e.X, shadowY);
    LineTo(dc, shadowX, shadowY);
    LineTo(dc, shadowX, e.Y);
    bool current = e.Current == 1;
    SelectObject(dc, reinterpret_cast<HGDIOBJ>(current ? colours.highlight : colours.window));
    SetTextColor(dc, current ? colours.highlightText : colours.windowText);
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    if (longNames) {
      LongBoxLines lines = SplitLongBoxName(dc, m_tree->HostNameOf(i), m.BoxW);
      TextOutW(dc, e.X, e.Y, lines.first.data(), static_cast<int>(lines.first.size()));
      TextOutW(dc, e.X, e.Y + m.CharH, lines.second.data(), static_cast<int>(lines.second.size()));
      continue;
    }
    BoxLines lines = SplitBoxName(std::string_view(e.Name, strnlen(e.Name, sizeof e.Name)));
    TextOut(dc, e.X, e.Y, lines.first.data(), static_cast<int>(lines.first.size()));
    TextOut(dc, e.X, e.Y + m.CharH, lines.second.data(), static_cast<int>(lines.second.size()));
  }
  r.Release();
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
}

void THorzTreeView::WMDestroy(TMessage& msg) {
  DragAcceptFiles(HWindow, FALSE);
  TPane::WMDestroy(msg);
}

// ---- Mouse

void THorzTreeView::WMLButtonDown(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) return drop->LButtonDown(msg);
  POINT o = Origin();
  int hit =
      HitTest(static_cast<SHORT>(msg.LParamLo()) + o.x, static_cast<SHORT>(msg.LParamHi()) + o.y);
  if (hit >= 0 && m_tree) {
    m_tree->Select(hit);
    Repaint();
    PostMessage(m_frame, WM_DIRCHANGED, 0, 0);
  }
  DefWndProc(msg);
}

void THorzTreeView::WMLButtonDblClk(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) drop->LButtonDblClk(msg);
}

void THorzTreeView::WMDropFiles(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) return drop->DropFiles(msg);
  DragFinish(reinterpret_cast<HDROP>(msg.WParam));
}

void THorzTreeView::WMRButtonDown(TMessage& msg) {
  POINT pt = {static_cast<SHORT>(msg.LParamLo()), static_cast<SHORT>(msg.LParamHi())};
  ClientToScreen(HWindow, &pt);
  ShowContextMenu(Program().TreeContextMenu, pt, m_frame);
  msg.Result = 0;
}
