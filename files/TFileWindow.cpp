#include "files/TFileWindow.h"

#include <algorithm>
#include <cstring>

#include "common/CommandIds.h"
#include "common/ContextMenus.h"
#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "common/LongNameView.h"
#include "common/PaneDropHandler.h"
#include "common/Paths.h"
#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "common/StringIds.h"
#include "common/WaitCursor.h"
#include "files/FileColumns.h"
#include "files/FileLinePaint.h"
#include "files/GroupDigits.h"
#include "files/ReadEntries.h"
#include "files/TStatusLine.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TScroller.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/shell/DragDrop.h"

NUVW_RESPONSE_TABLE(TFileWindow, TPane)
ON_MESSAGE(WM_RBUTTONDOWN, WMRButtonDown);
ON_MESSAGE(WM_LBUTTONDOWN, WMLButtonDown);
ON_MESSAGE(WM_LBUTTONDBLCLK, WMLButtonDblClk);
ON_MESSAGE(WM_DROPFILES, WMDropFiles);
ON_MESSAGE(WM_DISKCHANGED, WMDiskChanged);
NUVW_END_RESPONSE_TABLE;

TFileWindow::TFileWindow(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL) {
  Scroller = new TScroller(this, 0, Metrics().CharH + 1, 0, 0);
  Scroller->AutoMode = FALSE;
}

TFileWindow::~TFileWindow() = default;

void TFileWindow::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style |= CS_DBLCLKS;
}

void TFileWindow::SetupWindow() {
  TPane::SetupWindow();
  DragAcceptFiles(HWindow, TRUE);
}

void TFileWindow::WMDestroy(TMessage& msg) {
  DragAcceptFiles(HWindow, FALSE);
  TPane::WMDestroy(msg);
}

void TFileWindow::SetColours(HBRUSH window, HBRUSH highlight, COLORREF windowText,
                             COLORREF highlightText) {
  m_windowBrush = window;
  m_highlightBrush = highlight;
  m_windowText = windowText;
  m_highlightText = highlightText;
}

// ---- Records

FileEntry TFileWindow::EntryAt(int index) {
  FileEntry e{};
  if (index < 0 || index >= m_count) return e;
  if (LockedBlock<FileEntry> records = Records()) {
    e = records[index];
  }
  return e;
}

std::string TFileWindow::HostNameAt(int index, bool* asDosName) {
  const FileEntry e = EntryAt(index);
  HostNameFound found{e.FullName(), true};
  if (m_longView && e.HostName)
    found = {m_hostNames.At(e.HostName), false};
  else if (index >= 0 && index < m_count && !e.IsParent())
    found = FindHostName(m_path, e.FullName());
  if (asDosName) *asDosName = found.asDosName;
  return found.utf8;
}

void TFileWindow::SetHostName(int index, std::string_view utf8) {
  if (!m_longView || index < 0 || index >= m_count) return;
  if (LockedBlock<FileEntry> records = Records()) records[index].HostName = m_hostNames.Add(utf8);
  if (index == m_cursor) ShowCursorHostName();
}

