// MessageBeep: the window system has no sound of its own; it counts beeps so that tests can
// see an error signalled, and a program-wide hook (the sound code) may make them audible.
#include "platform/win/user/MessageBeepHook.h"
#include "platform/win/user/TestHooks.h"
#include "platform/win/user/WinUser.h"

namespace win {
namespace {

int g_beeps = 0;
BeepHandler g_handler = nullptr;

}  // namespace

void SetBeepHandler(BeepHandler handler) {
  g_handler = handler;
}

namespace test {
int MessageBeeps() {
  return g_beeps;
}
}  // namespace test

void ResetBeeps() {
  g_beeps = 0;
  g_handler = nullptr;
}

}  // namespace win

void MessageBeep(UINT type) {
  ++win::g_beeps;
  if (win::g_handler) win::g_handler(type);
}
