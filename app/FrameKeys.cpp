// The frame's keyboard: assigned command keys first, then the built-in keys of the screen and
// tree form shown.
#include "app/KeyBindings.h"
#include "app/TMainFrame.h"
#include "app/TreeLetterJump.h"
#include "common/CommandIds.h"
#include "files/TFileWindow.h"
#include "tree/TreeKeys.h"

namespace {

bool IsDown(int vk) {
  return GetKeyState(vk) < 0;
}

void Repeat(TFileWindow* files, void (TFileWindow::*step)(), int times) {
  for (int i = 0; i < times; ++i) (files->*step)();
}

}  // namespace

void TMainFrame::WMKeyDown(TMessage& msg) {
  UINT vk = static_cast<UINT>(msg.WParam);
  // 1. Assigned keys; the key goes on to the built-in keys either way.
  KeyBinding b = static_cast<KeyBinding>(vk & 0xFF);
  if (IsDown(VK_CONTROL)) b |= kBindingCtrl;
  if (IsDown(VK_SHIFT)) b |= kBindingShift;
  if (UINT command = keys::AssignedCommand(m_fileMode, b))
    PostMessage(HWindow, WM_COMMAND, command, 0);
  // 2. Built-in keys.
  if (!m_fileMode) {
    TreeKeyDown(*this, TreeScreen{m_tree, *m_horzTree, *m_vertTree}, vk);
  } else {
    TFileWindow* files = m_fileWindow;
    const int n = IsDown(VK_SHIFT) ? 5 : 1;
    switch (vk) {
      case VK_TAB:
      case VK_DOWN:
        Repeat(files, &TFileWindow::CursorDown, n);
        break;
      case VK_UP:
        Repeat(files, &TFileWindow::CursorUp, n);
        break;
      case VK_PRIOR:
        Repeat(files, &TFileWindow::CursorUp, 15);
        break;
      case VK_NEXT:
        Repeat(files, &TFileWindow::CursorDown, 15);
        break;
      case VK_HOME:
        // The key state of this key, not the flag: a Shift released in a dialog never
        // reaches the frame.
        if (IsDown(VK_SHIFT)) {
          SendMessage(HWindow, WM_COMMAND, CM_MARKALL, 0);
        } else {
          files->CursorHome();
        }
        break;
      case VK_END:
        files->CursorEnd();
        break;
      case VK_RETURN:
        files->MarkCurrent();
        break;
      case VK_SPACE:
        files->UnmarkCurrent();
        break;
      case VK_ESCAPE:
        PostMessage(HWindow, WM_COMMAND, CM_RETURNTOTREE, 0);
        break;
      case VK_SHIFT:
        m_shiftDown = 1;
        break;
      default:
        break;
    }
  }
  DefWndProc(msg);
}

void TMainFrame::WMKeyUp(TMessage& msg) {
  if (msg.WParam == VK_SHIFT) m_shiftDown = 0;
  DefWndProc(msg);
}

void TMainFrame::WMChar(TMessage& msg) {
  if (IsDown(VK_SHIFT)) {
    char c = static_cast<char>(msg.WParam & 0xFF);
    if (m_fileMode)
      m_fileWindow->JumpToLetter(c);
    else
      TreeJumpToLetter(*this, c);
  }
  DefWndProc(msg);
}
