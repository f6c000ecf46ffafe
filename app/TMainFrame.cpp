#include "app/TMainFrame.h"

#include "app/DisplayFont.h"
#include "app/KeyBindings.h"
#include "app/ProgramCursors.h"
#include "app/TDriveBar.h"
#include "app/TPathBar.h"
#include "app/TToolBar.h"
#include "app/VeldixImports.h"
#include "common/CommandIds.h"
#include "common/ContextMenus.h"
#include "common/ErrorBox.h"
#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "drop/NetworkConnect.h"
#include "files/TFileHeader.h"
#include "files/TFilePane.h"
#include "files/TFileWindow.h"
#include "files/TStatusLine.h"
#include "platform/dos/Dos.h"
#include "platform/win/menu/WinMenu.h"
#include "platform/win/shell/Help.h"
#include "platform/win/shell/Module.h"
#include "tree/CheckDrive.h"
#include "tree/TDriveSelectDialog.h"
#include "tree/THorzTreeView.h"
#include "tree/TScanProgressWindow.h"
#include "tree/TVertTreeView.h"

namespace {

constexpr int kFileRecordSize = static_cast<int>(sizeof(FileEntry));

}  // namespace

TMainFrame::TMainFrame(LPCSTR title, LPCSTR cmdLine) : TWindow(nullptr, title) {
  AssignMenu(IDM_TREESCREEN);
  Program().Buffer = settings::Int("Buffer", kDefaultBuffer);
  const int level = settings::Int("Level", 1);
  const int drive = ChooseStartDrive(cmdLine);
  // Noted before the tree store makes the drive current at its root.
  NoteStartDirectory(drive);
  m_copyTargetDrive = static_cast<WORD>(drive);
  m_treeScreen.Start(drive, level);
  for (bool& opened : m_helpOpened) opened = false;
  m_busy = 0;
}

int TMainFrame::ChooseStartDrive(LPCSTR cmdLine) {
  int drive = -1;
  for (const char* p = cmdLine; p && *p; ++p) {
    if (p[1] == ':') {
      drive = DriveFromLetter(*p);
      break;
    }
  }
  if (drive < 0) drive = static_cast<int>(dos::_getdrive()) - 1;
  if (settings::Int("DriveSelect", 0) == 1) {
    int chosen = drive;
    // Confirmed without a drive chosen keeps the drive found above.
    if (TDriveSelectDialog(this, &chosen).Execute() == IDOK && chosen >= 0) drive = chosen;
  }
  return drive;
}

TMainFrame::~TMainFrame() {
  RemoveDropHandlers();
  PlaySoundEvent(sound::kExit);
  if (m_fileList) GlobalFree(m_fileList);
  ProgramValues& p = Program();
  if (p.NetworkDriver) FreeLibrary(p.NetworkDriver);
  p.NetworkDriver = nullptr;
  for (HCURSOR& c : p.DragCursors) {
    if (c) DestroyCursor(c);
    c = nullptr;
  }
  DestroyMenu(p.TreeContextMenu);
  DestroyMenu(p.FileContextMenu);
  p.TreeContextMenu = p.FileContextMenu = nullptr;
  DeleteBrushes();
  if (m_font) DeleteObject(m_font);
  for (int i = 0; i < 5; ++i)
    if (m_helpOpened[i]) WinHelp(HWindow, HelpFileName(i), HELP_QUIT, 0);
  Tree().FreeAll();
  FreeVeldix();
}

void TMainFrame::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.hIcon = LoadIcon(wc.hInstance, MAKEINTRESOURCE(IDI_PROGRAM));
}

void TMainFrame::SetupWindow() {
  // The start sound; the panes do not exist yet.
  PlaySoundEvent(sound::kStart);
  m_filePaneCreated = false;
  TWindow::SetupWindow();
  // Forget any directory to select again.
  m_remembered.set = false;
  // The display font from the stock system font's description.
  LOGFONT lf{};
  GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  int sysCharH = lf.lfHeight, sysCharW = lf.lfWidth;
  m_font = BuildDisplayFont();
  // The metrics of "O" in it.
  HDC dc = GetDC(HWindow);
  HGDIOBJ old = SelectObject(dc, m_font);
  SIZE o{};
  GetTextExtentPoint(dc, "O", 1, &o);
  SelectObject(dc, old);
  ReleaseDC(HWindow, dc);
  SetDisplayMetrics(o.cx, o.cy, sysCharW, sysCharH);
  // The panes.
  CreatePanes();
  // The context menus of both screens.
  Program().TreeContextMenu = BuildTreeContextMenu();
  Program().FileContextMenu = BuildFileContextMenu();
  // The brushes and colours of the views.
  CreateBrushes();
  GiveColoursToViews();
  // The assigned keys.
  keys::LoadKeyBindings();
  // The stored window rectangle.
  MoveToStoredRect();
  // The drag cursors.
  for (int i = 0; i < 3; ++i) Program().DragCursors[i] = LoadProgramCursor(IDCUR_DRAG[i]);
  // The network item of the menu.
  InstallNetworkItem();
  // The file list block.
  // A capacity too large for the 32-bit block size is as good as no memory.
  const int64_t bytes = (2 * static_cast<int64_t>(Program().Buffer) + 1) * kFileRecordSize;
  m_fileList = bytes > 0 && bytes <= 0xFFFFFFFF
                   ? GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes))
                   : nullptr;
  if (!m_fileList) ShowError(HWindow, kStrNoMemory);
  m_fileWindow->SetFileList(m_fileList);
  WireFilePane();
  // A removable start drive that is not ready: let the user choose another first.
  if (m_treeScreen.Drives().IsRemovableNotReady(CurrentDrive())) m_treeScreen.ChangeDrive(-1);
}

