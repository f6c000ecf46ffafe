// Switching between the two screens: the frame's menu and panes around the controllers'
// leaving and entering; and the activation both controllers hear of.
#include "app/TMainFrame.h"
#include "app/TPathBar.h"
#include "app/TToolBar.h"
#include "common/CommandIds.h"
#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "files/TStatusLine.h"

void TMainFrame::WMFileMode(TMessage&) {
  if (m_busy) return;
  // The command line waiting for the execute command was the tree screen's.
  m_pendingCommand.clear();
  m_treeScreen.Leave();
  AssignMenu(IDM_FILESCREEN);
  m_fileMode = 1;
  m_filePane->Suspend();
  m_fileWindow->SetColours(m_windowBrush, m_highlightBrush, m_windowText, m_highlightText);
  m_fileWindow->SetStatusLine(m_statusLine);
  PlaceToolBar();
  // The file screen lists the tree screen's current directory.
  m_filePathBar->SetPath(CurrentPath());
  ShowScreenPanes();
  m_fileScreen.Enter();
}

void TMainFrame::CmReturnToTree(TMessage&) {
  if (!m_fileMode || m_busy) return;
  m_fileScreen.Leave();
  m_fileMode = 0;
  ShowScreenPanes();
  m_filePane->Resume();
  PlaceToolBar();
  if (settings::Flag("Toolbar", true)) InvalidateRect(m_toolBar->HWindow, nullptr, TRUE);
  m_treeScreen.Enter();
  AssignMenu(IDM_TREESCREEN);
  InstallNetworkItem();
}

void TMainFrame::WMActivate(TMessage& msg) {
  DefWndProc(msg);
  if (msg.WParamLo() == WA_INACTIVE) return;
  // The tree store is checked on either screen: the file screen returns to it.
  m_treeScreen.Activated();
  m_fileScreen.Activated();
}

void TMainFrame::WMSelectDrive(TMessage& msg) {
  const int drive = static_cast<int>(msg.WParam) - 1;
  if (drive >= 0 && drive < 26) m_treeScreen.ChangeDrive(drive);
}
