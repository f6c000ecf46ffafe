// The main frame: owns every pane of both screens, the tree store and the drive table; every
// command, accelerator, assigned key and private message arrives here and is routed by the
// message map to the part of the program that handles it.
#pragma once

#include <string>

#include "common/DriveTable.h"
#include "common/FrameServices.h"
#include "ops/CopyRun.h"
#include "platform/owl/TWindow.h"
#include "tree/DriveTree.h"

class TScanProgressWindow;
class TFileWindow;
class TFilePane;
class THorzTreeView;
class TVertTreeView;
class TPathBar;
class TStatusLine;
class TFileHeader;
class TToolBar;
class TDriveBar;

class TMainFrame : public TWindow, public FrameServices {
 public:
  TMainFrame(LPCSTR title, LPCSTR cmdLine);
  ~TMainFrame() override;

  BOOL CanClose() override { return TRUE; }
  void GetWindowClass(WNDCLASS& wc) override;
  LPCSTR GetClassName() override { return "NUV for Windows Frame"; }
  void SetupWindow() override;

  // ---- What the frame offers the rest of the program
  void LayoutPanes(UINT sizeType);
  // The size type the stored "Size" stands for: 1 maximized, 2 minimized, else restored.
  static UINT StoredSizeType();
  const DriveTable& Drives() const { return m_drives; }
  DriveTree& Tree() { return m_tree; }
  WORD FileMode() const override { return m_fileMode; }
  WORD Busy() const override { return m_busy; }
  void SetBusy(WORD busy) { m_busy = busy; }
  WORD CurrentDrive() const { return m_currentDrive; }
  HFONT DisplayFont() const { return m_font; }
  // The current path: the tree path bar's text, set by WM_DIRCHANGED.
  std::string CurrentPath() const;
  // The command line the execute command runs instead of the current entry ("" for none).
  const std::string& PendingCommandLine() const { return m_pendingCommand; }
  void SetPendingCommandLine(const std::string& text) { m_pendingCommand = text; }

  // The panes, for the parts of the program that drive them.
  TScanProgressWindow* ScanProgress() { return m_scanProgress; }
  TFileWindow* FileWindow() { return m_fileWindow; }
  TFilePane* FilePane() { return m_filePane; }
  THorzTreeView* HorzTree() { return m_horzTree; }
  TVertTreeView* VertTree() { return m_vertTree; }
  TPathBar* TreePathBar() { return m_treePathBar; }
  TPathBar* FilePathBar() { return m_filePathBar; }
  TStatusLine* StatusLine() { return m_statusLine; }
  TFileHeader* FileHeader() { return m_fileHeader; }
  TToolBar* ToolBar() { return m_toolBar; }
  TDriveBar* DriveBar() { return m_driveBar; }
  void SetFileMode(WORD mode) { m_fileMode = mode; }
  HGLOBAL FileListBlock() const { return m_fileList; }
  WORD SearchLevel() const { return m_searchLevel; }
  void SetSearchLevel(WORD level) { m_searchLevel = level; }
  WORD ShiftDown() const { return m_shiftDown; }
  HBRUSH WindowBrush() const { return m_windowBrush; }
  HBRUSH HighlightBrush() const { return m_highlightBrush; }
  COLORREF WindowText() const { return m_windowText; }
  COLORREF HighlightText() const { return m_highlightText; }

  // ---- FrameServices
  TWindow* FrameObject() override { return this; }
  std::string ShownPath() const override;
  void ShowPath(const std::string& path) override;
  void ShowEntry(int index) override;
  void SetShiftDown(bool down) override { m_shiftDown = down ? 1 : 0; }
  int CheckDrive(char letter, int refuseNetwork) override;

  // Puts the network item into the current menu (the tree screen's) when a driver is loaded.
  void InstallNetworkItem();

  // The directory the next tree build selects again (index hint, name of up to 19 characters).
  void RememberDirectory(WORD hint, const std::string& name) { m_remembered = {true, hint, name}; }

  // The copy run; a command starts it with its own step, in the display font.
  CopyRun& Run() override { return m_copyRun; }
  bool StartCopyRun(LPCSTR caption, LPCSTR sourceLine, LPCSTR targetLine,
                    std::unique_ptr<CopyStep> step) override;

 protected:
  // Message map responses.
  void WMMove(TMessage& msg);
  void WMSize(TMessage& msg) override;
  void WMActivate(TMessage& msg);
  void WMSysColorChange(TMessage& msg);
  void WMKeyDown(TMessage& msg);
  void WMKeyUp(TMessage& msg);
  void WMChar(TMessage& msg);
  void WMTimer(TMessage& msg);
  void WMSelectDrive(TMessage& msg);
  void WMBuildTree(TMessage& msg);
  // The record of the starting directory on the first tree built (added when the scan did not
  // reach it); 0 (the root) after that.
  int TakeStartDirectoryRecord();
  void NoteStartDirectory();
  static constexpr int kMaxStartPath = 260;
  void WMDirChanged(TMessage& msg);
  void WMFileMode(TMessage& msg);
  void WMDropCopy(TMessage& msg);
  void WMDropDone(TMessage& msg);