void TFileWindow::ShowCursorHostName() {
  FrameServices* frame = Services();
  if (!frame || !m_active) return;
  std::string shown;
  if (m_count > 0) {
    bool asDosName = true;
    std::string host = HostNameAt(m_cursor, &asDosName);
    if (m_longView) {
      // Only a name cut with "…" needs saying again.
      RECT client{};
      GetClientRect(HWindow, &client);
      HDC dc = GetDC(HWindow);
      HGDIOBJ oldFont = SelectObject(
          dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
      SIZE size{};
      GetTextExtentPoint32W(dc, host.c_str(), static_cast<int>(host.size()), &size);
      SelectObject(dc, oldFont);
      ReleaseDC(HWindow, dc);
      if (size.cx > LongNameColumnWidth(LongViewShift(client.right))) shown = host;
    } else if (!asDosName) {
      shown = host;
    }
  }
  frame->ShowHostName(shown);
}

// The records the block really holds, should "Buffer" and the block ever disagree.
int TFileWindow::BlockCapacity() {
  HGLOBAL block = Block();
  return block ? static_cast<int>(GlobalSize(block) / sizeof(FileEntry)) : 0;
}

// ---- Geometry

int TFileWindow::LineHeight() const {
  return Metrics().CharH + 1;
}

int TFileWindow::VisibleLines() {
  RECT rc{};
  if (HWindow) GetClientRect(HWindow, &rc);
  return rc.bottom / LineHeight();
}

int TFileWindow::LineTop(int index) const {
  return (index - static_cast<int>(Scroller->YPos)) * LineHeight();
}

void TFileWindow::SetRange() {
  Scroller->SetRange(0, std::max(0, m_count - VisibleLines()));
}

void TFileWindow::ScrollToLine(long line) {
  Scroller->ScrollTo(0, line);
}

void TFileWindow::RepaintLines(int first, int lines, BOOL erase) {
  if (!HWindow) return;
  RECT rc{};
  GetClientRect(HWindow, &rc);
  rc.top = LineTop(first);
  rc.bottom = rc.top + lines * LineHeight();
  InvalidateRect(HWindow, &rc, erase);
}

// ---- Reading

void TFileWindow::ReadList() {
  // 1. The wait cursor.
  WaitCursor wait;
  // 2. Empty the listing and its counts.
  m_count = m_markCount = 0;
  m_markedBytes = m_totalBytes = 0;
  m_cursor = 0;
  // 3. The free space, then the directory's entries.
  m_freeBytes = DriveFreeBytes(m_path);
  m_dirCount = 0;
  bool cut = false;
  m_longView = LongNameView();
  m_hostNames.Clear();
  if (LockedBlock<FileEntry> records = Records()) {
    ListingRequest request{m_path,
                           m_mask,
                           settings::Int("Subdir", 1) == 1,
                           static_cast<unsigned>(settings::Int("FileAttribute", 39)),
                           std::min(2 * Program().Buffer + 1, BlockCapacity()),
                           m_longView ? &m_hostNames : nullptr};
    ListingResult r = ReadEntries(request, records.get());
    records.Release();
    m_count = r.count;
    m_dirCount = r.dirCount;
    m_totalBytes = r.totalBytes;
    cut = r.cut;
  }
  // What other programs do in the directory shows while it is listed.
  if (m_active) m_watch.Follow(HWindow, m_path);
  // 4. The scroll range, from the top.
  SetRange();
  ScrollToLine(0);
  // 5. The status line and the listing shown.
  UpdateStatus();
  wait.Restore();
  if (HWindow) InvalidateRect(HWindow, nullptr, TRUE);
  ScrollToLine(0);
  ShowCursorHostName();
  // A listing cut at the block's capacity, or not read for a path too long, says so once.
  if (cut) ShowError(m_frame, kStrNotAllShown);
}

void TFileWindow::ApplySavedSort() {
  if (settings::Int("FileSort", 0) != 0) {
    m_autoSort = 1;
    if (m_frame) SendMessage(m_frame, WM_COMMAND, CM_SORT, 0);
  } else {
    m_autoSort = 0;
  }
}

std::string TFileWindow::StatusText() const {
  char files[16];
  wsprintf(files, "%d", m_count - m_dirCount);
  std::string format = LoadText(kStrFileTotals);
  char text[WSPRINTF_LIMIT];
  wsprintf(text, format.c_str(), GroupDigits(files, 5).c_str(),
           GroupDigits(m_totalBytes, 12).c_str(), GroupDigits(m_markedBytes, 12).c_str(),
           GroupDigits(m_freeBytes, 12).c_str());
  return text;
}

void TFileWindow::UpdateStatus() {
  if (m_status) m_status->SetText(StatusText());
}

// ---- Paint

void TFileWindow::Paint(HDC dc, BOOL, PAINTSTRUCT& ps) {
  if (!m_active) return;
  const DisplayMetrics& m = Metrics();
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  if (m_count == 0) {
    static const std::string empty = LoadText(kStrNoFiles);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    TextOut(dc, m.CharW, 1, empty.c_str(), static_cast<int>(empty.size()));
    SelectObject(dc, oldFont);
    return;
  }
  RECT client{};
  GetClientRect(HWindow, &client);
  const int lineH = LineHeight();
  const long origin = Scroller->YPos * lineH;
  const long top = ps.rcPaint.top + origin, bottom = ps.rcPaint.bottom + origin;
  FileLineStyle style{
      m_windowBrush ? m_windowBrush : reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
      m_highlightBrush ? m_highlightBrush : reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
      m_windowText,
      m_highlightText,
      CreatePen(PS_DOT, 1, RGB(0, 0, 0)),
      client.right,
      HostNames(),
      m_longView ? LongViewShift(client.right) : 0};
  if (LockedBlock<FileEntry> records = Records()) {
    int first = static_cast<int>(std::max(0L, top / lineH));
    for (int i = first; i < m_count && static_cast<long>(i) * lineH < bottom; ++i)
      PaintFileLine(dc, records[i], i * lineH, style);
  }
  DeleteObject(style.cursorPen);
  SelectObject(dc, oldFont);
}

// ---- Cursor moves

void TFileWindow::MoveCursorTo(int index) {
  LockedBlock<FileEntry> records = Records();
  if (!records) return;
  records[m_cursor].State &= static_cast<uint16_t>(~FE_CURSOR);
  records[index].State |= FE_CURSOR;
  records.Release();
  m_cursor = index;
  ShowCursorHostName();
}

void TFileWindow::CursorDown() {
  if (m_count == 0 || m_cursor >= m_count - 1) return;
  int old = m_cursor;
  MoveCursorTo(old + 1);
  RECT rc{};
  GetClientRect(HWindow, &rc);
  if (LineTop(m_cursor) + LineHeight() > rc.bottom)
    Scroller->ScrollBy(0, std::max(1, VisibleLines() / 2));
  RepaintLines(old, 2, FALSE);
  CheckCurrent();
}

void TFileWindow::CursorUp() {
  if (m_count == 0 || m_cursor == 0) return;
  MoveCursorTo(m_cursor - 1);
  if (LineTop(m_cursor) < LineHeight()) Scroller->ScrollBy(0, -std::max(1, VisibleLines() / 2));
  RepaintLines(m_cursor, 2, FALSE);
  CheckCurrent();
}

void TFileWindow::CursorHome() {
  if (m_count == 0 || m_cursor == 0) return;
  MoveCursorTo(0);
  ScrollToLine(0);
  InvalidateRect(HWindow, nullptr, FALSE);
  CheckCurrent();
}

void TFileWindow::ScrollIntoViewAsEnd() {
  RECT rc{};
  GetClientRect(HWindow, &rc);
  // A line cut by the bottom edge counts as outside: the cursor line is always wholly shown.
  int top = LineTop(m_cursor);
  if (top < 0 || top + LineHeight() > rc.bottom) ScrollToLine(m_cursor);
}

void TFileWindow::CursorEnd() {
  if (m_count == 0) return;
  MoveCursorTo(m_count - 1);
  ScrollIntoViewAsEnd();
  InvalidateRect(HWindow, nullptr, FALSE);
  CheckCurrent();
}

void TFileWindow::JumpToLetter(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  LockedBlock<FileEntry> records = Records();
  if (!records || m_count == 0) return;
  // The long-name view jumps by the names it shows.
  auto first = [this](const FileEntry& e) {
    const char* host = m_longView && e.HostName ? m_hostNames.At(e.HostName) : e.Name;
    return host[0] >= 'a' && host[0] <= 'z' ? static_cast<char>(host[0] - 'a' + 'A') : host[0];
  };
  int found = -1;
  for (int i = m_cursor + 1; i < m_count && found < 0; ++i)
    if (first(records[i]) == c) found = i;
  for (int i = 0; i < m_cursor && found < 0; ++i)
    if (first(records[i]) == c) found = i;
  records.Release();
  if (found < 0) return;
  RepaintLines(m_cursor, 1, FALSE);
  MoveCursorTo(found);
  ScrollIntoViewAsEnd();
  RepaintLines(m_cursor, 1, FALSE);
  CheckCurrent();
}

void TFileWindow::CursorToName(const std::string& dosName) {
  LockedBlock<FileEntry> records = Records();
  if (!records) return;
  int found = -1;
  for (int i = 0; i < m_count && found < 0; ++i)
    if (records[i].FullName() == dosName) found = i;
  records.Release();
  if (found < 0) return;
  MoveCursorTo(found);
  ScrollIntoViewAsEnd();
  InvalidateRect(HWindow, nullptr, FALSE);
  CheckCurrent();
}

void TFileWindow::CursorFollowsRecords() {
  if (LockedBlock<FileEntry> records = Records()) {
    for (int i = 0; i < m_count; ++i)
      if (records[i].State & FE_CURSOR) m_cursor = i;
  }
  if (HWindow) InvalidateRect(HWindow, nullptr, TRUE);
  ScrollToLine(m_cursor);
  ShowCursorHostName();
}

// ---- Marks

void TFileWindow::SetMark(FileEntry& e, bool marked) {
  if (marked == e.IsMarked()) return;
  if (marked) {
    e.State |= FE_MARKED;
    m_markedBytes += e.Size;
    ++m_markCount;
  } else {
    e.State &= static_cast<uint16_t>(~FE_MARKED);
    m_markedBytes -= e.Size;
    --m_markCount;
  }
}

void TFileWindow::MarkCurrent() {
  if (m_count == 0) return;
  LockedBlock<FileEntry> records = Records();
  if (!records) return;
  FileEntry& e = records[m_cursor];
  if (e.IsMarked()) return;
  if (e.IsDirectory()) {
    records.Release();
    PostMessage(m_frame, WM_COMMAND, CM_EXECUTE, 0);
    return;
  }
  SetMark(e, true);
  records.Release();
  RepaintLines(m_cursor, 1, FALSE);
  CursorDown();
  UpdateStatus();
}

void TFileWindow::UnmarkCurrent() {
  if (m_count == 0) return;
  LockedBlock<FileEntry> records = Records();
  if (!records) return;
  FileEntry& e = records[m_cursor];
  if (!e.IsMarked()) return;
  SetMark(e, false);
  records.Release();
  RepaintLines(m_cursor, 1, FALSE);
  CursorDown();
  UpdateStatus();
}

void TFileWindow::SelectAt(int y) {
  const int lineH = LineHeight();
  long logical = y + Scroller->YPos * lineH;
  if (logical < 0 || logical / lineH >= m_count) return;
  int hit = static_cast<int>(logical / lineH);
  RepaintLines(m_cursor, 1, FALSE);
  MoveCursorTo(hit);
  LockedBlock<FileEntry> records = Records();
  if (!records) return;
  if (GetKeyState(VK_CONTROL) >= 0) {
    for (int i = 0; i < m_count; ++i) {
      if (!records[i].IsMarked()) continue;
      SetMark(records[i], false);
      RepaintLines(i, 1, FALSE);
    }
  }
  FileEntry& e = records[hit];
  if (e.IsMarked())
    SetMark(e, false);
  else if (!e.IsDirectory())
    SetMark(e, true);
  records.Release();
  RepaintLines(hit, 1, FALSE);
  CheckCurrent();
  UpdateStatus();
}

void TFileWindow::CheckCurrent() {
  if (m_count == 0) return;
  FileEntry e = EntryAt(m_cursor);
  if (e.IsParent()) return;
  const std::optional<std::string> path = JoinPath(m_path, e.FullName());
  if (path && dos::_dos_access(path->c_str(), 0) != 0) ReadList();
}

bool TFileWindow::CursorOnDirectory() {
  return m_count > 0 && EntryAt(m_cursor).IsDirectory();
}

void TFileWindow::EnterDirectory() {
  FrameServices* frame = Services();
  if (!frame || frame->Busy() || !CursorOnDirectory()) return;
  const FileEntry entry = EntryAt(m_cursor);
  const std::optional<std::string> target = JoinPath(m_path, entry.FullName());
  // A directory whose path would not fit the path buffers cannot be listed: say so and stay.
  // The parent of one too deep to take "\.." is still reached, a step up from it.
  if (!entry.IsParent() && !target) {
    ShowError(m_frame, kStrDirNameTooLong);
    return;
  }
  if (m_savedTreePath.empty()) m_savedTreePath = frame->ShownPath();
  if (target) {
    dos::_chdir(target->c_str());
  } else {
    dos::_chdir(m_path.c_str());
    dos::_chdir("..");
  }
  // The drive's current directory as DOS reports it: ".." goes up, a failed change stays.
  char cwd[80];
  int drive = m_path.empty() ? 0 : (m_path[0] & 0xDF) - 0x40;
  if (dos::_getdcwd(drive, cwd, sizeof cwd)) m_path = cwd;
  frame->ShowPath(m_path);
  m_mask = "*.*";
  ReadList();
  ApplySavedSort();
}

// ---- Mouse and size

void TFileWindow::WMRButtonDown(TMessage&) {
  POINT pt{};
  GetCursorPos(&pt);
  ShowContextMenu(Program().FileContextMenu, pt, m_frame);
}

void TFileWindow::WMLButtonDown(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) return drop->LButtonDown(msg);
  SelectAt(static_cast<SHORT>(HIWORD(msg.LParam)));
}

void TFileWindow::WMLButtonDblClk(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) return drop->LButtonDblClk(msg);
  PostMessage(m_frame, WM_COMMAND, CM_EXECUTE, 0);
}

void TFileWindow::WMDropFiles(TMessage& msg) {
  if (PaneDropHandler* drop = DropHandler()) return drop->DropFiles(msg);
  DragFinish(reinterpret_cast<HDROP>(msg.WParam));
}

void TFileWindow::WMSize(TMessage& msg) {
  SetRange();
  TPane::WMSize(msg);
}
