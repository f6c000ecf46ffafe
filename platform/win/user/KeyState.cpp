#include "platform/win/user/KeyState.h"

#include <array>

#include "platform/win/user/WinUser.h"

namespace win {
namespace {

std::array<BYTE, 256> g_async{};
std::array<BYTE, 256> g_sync{};
POINT g_cursor{0, 0};

void Apply(std::array<BYTE, 256>& state, UINT vk, bool down) {
  if (vk >= 256) return;
  BYTE& s = state[vk];
  if (down && !(s & 0x80)) s ^= 0x01;  // each press toggles
  s = static_cast<BYTE>(down ? (s | 0x80) : (s & ~0x80));
}

}  // namespace

void SetAsyncKey(UINT vk, bool down) {
  Apply(g_async, vk, down);
}
void SetSyncKey(UINT vk, bool down) {
  Apply(g_sync, vk, down);
}
bool SyncKeyDown(UINT vk) {
  return vk < 256 && (g_sync[vk] & 0x80);
}
bool AsyncKeyDown(UINT vk) {
  return vk < 256 && (g_async[vk] & 0x80);
}

WPARAM MouseKeyFlags() {
  WPARAM flags = 0;
  if (SyncKeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (SyncKeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (SyncKeyDown(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (SyncKeyDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (SyncKeyDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

void SetCursorPosNow(POINT pt) {
  g_cursor = pt;
}

void ResetKeyState() {
  g_async.fill(0);
  g_sync.fill(0);
  g_cursor = {0, 0};
}

}  // namespace win

SHORT GetKeyState(int vk) {
  if (vk < 0 || vk >= 256) return 0;
  BYTE s = win::g_sync[static_cast<size_t>(vk)];
  return static_cast<SHORT>(((s & 0x80) ? 0x8000 : 0) | (s & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
  if (vk < 0 || vk >= 256) return 0;
  return static_cast<SHORT>((win::g_async[static_cast<size_t>(vk)] & 0x80) ? 0x8000 : 0);
}

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  *pt = win::g_cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  win::g_cursor = {x, y};
  return TRUE;
}
