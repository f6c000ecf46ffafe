// Entering and leaving the file screen, and the file screen's commands kept by the frame.
#include "app/KeyBindings.h"
#include "app/TDriveBar.h"
#include "app/TKeyAssignDialog.h"
#include "app/TMainFrame.h"
#include "app/TPathBar.h"
#include "app/TToolBar.h"
#include "common/CommandIds.h"
#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "files/SortFiles.h"
#include "files/TFileHeader.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "files/TStatusLine.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace {

void PlaceToolBar(TToolBar* bar, HWND frame, int y, WORD screen) {
  RECT rc{};
  GetClientRect(frame, &rc);
  bar->MoveWindow(0, y, rc.right, Metrics().SysCharH + 9);
  bar->SetScreen(screen);
  bar->Show(SW_SHOW);
}

}  // namespace

void TMainFrame::WMFileMode(TMessage&) {
  if (m_busy) return;
  // 1.
  m_pendingCommand.clear();
  m_fileWindow->SetActive(true);
  // 2.
  AssignMenu(IDM_FILESCREEN);
  // 3.
  m_fileWindow->SetPath(m_treePathBar->Path());
  m_fileWindow->ClearSavedTreePath();
  // 4.
  m_fileMode = 1;
  m_filePane->Suspend();
  // 5.
  m_fileWindow->SetColours(m_windowBrush, m_highlightBrush, m_windowText, m_highlightText);
  m_fileWindow->SetStatusLine(m_statusLine);
  const bool toolbar = settings::Flag("Toolbar", true);
  if (toolbar) PlaceToolBar(m_toolBar, HWindow, 0, 1);
  m_filePathBar->SetPath(m_fileWindow->Path());
  for (TWindow* w : {static_cast<TWindow*>(m_filePathBar), static_cast<TWindow*>(m_statusLine),
                     static_cast<TWindow*>(m_fileHeader), static_cast<TWindow*>(m_fileWindow)})
    w->Show(SW_SHOW);
  m_horzTree->Show(SW_HIDE);
  m_vertTree->Show(SW_HIDE);
  if (settings::Flag("File", true)) m_filePane->Show(SW_HIDE);
  if (settings::Flag("Drive", true)) m_driveBar->Show(SW_HIDE);
  m_treePathBar->Show(SW_HIDE);
  // 6.
  m_fileWindow->SetMask("*.*");
  m_fileWindow->ReadList();
  // 7.
  m_fileWindow->ApplySavedSort();
}

void TMainFrame::CmReturnToTree(TMessage&) {
  if (!m_fileMode || m_busy) return;
  // 1. A directory entered on the file screen: the tree path comes back.
  const std::string& saved = m_fileWindow->SavedTreePath();
  if (!saved.empty()) ShowPath(saved);
  // 2.
  m_fileWindow->SetActive(false);
  for (TWindow* w : {static_cast<TWindow*>(m_fileWindow), static_cast<TWindow*>(m_filePathBar),
                     static_cast<TWindow*>(m_statusLine), static_cast<TWindow*>(m_fileHeader)})
    w->Show(SW_HIDE);
  // 3.
  const bool horizontal = settings::Int("Treemode", 1) == 1;
  const bool drive = settings::Flag("Drive", true);
  m_horzTree->Show(horizontal ? SW_SHOW : SW_HIDE);
  m_vertTree->Show(horizontal ? SW_HIDE : SW_SHOW);
  if (settings::Flag("File", true)) m_filePane->Show(SW_SHOW);
  if (drive) m_driveBar->Show(SW_SHOW);
  m_treePathBar->Show(SW_SHOW);
  m_fileMode = 0;
  m_filePane->Resume();
  if (settings::Flag("Toolbar", true)) {
    PlaceToolBar(m_toolBar, HWindow, drive ? Metrics().CharH + 12 : -2, 0);
    InvalidateRect(m_toolBar->HWindow, nullptr, TRUE);
  }
  // 4.
  TWindow* view = horizontal ? static_cast<TWindow*>(m_horzTree) : m_vertTree;
  InvalidateRect(view->HWindow, nullptr, TRUE);
  AssignMenu(IDM_TREESCREEN);
  InstallNetworkItem();
}

void TMainFrame::CmSort(TMessage&) {
  SortFiles(*this, m_fileWindow);
}

void TMainFrame::CmAttributeFilter(TMessage&) {
  ChooseAttributeFilter(*this, m_fileWindow);
}

void TMainFrame::CmKeyAssign(TMessage&) {
  if (m_busy) return;
  TKeyAssignDialog(this, m_fileMode).Execute();
}
