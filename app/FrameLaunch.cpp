// The frame's side of starting programs: execute, run, floppy setup, control panel, the
// associations and the editor and viewer, and the tree-mode file pane's wiring.
#include <utility>

#include "app/TMainFrame.h"
#include "common/CommandIds.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "launch/EditorLaunch.h"
#include "launch/ExecuteEntry.h"
#include "launch/RunCommands.h"
#include "launch/TAssociationDialog.h"

void TMainFrame::WireFilePane() {
  m_filePane->SetFileList(m_fileList);
}

void TMainFrame::SetPendingCommandLine(const std::string& line) {
  m_pendingCommand = line;
}

void TMainFrame::CmExecute(TMessage&) {
  // The waiting line is used up whatever the execute does with it.
  ExecuteEntry({this, std::exchange(m_pendingCommand, std::string()), m_busy != 0, m_fileMode != 0,
                m_fileWindow});
}

void TMainFrame::CmRun(TMessage&) {
  std::string line;
  if (!RunDialog(this, &line)) return;
  m_pendingCommand = line;
  SendMessage(HWindow, WM_COMMAND, CM_EXECUTE, 0);
}

void TMainFrame::CmFloppySetup(TMessage&) {
  std::string line;
  if (!FloppySetup(&line)) return;
  m_pendingCommand = line;
  SendMessage(HWindow, WM_COMMAND, CM_EXECUTE, 0);
}

void TMainFrame::CmControlPanel(TMessage&) {
  StartControlPanel(this);
}

void TMainFrame::CmAssociations(TMessage&) {
  if (!m_fileMode || m_busy) return;
  EditAssociations(this);
}

void TMainFrame::CmEdit(TMessage&) {
  LaunchEditor(this, m_fileWindow, m_busy != 0, m_fileMode != 0);
}

void TMainFrame::CmEditorSetting(TMessage&) {
  EditEditorSetting(this, m_busy != 0, m_fileMode != 0);
}

void TMainFrame::CmViewer(TMessage& msg) {
  ViewerFlag = 1;
  CmEdit(msg);
  ViewerFlag = 0;
}

void TMainFrame::CmViewerSetting(TMessage& msg) {
  ViewerFlag = 1;
  CmEditorSetting(msg);
  ViewerFlag = 0;
}