  void CmSearchLevel(TMessage& msg);
  void CmDriveChange(TMessage& msg);
  void CmAbout(TMessage& msg);
  void CmRename(TMessage& msg);
  void CmFileSearch(TMessage& msg);
  void CmDisplaySettings(TMessage& msg);
  void CmCopy(TMessage& msg);
  void CmRescan(TMessage& msg);
  void CmDirInfoSource(TMessage& msg);
  void CmMakeDirectory(TMessage& msg);
  void CmDelete(TMessage& msg);
  void CmOptions(TMessage& msg);
  void CmAttributes(TMessage& msg);
  void CmExecute(TMessage& msg);
  void CmControlPanel(TMessage& msg);
  void CmRun(TMessage& msg);
  void CmFloppySetup(TMessage& msg);
  void CmReturnToTree(TMessage& msg);
  void CmSort(TMessage& msg);
  void CmAttributeFilter(TMessage& msg);
  void CmMark(TMessage& msg);
  void CmDisplayMask(TMessage& msg);
  void CmMarkAll(TMessage& msg);
  void CmViewText(TMessage& msg);
  void CmAssociations(TMessage& msg);
  void CmKeyAssign(TMessage& msg);
  void CmArchive(TMessage& msg);
  void CmNewArchive(TMessage& msg);
  void CmEdit(TMessage& msg);
  void CmEditorSetting(TMessage& msg);
  void CmViewer(TMessage& msg);
  void CmViewerSetting(TMessage& msg);
  void CmMove(TMessage& msg);
  void CmHelpContents(TMessage& msg);
  void CmHelpOnHelp(TMessage& msg);
  void CmHelpExtended(TMessage& msg);
  void CmNetwork(TMessage& msg);
  void CmDisplayFont(TMessage& msg);
  void CmSounds(TMessage& msg);
  void CmTreeOutput(TMessage& msg);

 private:
  int ChooseStartDrive(LPCSTR cmdLine);
  // The drive change: `barDrive` from the drive bar, or -1 to ask with the drive dialog.
  void ChangeDrive(int barDrive);
  void StoreWindowState(UINT sizeType);
  // Setup: the stored window rectangle when it fits the screen.
  void MoveToStoredRect();
  void CreatePanes();
  void CreateBrushes();
  void DeleteBrushes();
  void GiveColoursToViews();
  void OpenHelp(int file);
  void WireFilePane();  // hands the pane the file list and the pending command line
  // The help files by flag: tree and file screen contents, their extended contents, help.
  static const char* HelpFileName(int file);

  struct RememberedDirectory {
    bool set = false;
    WORD hint = 0;
    std::string name;  // up to 19 characters
  };

  // ---- Members
  WORD m_fileMode = 0;      // 0 tree screen, 1 file screen
  WORD m_searchLevel = 1;   // 1..32
  WORD m_currentDrive = 0;  // 0 is A:
  WORD m_copyTargetDrive = 0;
  DriveTree m_tree;
  HGLOBAL m_fileList = nullptr;  // (2 x Buffer + 1) records of 24 bytes

  TScanProgressWindow* m_scanProgress = nullptr;
  TFileWindow* m_fileWindow = nullptr;
  TFilePane* m_filePane = nullptr;
  THorzTreeView* m_horzTree = nullptr;
  TVertTreeView* m_vertTree = nullptr;
  TPathBar* m_treePathBar = nullptr;
  TPathBar* m_filePathBar = nullptr;
  TStatusLine* m_statusLine = nullptr;
  TFileHeader* m_fileHeader = nullptr;
  TToolBar* m_toolBar = nullptr;
  TDriveBar* m_driveBar = nullptr;
  bool m_filePaneCreated = false;

  DriveTable m_drives;
  WORD m_shiftDown = 0;
  HFONT m_font = nullptr;
  std::string m_pendingCommand;  // up to 79 characters
  RememberedDirectory m_remembered;
  bool m_startDirectoryTaken = false;
  std::string m_startDirectory;  // the start drive's current directory before any scan
  bool m_helpOpened[5] = {false, false, false, false, false};
  WORD m_busy = 0;
  WORD m_treeOutputFullPath = 0;  // the tree output's check box, kept for the run
  HBRUSH m_windowBrush = nullptr;
  HBRUSH m_highlightBrush = nullptr;
  COLORREF m_windowText = 0;
  COLORREF m_highlightText = 0;
  CopyRun m_copyRun{this, [this](WORD busy) { m_busy = busy; }};
  // Drag-and-drop's handlers of the three panes' mouse and drops (app/FrameDrop.cpp).
  struct DropHandlers;
  DropHandlers* m_dropHandlers = nullptr;
  void InstallDropHandlers();
  void RemoveDropHandlers();

  NUVW_DECLARE_RESPONSE_TABLE(TMainFrame);
};
