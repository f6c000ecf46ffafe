#include "ops/TTargetTreeList.h"

#include <array>
#include <cstring>

#include "platform/owl/TStatic.h"
#include "tree/DriveTree.h"

TTargetTreeList::TTargetTreeList(TWindow* parent, int resourceId) : TListBox(parent, resourceId) {}

std::string TTargetTreeList::PathOfRow(int index) const {
  if (!m_tree || index < 0 || index >= m_tree->Count() - 1) return "";
  // Shown whole even when too long to be a target: the dialog says so on OK.
  return m_tree->FullPathOf(index);
}

void TTargetTreeList::ShowSelection() {
  int row = GetSelIndex();
  if (!m_tree || row < 0 || row >= m_tree->Count() - 1) return;
  m_tree->Select(row);
  std::string path = PathOfRow(row);
  if (m_path) m_path->SetText(path.c_str());
  if (m_target) *m_target = path;
}

void TTargetTreeList::DrawRowText(const DRAWITEMSTRUCT& item) {
  int row = static_cast<int>(item.itemID);
  if (!m_tree || row < 0 || row >= m_tree->Count() - 1) return;
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  // 1. The row's name, indented by its level, in the selection's colours.
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(dc, OPAQUE);
  if (selected) m_tree->Select(row);
  TreeEntry e = m_tree->EntryAt(row);
  TextOut(dc, item.rcItem.left + 2 * m_w * e.Level, item.rcItem.top, e.Name,
          static_cast<int>(strnlen(e.Name, sizeof e.Name)));
  // 2. A selected row shows its path.
  if (!selected) return;
  std::string path = PathOfRow(row);
  if (m_path) m_path->SetText(path.c_str());
  if (m_target) *m_target = path;
}

void TTargetTreeList::DrawConnectors(const DRAWITEMSTRUCT& item) {
  int row = static_cast<int>(item.itemID);
  if (!m_tree || row <= 0) return;
  LockedBlock<TreeEntry> r = m_tree->Records();
  int count = m_tree->Count();
  if (!r || row >= count - 1) return;
  RECT client{};
  GetClientRect(HWindow, &client);
  int h = item.rcItem.bottom - item.rcItem.top;
  int left = item.rcItem.left;
  // The parent of a record is the last one seen before it one level up.
  std::array<int, 256> lastAt{};
  for (int j = 0; j < count - 1; ++j) {
    int level = r[j].Level;
    if (level >= static_cast<int>(lastAt.size())) continue;
    if (j >= row && level > 0) {
      int parent = lastAt[level - 1];
      int y = item.rcItem.top + (j - row) * h + h / 2;
      int parentBottom = item.rcItem.top + (parent - row) * h + h;
      // Lines wholly below the list cannot be seen.
      if (parentBottom < client.bottom) {
        int x = left + 2 * m_w * (level - 1) + 3;
        MoveToEx(item.hDC, left + 2 * m_w * level - 1, y, nullptr);
        LineTo(item.hDC, x, y);
        LineTo(item.hDC, x, parentBottom);
      }
    }
    lastAt[level] = j;
  }
}

void TTargetTreeList::ODADrawEntire(DRAWITEMSTRUCT& item) {
  DrawRowText(item);
  DrawConnectors(item);
}

void TTargetTreeList::ODASelect(DRAWITEMSTRUCT& item) {
  DrawRowText(item);
}
