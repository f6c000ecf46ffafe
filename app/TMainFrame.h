// The main frame: owns every pane of both screens, their layout and the busy flag. Every command,
// key and character goes first to the controller of the screen shown (tree/TreeController,
// files/FileController); what it leaves, and the private messages, the message map routes to the
// part of the program that handles it.
#pragma once

#include <string>

#include "common/FrameServices.h"
#include "files/FileController.h"
#include "ops/CopyRun.h"
#include "platform/owl/TWindow.h"
#include "tree/TreeController.h"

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
  DriveTree& Tree() { return m_treeScreen.Tree(); }
  WORD FileMode() const override { return m_fileMode; }
  WORD Busy() const override { return m_busy; }
  WORD CurrentDrive() const { return m_treeScreen.CurrentDrive(); }
  // The drive the last copy went to, offered first by the next one.
  WORD CopyTargetDrive() const { return m_copyTargetDrive; }
  void KeepCopyTargetDrive(WORD drive) { m_copyTargetDrive = drive; }
  HFONT DisplayFont() const { return m_font; }

  // The panes, for the parts of the program that drive them.
  TFileWindow* FileWindow() { return m_fileWindow; }
  TFilePane* FilePane() { return m_filePane; }
  THorzTreeView* HorzTree() { return m_horzTree; }
  TVertTreeView* VertTree() { return m_vertTree; }
  TPathBar* TreePathBar() { return m_treePathBar; }
  TStatusLine* StatusLine() { return m_statusLine; }

  // ---- FrameServices
  TWindow* FrameObject() override { return this; }
  std::string ShownPath() const override;
  void ShowPath(const std::string& path) override;
  void ShowHostName(const std::string& utf8) override;
  void ShowEntry(int index) override;
  int CheckDrive(char letter, int refuseNetwork) override;
  std::string CurrentPath() const override;
  void LayOutPanes() override { LayoutPanes(StoredSizeType()); }
  void SetPendingCommandLine(const std::string& line) override;

  // Puts the network item into the current menu (the tree screen's) when a driver is loaded.
  void InstallNetworkItem();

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
  void WMChar(TMessage& msg);
  // A command goes to the controller of the screen shown first, then through the map.
  void WMCommand(TMessage& msg) override;
  void WMTimer(TMessage& msg);
  void WMSelectDrive(TMessage& msg);
  void WMBuildTree(TMessage& msg);
  // The record of the starting directory on the first tree built (added when the scan did not
  // reach it); 0 (the root) after that.
  int TakeStartDirectoryRecord();
  void NoteStartDirectory(int drive);
  static constexpr int kMaxStartPath = 260;
  void WMDirChanged(TMessage& msg);
  void WMDiskChanged(TMessage& msg);
  void WMFileMode(TMessage& msg);
  void WMDropCopy(TMessage& msg);
  void WMDropDone(TMessage& msg);

  void CmAbout(TMessage& msg);
  void CmRename(TMessage& msg);
  void CmFileSearch(TMessage& msg);
  void CmCopy(TMessage& msg);
  void CmMakeDirectory(TMessage& msg);
  void CmDelete(TMessage& msg);
  void CmOptions(TMessage& msg);
  void CmAttributes(TMessage& msg);
  void CmExecute(TMessage& msg);
  void CmControlPanel(TMessage& msg);
  void CmRun(TMessage& msg);
  void CmFloppySetup(TMessage& msg);
  void CmReturnToTree(TMessage& msg);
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

 private:
  int ChooseStartDrive(LPCSTR cmdLine);
  // The controller of the screen the file-mode flag names.
  ScreenController& Screen();
  // The panes of the screen the file-mode flag names shown, the other screen's hidden.
  void ShowScreenPanes();
  // The toolbar, when it is on, in its place on the screen the file-mode flag names.
  void PlaceToolBar();
  void StoreWindowState(UINT sizeType);
  // Setup: the stored window rectangle when it fits the screen.
  void MoveToStoredRect();
  void CreatePanes();
  void CreateBrushes();
  void DeleteBrushes();
  void GiveColoursToViews();
  void OpenHelp(int file);
  void WireFilePane();  // hands the pane the file list
  // The help files by flag: tree and file screen contents, their extended contents, help.
  static const char* HelpFileName(int file);

  struct RememberedDirectory {
    bool set = false;
    WORD hint = 0;
    std::string name;  // up to 19 characters
  };

  // ---- Members
  WORD m_fileMode = 0;  // 0 tree screen, 1 file screen
  WORD m_copyTargetDrive = 0;
  TreeController m_treeScreen{*this};
  FileController m_fileScreen{*this};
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

  HFONT m_font = nullptr;
  std::string m_pendingCommand;  // up to 79 characters
  RememberedDirectory m_remembered;
  bool m_startDirectoryTaken = false;
  std::string m_startDirectory;  // the start drive's current directory before any scan
  bool m_helpOpened[5] = {false, false, false, false, false};
  WORD m_busy = 0;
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
