#include "platform/win/menu/MenuStore.h"
#include "platform/win/menu/WinMenu.h"
#include "platform/win/resource/ResourceRegistry.h"

namespace {

void AddItems(HMENU menu, const std::vector<win::res::MenuTemplateItem>& items) {
  for (const win::res::MenuTemplateItem& t : items) {
    if (t.flags & MF_POPUP) {
      HMENU popup = CreatePopupMenu();
      AddItems(popup, t.items);
      AppendMenu(menu, t.flags, IndexFromHandle(popup), t.text.c_str());
    } else {
      AppendMenu(menu, t.flags, t.id, t.text.c_str());
    }
  }
}

}  // namespace

HMENU LoadMenu(HINSTANCE, LPCSTR name) {
  const win::res::MenuTemplate* t = win::res::FindMenu(name);
  if (t == nullptr) return nullptr;
  HMENU menu = CreateMenu();
  AddItems(menu, t->items);
  return menu;
}
