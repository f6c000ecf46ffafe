// The menus behind HMENU handles: items with their flags, commands, texts and popups.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/menu/WinMenu.h"

namespace win {
// Whether `ch` (a typed character or the virtual key of a letter or digit) is the label's
// mnemonic.
bool MatchesMnemonic(std::string_view label, unsigned ch);
}  // namespace win

namespace win::menu {

struct MenuItem {
  UINT flags = 0;  // MF_ state and kind flags (never MF_BYPOSITION)
  UINT id = 0;     // command; unused for popups and separators
  HMENU popup = nullptr;
  std::string text;  // Shift-JIS

  bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
  bool IsPopup() const { return popup != nullptr; }
  bool IsEnabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
};

struct MenuData {
  bool isPopup = false;
  std::vector<MenuItem> items;
};

MenuData* FindMenuData(HMENU menu);
HMENU NewMenu(bool popup);
void FreeMenu(HMENU menu);  // the handle becomes invalid and is never given again

// An item named by command (searched in popups too, depth first) or by position.
struct ItemRef {
  HMENU menu = nullptr;  // the menu holding the item
  size_t index = 0;
  MenuItem& item() const { return FindMenuData(menu)->items[index]; }
};
std::optional<ItemRef> FindItem(HMENU menu, UINT position, UINT flags);

// Forgets every menu (tests, shutdown).
void ResetMenus();

}  // namespace win::menu
