// The frame's pane layout and the window state it keeps in the settings.
#include "app/TDriveBar.h"
#include "app/TMainFrame.h"
#include "app/TPathBar.h"
#include "app/TToolBar.h"
#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "files/TFileHeader.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "files/TStatusLine.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

UINT TMainFrame::StoredSizeType() {
  switch (settings::Int("Size", 0)) {
    case 1:
      return SIZE_MAXIMIZED;
    case 2:
      return SIZE_MINIMIZED;
    default:
      return SIZE_RESTORED;
  }
}

namespace {

// Set while setup moves the frame to its stored rectangle: that move is no size event of the
// user's, and before a maximised or minimised start it must not store "Size" 0.
bool g_placingStoredRect = false;

// The stored rectangle is kept only when it fits the screen and shows on it: a size larger
// than the screen (or none) and a place off the screen give the default rectangle.
bool FitsScreen(long long x, long long y, long long cx, long long cy) {
  const long long w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  return cx > 0 && cy > 0 && cx <= w && cy <= h && x < w && y < h && x + cx > 0 && y + cy > 0;
}

}  // namespace

void TMainFrame::MoveToStoredRect() {
  const int x = settings::Int("WinX", 0), y = settings::Int("WinY", 0);
  const int cx = settings::Int("WinCX", 0), cy = settings::Int("WinCY", 0);
  if (cx == 0 || cy == 0 || !FitsScreen(x, y, cx, cy)) return;
  // Moved whatever "Size" says: it is also the rectangle a restore returns to.
  g_placingStoredRect = true;
  ::MoveWindow(HWindow, x, y, cx, cy, FALSE);
  g_placingStoredRect = false;
}

void TMainFrame::StoreWindowState(UINT sizeType) {
  if (g_placingStoredRect) return;
  if (sizeType == SIZE_MAXIMIZED) {
    settings::WriteInt("Size", 1);
  } else if (sizeType == SIZE_MINIMIZED) {
    settings::WriteInt("Size", 2);
  } else {
    RECT r;
    GetWindowRect(HWindow, &r);
    settings::WriteInt("Size", 0);
    settings::WriteInt("WinX", r.left);
    settings::WriteInt("WinY", r.top);
    settings::WriteInt("WinCX", r.right - r.left);
    settings::WriteInt("WinCY", r.bottom - r.top);
  }
}

void TMainFrame::LayoutPanes(UINT sizeType) {
  // Keep the window state.
  StoreWindowState(sizeType);
  // Nothing to place before the panes exist.
  if (!m_filePaneCreated) return;
  const DisplayMetrics& m = Metrics();
  // Measure the client area.
  RECT rc;
  GetClientRect(HWindow, &rc);
  const int W = rc.right, H = rc.bottom;
  const int T = H / 3 * 2;
  const bool file = settings::Flag("File", true);
  const bool drive = settings::Flag("Drive", true);
  const bool toolbar = settings::Flag("Toolbar", true);
  // The file pane under the tree.
  int treeH;
  if (H > 100 && file) {
    m_filePane->MoveTo(0, T + m.CharH, W, H - T - m.CharH);
    m_filePane->Show(SW_SHOW);
    treeH = T;
  } else {
    if (H > 100) m_filePane->Show(SW_HIDE);
    treeH = H - m.CharH + 2;
  }
  // The drive bar.
  int nextY;
  if (drive) {
    m_driveBar->MoveWindow(0, 0, W, m.CharH + 12);
    m_driveBar->Show(SW_SHOW);
    nextY = m.CharH + 12;
    treeH -= m.CharH + 14;
  } else {
    m_driveBar->Show(SW_HIDE);
    nextY = -2;
  }
  // The toolbar.
  int fileTop = 0;
  if (toolbar) {
    PlaceToolBar();
    nextY += m.SysCharH + 9;
    treeH -= m.SysCharH + 9;
    fileTop = m.SysCharH + 9;
  } else {
    m_toolBar->Show(SW_HIDE);
  }
  // Both tree views, below the path bar.
  m_horzTree->MoveWindow(0, nextY + m.CharH + 2, W, treeH);
  m_vertTree->MoveWindow(0, nextY + m.CharH + 2, W, treeH);
  // The tree path bar.
  m_treePathBar->MoveWindow(0, nextY, W, m.CharH + 2);
  // The rows of the file screen.
  const int row = m.CharH + 2;
  m_filePathBar->MoveWindow(0, fileTop, W, row);
  m_statusLine->MoveWindow(0, fileTop + row, W, row);
  m_fileHeader->MoveWindow(0, fileTop + 2 * row, W, row);
  m_fileWindow->MoveWindow(0, fileTop + 3 * row, W, H - fileTop - 3 * row);
  // Show the panes of the screen the file-mode flag names.
  ShowScreenPanes();
  if (toolbar) m_toolBar->Show(SW_SHOW);
}

void TMainFrame::PlaceToolBar() {
  if (!settings::Flag("Toolbar", true)) return;
  const DisplayMetrics& m = Metrics();
  RECT rc{};
  GetClientRect(HWindow, &rc);
  // On the tree screen below the drive bar, on the file screen at the top.
  const int y = m_fileMode ? 0 : settings::Flag("Drive", true) ? m.CharH + 12 : -2;
  m_toolBar->MoveWindow(0, y, rc.right, m.SysCharH + 9);
  m_toolBar->SetScreen(m_fileMode);
  m_toolBar->Show(SW_SHOW);
}

void TMainFrame::ShowScreenPanes() {
  const bool file = settings::Flag("File", true);
  const bool drive = settings::Flag("Drive", true);
  const bool horizontal = settings::Int("Treemode", 1) == 1;
  const int fileScreen = m_fileMode ? SW_SHOW : SW_HIDE;
  const int treeScreen = m_fileMode ? SW_HIDE : SW_SHOW;
  for (TWindow* w : {static_cast<TWindow*>(m_fileWindow), static_cast<TWindow*>(m_filePathBar),
                     static_cast<TWindow*>(m_statusLine), static_cast<TWindow*>(m_fileHeader)})
    w->Show(fileScreen);
  m_horzTree->Show(!m_fileMode && horizontal ? SW_SHOW : SW_HIDE);
  m_vertTree->Show(!m_fileMode && !horizontal ? SW_SHOW : SW_HIDE);
  if (file) m_filePane->Show(treeScreen);
  if (drive) m_driveBar->Show(treeScreen);
  m_treePathBar->Show(treeScreen);
}

void TMainFrame::WMMove(TMessage& msg) {
  if (settings::Int("Size", 0) == 0) StoreWindowState(SIZE_RESTORED);
  DefWndProc(msg);
}

void TMainFrame::WMSize(TMessage& msg) {
  LayoutPanes(static_cast<UINT>(msg.WParam));
  TWindow::WMSize(msg);
}
