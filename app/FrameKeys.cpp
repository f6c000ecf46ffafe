// The frame's keyboard: assigned command keys first, then the built-in keys and letters of the
// screen shown, by its controller.
#include "app/KeyBindings.h"
#include "app/TMainFrame.h"

namespace {

bool IsDown(int vk) {
  return GetKeyState(vk) < 0;
}

}  // namespace

ScreenController& TMainFrame::Screen() {
  if (m_fileMode) return m_fileScreen;
  return m_treeScreen;
}

void TMainFrame::WMCommand(TMessage& msg) {
  if (msg.LParam == 0 && Screen().Command(msg.WParamLo())) return;
  TWindow::WMCommand(msg);
}

void TMainFrame::WMKeyDown(TMessage& msg) {
  UINT vk = static_cast<UINT>(msg.WParam);
  // Assigned keys; the key goes on to the built-in keys either way.
  KeyBinding b = static_cast<KeyBinding>(vk & 0xFF);
  if (IsDown(VK_CONTROL)) b |= kBindingCtrl;
  if (IsDown(VK_SHIFT)) b |= kBindingShift;
  if (UINT command = keys::AssignedCommand(m_fileMode, b))
    PostMessage(HWindow, WM_COMMAND, command, 0);
  // The built-in keys of the screen shown.
  Screen().KeyDown(vk);
  DefWndProc(msg);
}

void TMainFrame::WMChar(TMessage& msg) {
  if (IsDown(VK_SHIFT)) Screen().Char(static_cast<char>(msg.WParam & 0xFF));
  DefWndProc(msg);
}
