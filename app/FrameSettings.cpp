// The frame's side of the settings commands: display settings (108), options (116), display
// font (161) and the network connection (160).
#include "app/DisplayFont.h"
#include "app/TDriveBar.h"
#include "app/TMainFrame.h"
#include "drop/NetworkConnect.h"
#include "files/TOptionsDialog.h"
#include "tree/TDisplaySettingsDialog.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

void TMainFrame::CmDisplaySettings(TMessage&) {
  if (m_busy || m_fileMode) return;
  if (TDisplaySettingsDialog(this).Execute() != IDOK) return;
  // The views come back at the current record in the form chosen, then the panes by the new
  // settings; the window state stays as it is.
  const int index = m_tree.CurrentIndex();
  InvalidateRect(HWindow, nullptr, TRUE);
  m_horzTree->ScrollToRecord(index);
  m_horzTree->Repaint();
  m_vertTree->ScrollToLine(index);
  m_vertTree->Repaint();
  LayoutPanes(StoredSizeType());
}

void TMainFrame::CmOptions(TMessage&) {
  EditOptions(*this);
}

void TMainFrame::CmDisplayFont(TMessage&) {
  if (m_busy || m_fileMode) return;
  ChooseDisplayFont(HWindow);
}

void TMainFrame::CmNetwork(TMessage&) {
  if (m_busy || m_fileMode) return;
  if (!RunNetworkConnectDialog(HWindow)) return;
  // The table was filled at setup: a drive connected now is in it only when asked again.
  m_drives.Fill();
  InvalidateRect(m_driveBar->HWindow, nullptr, TRUE);
}
