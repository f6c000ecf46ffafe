/*
 * Each watch holds at most one change registration, whose id 0 means none; Follow ends the old one
 * before making the next.
 */
#include "common/DirectoryWatch.h"

#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "platform/owl/TWindow.h"
#include "platform/win/shell/ChangeNotify.h"

void DirectoryWatch::Follow(HWND hwnd, const std::string& dosDir, bool directoriesOnly) {
  if (m_hwnd == hwnd && m_dir == dosDir && m_id != 0) return;
  // Stop clears the window and directory, so the new ones are stored after it.
  Stop();
  m_hwnd = hwnd;
  m_dir = dosDir;
  if (hwnd && !dosDir.empty()) {
    const UINT kinds = directoriesOnly ? win::CNF_DIRECTORIES : win::CNF_ENTRIES;
    m_id = win::ChangeNotifyRegister(hwnd, dosDir.c_str(), kinds, WM_DISKCHANGED);
  }
}

void DirectoryWatch::Stop() {
  if (m_id != 0) win::ChangeNotifyDeregister(m_id);
  m_id = 0;
  m_hwnd = nullptr;
  m_dir.clear();
}

void DirectoryWatch::AgainLater() const {
  if (m_id != 0) win::ChangeNotifyAgainLater(m_id);
}

bool CanFollowDiskNow(FrameServices& frame) {
  const HWND hwnd = frame.FrameObject()->HWindow;
  // A modal dialog disables the frame window; a drag holds the mouse capture.
  return !frame.Busy() && IsWindowEnabled(hwnd) && !GetCapture();
}
