#include "platform/win/menu/MenuStore.h"

#include <memory>

#include "platform/win/controls/MnemonicText.h"

namespace win {

bool MatchesMnemonic(std::string_view label, unsigned ch) {
  char letter = LabelMnemonic(label);
  if (letter == 0 || ch >= 0x80) return false;
  unsigned upper = (ch >= 'a' && ch <= 'z') ? ch - 32 : ch;
  return upper == static_cast<unsigned char>(letter);
}

}  // namespace win

namespace win::menu {
namespace {

// Slot i holds handle i + 1; a destroyed menu's slot stays empty so handles are not reused.
std::vector<std::unique_ptr<MenuData>>& Table() {
  static std::vector<std::unique_ptr<MenuData>> table;
  return table;
}

std::optional<ItemRef> FindByCommand(HMENU menu, UINT id, int depth) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr || depth > 16) return std::nullopt;
  for (size_t i = 0; i < data->items.size(); ++i) {
    const MenuItem& item = data->items[i];
    if (item.IsPopup()) {
      if (auto found = FindByCommand(item.popup, id, depth + 1)) return found;
    } else if (!item.IsSeparator() && item.id == id) {
      return ItemRef{menu, i};
    }
  }
  return std::nullopt;
}

}  // namespace

MenuData* FindMenuData(HMENU menu) {
  uint32_t index = IndexFromHandle(menu);
  auto& table = Table();
  if (index == 0 || index > table.size()) return nullptr;
  return table[index - 1].get();
}

HMENU NewMenu(bool popup) {
  auto data = std::make_unique<MenuData>();
  data->isPopup = popup;
  Table().push_back(std::move(data));
  return HandleFromIndex<HMENU>(static_cast<uint32_t>(Table().size()));
}

void FreeMenu(HMENU menu) {
  uint32_t index = IndexFromHandle(menu);
  auto& table = Table();
  if (index >= 1 && index <= table.size()) table[index - 1].reset();
}

std::optional<ItemRef> FindItem(HMENU menu, UINT position, UINT flags) {
  MenuData* data = FindMenuData(menu);
  if (data == nullptr) return std::nullopt;
  if (flags & MF_BYPOSITION) {
    if (position >= data->items.size()) return std::nullopt;
    return ItemRef{menu, position};
  }
  return FindByCommand(menu, position, 0);
}

void ResetMenus() {
  Table().clear();
}

}  // namespace win::menu
