// The frame's side of the settings commands: the options (TOptionsDialog), the display font
// and the network connection. The display settings are the tree screen's (TreeController).
#include "app/DisplayFont.h"
#include "app/TDriveBar.h"
#include "app/TMainFrame.h"
#include "drop/NetworkConnect.h"
#include "files/TOptionsDialog.h"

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
  m_treeScreen.Drives().Fill();
  InvalidateRect(m_driveBar->HWindow, nullptr, TRUE);
}