void TMainFrame::CreatePanes() {
  m_scanProgress = new TScanProgressWindow(this);
  m_scanProgress->Attr.X = 170;
  m_scanProgress->Attr.Y = 120;
  m_scanProgress->Attr.W = 300;
  m_scanProgress->Attr.H = 100;
  m_scanProgress->SetCaption(LoadText(kStrSearchingDirInfo).c_str());
  m_scanProgress->Create();
  m_horzTree = new THorzTreeView(this);
  m_vertTree = new TVertTreeView(this);
  m_treeScreen.SetViews(m_horzTree, m_vertTree);
  m_filePane = new TFilePane(this);
  m_driveBar = new TDriveBar(this, &m_treeScreen.Drives());
  m_treePathBar = new TPathBar(this);
  m_filePathBar = new TPathBar(this);
  m_statusLine = new TStatusLine(this);
  m_fileHeader = new TFileHeader(this);
  for (TPane* pane :
       std::initializer_list<TPane*>{m_horzTree, m_vertTree, m_filePane, m_driveBar, m_treePathBar,
                                     m_filePathBar, m_statusLine, m_fileHeader}) {
    pane->SetDisplayFont(m_font);
    pane->Create();
    pane->Show(SW_SHOW);
  }
  m_filePaneCreated = true;
  // The drive table the drive bar shows.
  m_treeScreen.Drives().Fill();
  // The file screen's list and the toolbar start hidden.
  m_fileWindow = new TFileWindow(this);
  m_toolBar = new TToolBar(this);
  for (TPane* pane : std::initializer_list<TPane*>{m_fileWindow, m_toolBar}) {
    pane->SetDisplayFont(m_font);
    pane->Create();
    pane->Show(SW_HIDE);
  }
  m_fileScreen.SetWindow(m_fileWindow);
  m_fileMode = 0;
  InstallDropHandlers();
}

void TMainFrame::CreateBrushes() {
  m_windowBrush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  m_highlightBrush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
  m_windowText = GetSysColor(COLOR_WINDOWTEXT);
  m_highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
}

void TMainFrame::DeleteBrushes() {
  if (m_windowBrush) DeleteObject(m_windowBrush);
  if (m_highlightBrush) DeleteObject(m_highlightBrush);
  m_windowBrush = m_highlightBrush = nullptr;
}

// The tree views and the file list draw with the frame's brushes and colours.
void TMainFrame::GiveColoursToViews() {
  const TreeViewColours colours{m_windowBrush, m_highlightBrush, m_windowText, m_highlightText};
  if (m_horzTree) m_horzTree->SetColours(colours);
  if (m_vertTree) m_vertTree->SetColours(colours);
  if (m_fileWindow)
    m_fileWindow->SetColours(m_windowBrush, m_highlightBrush, m_windowText, m_highlightText);
}

void TMainFrame::InstallNetworkItem() {
  if (LoadNetworkDriver()) ::InstallNetworkItem(GetMenu(HWindow));
}

const char* TMainFrame::HelpFileName(int file) {
  static constexpr const char* kFiles[5] = {"NUVW.HLP", "NUVW2.HLP", "NUVW3.HLP", "NUVW4.HLP",
                                            "WINHELP.HLP"};
  return kFiles[file];
}

std::string TMainFrame::CurrentPath() const {
  return m_treePathBar ? m_treePathBar->Path() : "";
}

std::string TMainFrame::ShownPath() const {
  return m_filePathBar ? m_filePathBar->Path() : "";
}

void TMainFrame::ShowPath(const std::string& path) {
  for (TPathBar* bar : {m_treePathBar, m_filePathBar}) {
    bar->SetPath(path);
    InvalidateRect(bar->HWindow, nullptr, FALSE);
  }
}

void TMainFrame::ShowHostName(const std::string& utf8) {
  TPathBar* bar = m_fileMode ? m_filePathBar : m_treePathBar;
  if (bar->HostName() == utf8) return;
  bar->SetHostName(utf8);
  InvalidateRect(bar->HWindow, nullptr, TRUE);
}

int TMainFrame::CheckDrive(char letter, int refuseNetwork) {
  return ::CheckDrive(HWindow, m_treeScreen.Drives(), letter, refuseNetwork);
}
