// The frame's message map: the private messages, and the commands the screen controllers
// leave (TMainFrame::WMCommand gives them the first turn), each routed to the part of the
// program that handles it.
#include "app/SoundCommand.h"
#include "app/TAboutDialog.h"
#include "app/TKeyAssignDialog.h"
#include "app/TMainFrame.h"
#include "app/TPathBar.h"
#include "common/CommandIds.h"
#include "common/FrameMessages.h"
#include "common/ProgramValues.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "platform/win/shell/Help.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

NUVW_RESPONSE_TABLE(TMainFrame, TWindow)
ON_MESSAGE(WM_MOVE, WMMove);
ON_MESSAGE(WM_SIZE, WMSize);
ON_MESSAGE(WM_ACTIVATE, WMActivate);
ON_MESSAGE(WM_SYSCOLORCHANGE, WMSysColorChange);
ON_MESSAGE(WM_KEYDOWN, WMKeyDown);
ON_MESSAGE(WM_CHAR, WMChar);
ON_MESSAGE(WM_TIMER, WMTimer);
ON_MESSAGE(WM_SELECTDRIVE, WMSelectDrive);
ON_MESSAGE(WM_BUILDTREE, WMBuildTree);
ON_MESSAGE(WM_DIRCHANGED, WMDirChanged);
ON_MESSAGE(WM_DISKCHANGED, WMDiskChanged);
ON_MESSAGE(WM_FILEMODE, WMFileMode);
ON_MESSAGE(WM_DROPCOPY, WMDropCopy);
ON_MESSAGE(WM_DROPDONE, WMDropDone);
ON_COMMAND(CM_ABOUT, CmAbout);
ON_COMMAND(CM_RENAME, CmRename);
ON_COMMAND(CM_FILESEARCH, CmFileSearch);
ON_COMMAND(CM_COPY, CmCopy);
ON_COMMAND(CM_MAKEDIRECTORY, CmMakeDirectory);
ON_COMMAND(CM_DELETE, CmDelete);
ON_COMMAND(CM_OPTIONS, CmOptions);
ON_COMMAND(CM_ATTRIBUTES, CmAttributes);
ON_COMMAND(CM_EXECUTE, CmExecute);
ON_COMMAND(CM_CONTROLPANEL, CmControlPanel);
ON_COMMAND(CM_RUN, CmRun);
ON_COMMAND(CM_FLOPPYSETUP, CmFloppySetup);
ON_COMMAND(CM_RETURNTOTREE, CmReturnToTree);
ON_COMMAND(CM_ASSOCIATIONS, CmAssociations);
ON_COMMAND(CM_KEYASSIGN, CmKeyAssign);
ON_COMMAND(CM_ARCHIVE, CmArchive);
ON_COMMAND(CM_NEWARCHIVE, CmNewArchive);
ON_COMMAND(CM_EDIT, CmEdit);
ON_COMMAND(CM_EDITORSETTING, CmEditorSetting);
ON_COMMAND(CM_VIEWER, CmViewer);
ON_COMMAND(CM_VIEWERSETTING, CmViewerSetting);
ON_COMMAND(CM_MOVE, CmMove);
ON_COMMAND(CM_HELPCONTENTS, CmHelpContents);
ON_COMMAND(CM_HELPONHELP, CmHelpOnHelp);
ON_COMMAND(CM_HELPEXTENDED, CmHelpExtended);
ON_COMMAND(CM_NETWORK, CmNetwork);
ON_COMMAND(CM_DISPLAYFONT, CmDisplayFont);
ON_COMMAND(CM_SOUNDS, CmSounds);
NUVW_END_RESPONSE_TABLE;

// ---- Messages

void TMainFrame::WMSysColorChange(TMessage&) {
  DeleteBrushes();
  CreateBrushes();
  InvalidateRect(HWindow, nullptr, TRUE);
  GiveColoursToViews();
}

void TMainFrame::WMDirChanged(TMessage&) {
  DriveTree& tree = Tree();
  const std::string path = tree.FullPathOf(tree.CurrentIndex());
  m_treePathBar->SetPath(path);
  m_filePathBar->SetPath(path);
  InvalidateRect(m_treePathBar->HWindow, nullptr, FALSE);
  m_filePane->SetPath(path);
  InvalidateRect(m_filePane->HWindow, nullptr, TRUE);
  m_treeScreen.FollowDisk();
}

void TMainFrame::WMDiskChanged(TMessage& msg) {
  m_treeScreen.DiskChanged(msg.WParam);
}

// ---- Commands

void TMainFrame::CmAbout(TMessage&) {
  if (m_busy) return;
  TAboutDialog(this).Execute();
}

void TMainFrame::CmKeyAssign(TMessage&) {
  if (m_busy) return;
  TKeyAssignDialog(this, m_fileMode).Execute();
}

void TMainFrame::CmSounds(TMessage&) {
  if (m_busy) return;
  RunSoundSettings(HWindow, this);
}

// ---- Help: the file by screen; each opened file gets a quit request at exit.

void TMainFrame::OpenHelp(int file) {
  WinHelp(HWindow, HelpFileName(file), HELP_INDEX, 0);
  m_helpOpened[file] = true;
}

void TMainFrame::CmHelpContents(TMessage&) {
  OpenHelp(m_fileMode ? 1 : 0);
}
void TMainFrame::CmHelpExtended(TMessage&) {
  OpenHelp(m_fileMode ? 3 : 2);
}
void TMainFrame::CmHelpOnHelp(TMessage&) {
  OpenHelp(4);
}
