// The frame's message map: every command and private message, routed to the part of the
// program that handles it. Handlers of commands whose work comes later do nothing yet.
#include "app/FrameMessages.h"
#include "app/ProgramValues.h"
#include "app/SoundCommand.h"
#include "app/TAboutDialog.h"
#include "app/TMainFrame.h"
#include "app/TPathBar.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/shell/Help.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

NUVW_RESPONSE_TABLE(TMainFrame, TWindow)
ON_MESSAGE(WM_MOVE, WMMove);
ON_MESSAGE(WM_SIZE, WMSize);
ON_MESSAGE(WM_ACTIVATE, WMActivate);
ON_MESSAGE(WM_SYSCOLORCHANGE, WMSysColorChange);
ON_MESSAGE(WM_KEYDOWN, WMKeyDown);
ON_MESSAGE(WM_KEYUP, WMKeyUp);
ON_MESSAGE(WM_CHAR, WMChar);
ON_MESSAGE(WM_TIMER, WMTimer);
ON_MESSAGE(WM_SELECTDRIVE, WMSelectDrive);
ON_MESSAGE(WM_BUILDTREE, WMBuildTree);
ON_MESSAGE(WM_DIRCHANGED, WMDirChanged);
ON_MESSAGE(WM_FILEMODE, WMFileMode);
ON_MESSAGE(WM_DROPCOPY, WMDropCopy);
ON_MESSAGE(WM_DROPDONE, WMDropDone);
ON_COMMAND(101, CmSearchLevel);
ON_COMMAND(102, CmDriveChange);
ON_COMMAND(103, CmAbout);
ON_COMMAND(106, CmRename);
ON_COMMAND(107, CmFileSearch);
ON_COMMAND(108, CmDisplaySettings);
ON_COMMAND(109, CmCopy);
ON_COMMAND(110, CmRescan);
ON_COMMAND(111, CmDirInfoSource);
ON_COMMAND(112, CmMakeDirectory);
ON_COMMAND(113, CmDelete);
ON_COMMAND(116, CmOptions);
ON_COMMAND(117, CmAttributes);
ON_COMMAND(118, CmExecute);
ON_COMMAND(126, CmControlPanel);
ON_COMMAND(164, CmRun);
ON_COMMAND(165, CmFloppySetup);
ON_COMMAND(119, CmReturnToTree);
ON_COMMAND(120, CmSort);
ON_COMMAND(122, CmAttributeFilter);
ON_COMMAND(41, CmMark);
ON_COMMAND(121, CmDisplayMask);
ON_COMMAND(128, CmMarkAll);
ON_COMMAND(46, CmViewText);
ON_COMMAND(123, CmAssociations);
ON_COMMAND(124, CmKeyAssign);
ON_COMMAND(125, CmArchive);
ON_COMMAND(134, CmNewArchive);
ON_COMMAND(129, CmEdit);
ON_COMMAND(130, CmEditorSetting);
ON_COMMAND(132, CmViewer);
ON_COMMAND(133, CmViewerSetting);
ON_COMMAND(131, CmMove);
ON_COMMAND(154, CmHelpContents);
ON_COMMAND(155, CmHelpOnHelp);
ON_COMMAND(156, CmHelpExtended);
ON_COMMAND(160, CmNetwork);
ON_COMMAND(161, CmDisplayFont);
ON_COMMAND(162, CmSounds);
ON_COMMAND(163, CmTreeOutput);
NUVW_END_RESPONSE_TABLE;

// ---- Messages

void TMainFrame::WMActivate(TMessage& msg) {
  DefWndProc(msg);
}  // the cache check comes later

void TMainFrame::WMSysColorChange(TMessage&) {
  DeleteBrushes();
  CreateBrushes();
  InvalidateRect(HWindow, nullptr, TRUE);
  GiveColoursToViews();
}

void TMainFrame::WMTimer(TMessage&) {}        // one step of a copy run
void TMainFrame::WMSelectDrive(TMessage&) {}  // the drive change without its dialog

void TMainFrame::WMDirChanged(TMessage&) {
  char path[100];
  std::string below = m_tree.PathOf(m_tree.CurrentIndex());
  wsprintf(path, "%c:\\%s", 'A' + m_currentDrive, below.c_str());
  m_treePathBar->SetPath(path);
  m_filePathBar->SetPath(path);
  InvalidateRect(m_treePathBar->HWindow, nullptr, FALSE);
  InvalidateRect(m_filePane->HWindow, nullptr, TRUE);
}

void TMainFrame::WMDropCopy(TMessage& msg) {
  msg.Result = 0;
}
void TMainFrame::WMDropDone(TMessage&) {}

// ---- Commands

void TMainFrame::CmSearchLevel(TMessage&) {}
void TMainFrame::CmDriveChange(TMessage&) {}

void TMainFrame::CmAbout(TMessage&) {
  if (m_busy) return;
  TAboutDialog(this).Execute();
}

void TMainFrame::CmRename(TMessage&) {}
void TMainFrame::CmFileSearch(TMessage&) {}
void TMainFrame::CmDisplaySettings(TMessage&) {}
void TMainFrame::CmCopy(TMessage&) {}
void TMainFrame::CmRescan(TMessage&) {
  if (m_busy) return;
  if (m_fileMode) {  // the file screen reads its listing again
    m_fileWindow->ReadList();
    m_fileWindow->ApplySavedSort();
  }
}
void TMainFrame::CmDirInfoSource(TMessage&) {}
void TMainFrame::CmMakeDirectory(TMessage&) {}
void TMainFrame::CmDelete(TMessage&) {}
void TMainFrame::CmOptions(TMessage&) {}
void TMainFrame::CmAttributes(TMessage&) {}
void TMainFrame::CmExecute(TMessage&) {
  // So far only a directory of the file screen: it is entered.
  if (m_pendingCommand.empty() && m_fileMode && m_fileWindow->CursorOnDirectory())
    m_fileWindow->EnterDirectory();
}
void TMainFrame::CmControlPanel(TMessage&) {}
void TMainFrame::CmRun(TMessage&) {}
void TMainFrame::CmFloppySetup(TMessage&) {}
void TMainFrame::CmMark(TMessage&) {}
void TMainFrame::CmDisplayMask(TMessage&) {}
void TMainFrame::CmMarkAll(TMessage&) {}
void TMainFrame::CmViewText(TMessage&) {}
void TMainFrame::CmAssociations(TMessage&) {}
void TMainFrame::CmArchive(TMessage&) {}
void TMainFrame::CmNewArchive(TMessage&) {}
void TMainFrame::CmEdit(TMessage&) {}
void TMainFrame::CmEditorSetting(TMessage&) {}
void TMainFrame::CmViewer(TMessage&) {}
void TMainFrame::CmViewerSetting(TMessage&) {}
void TMainFrame::CmMove(TMessage&) {}
void TMainFrame::CmNetwork(TMessage&) {}
void TMainFrame::CmDisplayFont(TMessage&) {}
void TMainFrame::CmTreeOutput(TMessage&) {}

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
