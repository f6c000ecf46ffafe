// The menu calls of the programming interface over the menu store.
#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/menu/MenuStore.h"
#include "platform/win/menu/WinMenu.h"

using win::menu::FindItem;
using win::menu::FindMenuData;
using win::menu::MenuData;
using win::menu::MenuItem;

namespace {

constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE;

HMENU PopupFromId(UINT idOrPopup) {
  return HandleFromIndex<HMENU>(idOrPopup);
}

// An item made from the flags and arguments of AppendMenu / InsertMenu / ModifyMenu.
std::optional<MenuItem> MakeItem(UINT flags, UINT idOrPopup, LPCSTR text) {
  MenuItem item;
  item.flags = flags & ~(MF_BYPOSITION);
  if (flags & MF_SEPARATOR) {
    item.flags = MF_SEPARATOR;
    return item;
  }
  if (flags & MF_POPUP) {
    HMENU popup = PopupFromId(idOrPopup);
    MenuData* data = FindMenuData(popup);
    if (data == nullptr) return std::nullopt;
    data->isPopup = true;
    item.popup = popup;
  } else {
    item.id = idOrPopup;
  }
  if (text != nullptr && !(flags & (MF_BITMAP | MF_OWNERDRAW))) item.text = text;
  return item;
}

void DestroyPopupOf(const MenuItem& item) {
  if (item.popup) DestroyMenu(item.popup);
}

}  // namespace

HMENU CreateMenu() {
  return win::menu::NewMenu(false);
}
HMENU CreatePopupMenu() {
  return win::menu::NewMenu(true);
}

BOOL IsMenu(HMENU menu) {
  return FindMenuData(menu) != nullptr;
}

BOOL DestroyMenu(HMENU menu) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return FALSE;
  // Free the slot before the popups go, so a menu that holds itself cannot loop.
  std::vector<MenuItem> items = std::move(data->items);
  win::menu::FreeMenu(menu);
  for (const MenuItem& item : items) DestroyPopupOf(item);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text) {
  return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return FALSE;
  std::optional<MenuItem> item = MakeItem(flags, idOrPopup, text);
  if (!item) return FALSE;
  if (flags & MF_BYPOSITION) {
    size_t at = position >= data->items.size() ? data->items.size() : position;
    data->items.insert(data->items.begin() + static_cast<ptrdiff_t>(at), std::move(*item));
    return TRUE;
  }
  auto ref = FindItem(menu, position, MF_BYCOMMAND);
  if (!ref) return FALSE;
  auto& items = FindMenuData(ref->menu)->items;
  items.insert(items.begin() + static_cast<ptrdiff_t>(ref->index), std::move(*item));
  return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text) {
  auto ref = FindItem(menu, position, flags);
  if (!ref) return FALSE;
  std::optional<MenuItem> item = MakeItem(flags, idOrPopup, text);
  if (!item) return FALSE;
  MenuItem& old = ref->item();
  if (old.popup && old.popup != item->popup) DestroyMenu(old.popup);
  ref->item() = std::move(*item);
  return TRUE;
}

namespace {
BOOL Remove(HMENU menu, UINT position, UINT flags, bool destroyPopup) {
  auto ref = FindItem(menu, position, flags);
  if (!ref) return FALSE;
  auto& items = FindMenuData(ref->menu)->items;
  MenuItem item = std::move(items[ref->index]);
  items.erase(items.begin() + static_cast<ptrdiff_t>(ref->index));
  if (destroyPopup) DestroyPopupOf(item);
  return TRUE;
}
}  // namespace

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  return Remove(menu, position, flags, true);
}
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  return Remove(menu, position, flags, false);
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT check) {
  auto ref = FindItem(menu, item, check);
  if (!ref) return static_cast<UINT>(-1);
  MenuItem& it = ref->item();
  UINT previous = it.flags & MF_CHECKED;
  it.flags = (it.flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  auto ref = FindItem(menu, item, enable);
  if (!ref) return -1;
  MenuItem& it = ref->item();
  UINT previous = it.flags & (MF_GRAYED | MF_DISABLED);
  it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(previous);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  auto ref = FindItem(menu, item, flags);
  if (!ref) return static_cast<UINT>(-1);
  const MenuItem& it = ref->item();
  if (it.popup) {
    // A popup answers its item count in the high byte, as Windows does.
    MenuData* sub = FindMenuData(it.popup);
    UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
    return (count << 8) | MF_POPUP | (it.flags & kStateFlags);
  }
  return it.flags & (kStateFlags | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK);
}

int GetMenuItemCount(HMENU menu) {
  MenuData* data = FindMenuData(menu);
  return data ? static_cast<int>(data->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr || position < 0 || static_cast<size_t>(position) >= data->items.size())
    return static_cast<UINT>(-1);
  const MenuItem& it = data->items[static_cast<size_t>(position)];
  if (it.popup) return static_cast<UINT>(-1);
  if (it.IsSeparator()) return 0;
  return it.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr || position < 0 || static_cast<size_t>(position) >= data->items.size())
    return nullptr;
  return data->items[static_cast<size_t>(position)].popup;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  auto ref = FindItem(menu, item, flags);
  if (!ref) {
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
  }
  const std::string& text = ref->item().text;
  if (buffer == nullptr || size <= 0) return static_cast<int>(text.size());
  size_t n = win::CutToCharBoundary(text, static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}
