#include "platform/win/user/ForeignWindowHook.h"

namespace win {
namespace {

ForeignWindowHook g_hook = nullptr;

}  // namespace

void SetForeignWindowHook(ForeignWindowHook hook) {
  g_hook = hook;
}

HWND ForeignWindowAt(POINT screenPt) {
  return g_hook ? g_hook(screenPt) : nullptr;
}

}  // namespace win
