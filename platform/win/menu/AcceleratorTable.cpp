#include "platform/win/menu/AcceleratorTable.h"

#include <memory>

#include "platform/win/resource/ResourceRegistry.h"

namespace win::menu {
namespace {

std::vector<std::unique_ptr<std::vector<ACCEL>>>& Tables() {
  static std::vector<std::unique_ptr<std::vector<ACCEL>>> tables;
  return tables;
}

HACCEL AddTable(std::vector<ACCEL> entries) {
  Tables().push_back(std::make_unique<std::vector<ACCEL>>(std::move(entries)));
  return HandleFromIndex<HACCEL>(static_cast<uint32_t>(Tables().size()));
}

}  // namespace

const std::vector<ACCEL>* FindAccelTable(HACCEL table) {
  uint32_t index = IndexFromHandle(table);
  if (index == 0 || index > Tables().size()) return nullptr;
  return Tables()[index - 1].get();
}

const ACCEL* MatchAccelerator(const std::vector<ACCEL>& table, UINT msg, WPARAM key, bool shift,
                              bool control, bool alt) {
  bool keyDown = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
  bool charMsg = msg == WM_CHAR || msg == WM_SYSCHAR;
  if (!keyDown && !charMsg) return nullptr;
  for (const ACCEL& a : table) {
    if (a.fVirt & FVIRTKEY) {
      // A virtual key needs exactly the modifiers the entry names.
      if (!keyDown || a.key != key) continue;
      if (((a.fVirt & FSHIFT) != 0) != shift) continue;
      if (((a.fVirt & FCONTROL) != 0) != control) continue;
      if (((a.fVirt & FALT) != 0) != alt) continue;
      return &a;
    }
    // A character entry: Shift and Ctrl are part of the character; Alt is not.
    if (!charMsg || a.key != key) continue;
    if (((a.fVirt & FALT) != 0) != alt) continue;
    return &a;
  }
  return nullptr;
}

}  // namespace win::menu

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (entries == nullptr || count <= 0) return nullptr;
  return win::menu::AddTable(std::vector<ACCEL>(entries, entries + count));
}

BOOL DestroyAcceleratorTable(HACCEL table) {
  uint32_t index = IndexFromHandle(table);
  auto& tables = win::menu::Tables();
  if (index == 0 || index > tables.size() || !tables[index - 1]) return FALSE;
  tables[index - 1].reset();
  return TRUE;
}

HACCEL LoadAccelerators(HINSTANCE, LPCSTR name) {
  const win::res::AccelTemplate* t = win::res::FindAccelerators(name);
  if (t == nullptr || t->entries.empty()) return nullptr;
  std::vector<ACCEL> entries;
  for (const win::res::AccelEntry& e : t->entries) entries.push_back({e.flags, e.key, e.cmd});
  return win::menu::AddTable(std::move(entries));
}
