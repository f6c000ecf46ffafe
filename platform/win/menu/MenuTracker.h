// The modal loop of an open menu: the menu bar's popups or a popup menu of TrackPopupMenu,
// driven by keyboard and mouse until an item is chosen or the menu is dismissed.
#pragma once

#include <memory>
#include <vector>

#include "platform/win/menu/MenuLayout.h"
#include "platform/win/menu/WinMenu.h"

namespace win::menu {

struct PopupView {
  HMENU menu = nullptr;
  HWND window = nullptr;
  PopupLayout layout;
  int selected = -1;
};

class MenuTracker {
 public:
  // The menu bar of `owner`: `barItem` selected (-1: the first), its popup open when
  // `openPopup`.
  static MenuTracker ForBar(HWND owner, HMENU bar, int barItem, bool openPopup);
  // A popup menu at a screen point.
  static MenuTracker ForPopup(HWND owner, HMENU popup, POINT at, UINT flags);

  // Runs the loop; returns the command chosen, or 0 when dismissed.
  UINT Run();

  // A bar item whose mnemonic is `letter`; -1 when none.
  static int BarItemForLetter(HMENU bar, unsigned letter);

 private:
  MenuTracker() = default;

  bool InBar() const { return m_bar != nullptr; }
  PopupView* Deepest() { return m_popups.empty() ? nullptr : m_popups.back().get(); }

  void Start();
  void SelectBarItem(int index, bool openPopup);
  void OpenPopup(HMENU menu, POINT at, int parentItem);
  void ClosePopupsAbove(size_t keep);
  void SelectPopupItem(PopupView& view, int index);
  void MoveInPopup(PopupView& view, int step);
  void Choose(UINT id);
  void Dismiss();
  // Opens the selected item's submenu or chooses its command.
  void Activate(PopupView& view);

  void HandleKey(const MSG& msg);
  void HandleLetter(unsigned letter);
  void HandleMouse(const MSG& msg);
  void MoveBar(int step);

  POINT BarItemBottomLeft(int index);
  RECT BarItemOnScreen(int index);
  POINT ScreenPoint(const MSG& msg) const;

  HWND m_owner = nullptr;
  HMENU m_bar = nullptr;  // null for a popup menu
  int m_barItem = -1;
  bool m_openInitially = false;
  HMENU m_rootPopup = nullptr;
  POINT m_rootAt{0, 0};
  UINT m_flags = 0;
  std::vector<std::unique_ptr<PopupView>> m_popups;
  bool m_done = false;
  UINT m_chosen = 0;
  unsigned m_lastKeyLetter = 0;  // the letter key that just went down: its WM_CHAR is a twin
};

// The popup window class; registered on first use.
void RegisterPopupMenuClass();

// Where a window's bar was last painted (window coordinates); empty when never painted.
RECT LastBarRect(HWND hwnd);
void RememberBarRect(HWND hwnd, const RECT& bar);

}  // namespace win::menu
