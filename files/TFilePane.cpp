#include "files/TFilePane.h"

#include <algorithm>
#include <cstring>

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "common/ProgramValues.h"
#include "common/WaitCursor.h"
#include "files/FileEntry.h"
#include "files/ReadEntries.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TScroller.h"
#include "platform/win/gdi/WideText.h"
#include "platform/win/menu/WinMenu.h"

namespace {

constexpr unsigned kFileMask = 0x27;  // read-only, hidden, system, archive: no directories

}  // namespace

NUVW_RESPONSE_TABLE(TFilePane, TPane)
ON_MESSAGE(WM_LBUTTONDBLCLK, WMLButtonDblClk);
ON_MESSAGE(WM_RBUTTONDOWN, WMRButtonDown);
ON_MESSAGE(WM_DISKCHANGED, WMDiskChanged);
NUVW_END_RESPONSE_TABLE;

TFilePane::TFilePane(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER | WS_VSCROLL) {
  Scroller = new TScroller(this, 0, Metrics().CharH + 1, 0, 0);
  Scroller->AutoMode = FALSE;
  Scroller->YPage = 5;
}

void TFilePane::GetWindowClass(WNDCLASS& wc) {
  TPane::GetWindowClass(wc);
  wc.style = CS_DBLCLKS | CS_NOCLOSE;
}

int TFilePane::CellW() const {
  return 14 * Metrics().CharW;
}

int TFilePane::CellH() const {
  return Metrics().CharH + 1;
}

int TFilePane::Columns() const {
  return std::max(1, m_width / CellW());
}

// A reload asked for by the file screen stays asked for: its records are still in the block
// even when the tree comes back to the same directory.
void TFilePane::SetPath(const std::string& path) {
  m_requestedPath = path;
}

void TFilePane::Suspend() {
  m_suspended = 1;
  m_reload = 1;
  m_watch.Stop();
}

void TFilePane::WMDiskChanged(TMessage& msg) {
  FrameServices* frame = Services();
  if (!m_watch.Owns(msg.WParam) || m_suspended || !frame) return;
  if (!CanFollowDiskNow(*frame)) {
    m_watch.AgainLater();
    return;
  }
  if (m_reload || m_loadedPath != m_requestedPath) return;  // the next paint reads it anyway
  // Read now, so that the rows shown stay where they were.
  const long top = Scroller->YPos;
  LoadNames();
  Scroller->ScrollTo(0, top);
  InvalidateRect(HWindow, nullptr, TRUE);
}

std::string TFilePane::NameAt(int index) {
  if (index < 0 || index >= m_count || !m_block) return "";
  auto* records = static_cast<FileEntry*>(GlobalLock(m_block));
  if (!records) return "";
  std::string name = records[index].FullName();
  GlobalUnlock(m_block);
  return name;
}

std::string TFilePane::HostNameAt(int index) {
  if (!m_longView || index < 0 || index >= m_count || !m_block) return "";
  auto* records = static_cast<FileEntry*>(GlobalLock(m_block));
  if (!records) return "";
  std::string name = m_hostNames.At(records[index].HostName);
  GlobalUnlock(m_block);
  return name;
}

// ---- Loading

// The long-name view's names: the files the long-name find gives, by host name.
void TFilePane::LoadLongNames(FileEntry* records, int capacity, const std::string& searchPath) {
  dos::long_find_t f;
  for (unsigned rc = dos::LongFindFirst(searchPath.c_str(), kFileMask, &f); rc == 0;
       rc = dos::LongFindNext(&f)) {
    if (f.attrib & FA_DIRECTORY) continue;
    if (m_count >= capacity) {
      m_cut = true;
      break;
    }
    FileEntry& e = records[m_count++];
    FillEntry(e, f.name, f.attrib, f.wr_date, f.wr_time, f.size);
    e.HostName = m_hostNames.Add(f.hostName);
  }
  std::sort(records, records + m_count, [this](const FileEntry& a, const FileEntry& b) {
    return CompareHostNames(m_hostNames.At(a.HostName), m_hostNames.At(b.HostName)) < 0;
  });
}

void TFilePane::LoadNames() {
  // 1. The wait cursor; nothing listed yet.
  WaitCursor wait;
  m_count = 0;
  m_cut = false;
  m_longView = LongNameView();
  m_hostNames.Clear();
  // 2. The directory's files up to the capacity. A directory whose pattern does not fit
  //    in kMaxPath bytes shows none, with the notice of names not shown.
  auto* records = m_block ? static_cast<FileEntry*>(GlobalLock(m_block)) : nullptr;
  if (records) {
    const int capacity = std::min(2 * Program().Buffer + 1,
                                  static_cast<int>(GlobalSize(m_block) / sizeof(FileEntry)));
    const std::optional<std::string> searchPath = JoinPath(m_loadedPath, "*.*");
    if (!searchPath) m_cut = true;
    if (m_longView && searchPath) {
      LoadLongNames(records, capacity, *searchPath);
    } else {
      dos::find_t f;
      for (unsigned rc = searchPath ? dos::_dos_findfirst(searchPath->c_str(), kFileMask, &f) : 1;
           rc == 0; rc = dos::_dos_findnext(&f)) {
        if (f.attrib & FA_DIRECTORY) continue;
        if (m_count >= capacity) {
          m_cut = true;
          break;
        }
        FillEntry(records[m_count++], f.name, f.attrib, f.wr_date, f.wr_time, f.size);
      }
      // 3. By name.
      std::sort(records, records + m_count,
                [](const FileEntry& a, const FileEntry& b) { return lstrcmp(a.Name, b.Name) < 0; });
    }
    // 4. Unlock.
    GlobalUnlock(m_block);
  }
  RECT rc{};
  if (HWindow) GetClientRect(HWindow, &rc);
  Scroller->YPage = std::max(1, static_cast<int>(rc.bottom) / CellH());
  Scroller->ScrollTo(0, 0);
  SetScrollRange();
  // What other programs do in the directory shows while it is shown.
  m_watch.Follow(HWindow, m_loadedPath);
  // 5. The cursor restored (it goes with `wait`).
}

// The rows beyond the visible ones, plus one for the notice of names not shown.
void TFilePane::SetScrollRange() {
  if (m_width == 0) {
    Scroller->SetRange(0, 0);
    return;
  }
  const int c = Columns();
  const long v = Scroller->YPage;
  const long e = m_count + (m_cut ? c : 0) - v * c;
  Scroller->SetRange(0, e <= 0 ? 0 : e / c + 1);
}

void TFilePane::MoveTo(int x, int y, int width, int height) {
  MoveWindow(x, y, width, height);
  m_x = x;
  m_y = y;
  m_width = width;
  m_height = height;
  Scroller->YPage = std::max(1, height / CellH());
  SetScrollRange();
}

void TFilePane::WMSize(TMessage& msg) {
  TPane::WMSize(msg);
  RECT rc{};
  GetClientRect(HWindow, &rc);
  Scroller->YPage = std::max(1, static_cast<int>(rc.bottom) / CellH());
  SetScrollRange();
}

// ---- Paint

void TFilePane::Paint(HDC dc, BOOL, PAINTSTRUCT& ps) {
  // 1. Nothing while suspended but a note to read again.
  if (m_suspended) {
    m_reload = 1;
    return;
  }
  // 2. Read a new or changed directory first, and again when the view was switched.
  if (m_requestedPath != m_loadedPath || m_reload || LongNameView() != m_longView) {
    m_reload = 0;
    m_loadedPath = m_requestedPath;
    LoadNames();
    InvalidateRect(HWindow, nullptr, TRUE);
    return;
  }
  // 3. Draw the names in the update rectangle.
  const long origin = Scroller->YPos * CellH();
  RECT update = ps.rcPaint;
  OffsetRect(&update, 0, static_cast<int>(origin));
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const int columns = Columns(), w = CellW(), h = CellH(), charW = Metrics().CharW;
  if (auto* records = m_block ? static_cast<FileEntry*>(GlobalLock(m_block)) : nullptr) {
    for (int j = 0; j < m_count; ++j) {
      RECT cell{(j % columns) * w, (j / columns) * h, 0, 0};
      cell.right = cell.left + 13 * charW;
      cell.bottom = cell.top + h;
      RECT meet{};
      if (!IntersectRect(&meet, &cell, &update)) continue;
      if (m_longView) {
        // The host name, cut with "…" to the width the 8.3 name has.
        const std::string name =
            gdi::CutTextToWidth(dc, m_hostNames.At(records[j].HostName), cell.right - cell.left);
        TextOutW(dc, cell.left, cell.top, name.c_str(), static_cast<int>(name.size()));
        continue;
      }
      std::string name = records[j].FullName();
      TextOut(dc, cell.left, cell.top, name.c_str(), static_cast<int>(name.size()));
    }
    GlobalUnlock(m_block);
  }
  if (m_cut) {  // the block is full: say that not every file is shown
    std::string notice = LoadText(kStrNotAllShown);
    int top = ((m_count + columns - 1) / columns) * h;
    TextOut(dc, 0, top, notice.c_str(), static_cast<int>(notice.size()));
  }
  SelectObject(dc, oldFont);
}

// ---- Mouse

void TFilePane::WMLButtonDblClk(TMessage& msg) {
  POINT pt{static_cast<SHORT>(LOWORD(msg.LParam)),
           static_cast<SHORT>(HIWORD(msg.LParam)) + static_cast<int>(Scroller->YPos * CellH())};
  const int columns = Columns(), w = CellW(), h = CellH(), charW = Metrics().CharW;
  for (int j = 0; j < m_count; ++j) {
    RECT hit{(j % columns) * w, (j / columns) * h, 0, 0};
    hit.right = hit.left + 13 * charW;
    hit.bottom = hit.top + Metrics().CharH;
    if (!PtInRect(&hit, pt)) continue;
    auto path = JoinPath(m_loadedPath, NameAt(j));
    FrameServices* frame = Services();
    if (!path || !frame) return;
    frame->SetPendingCommandLine(*path);
    PostMessage(m_frame, WM_COMMAND, CM_EXECUTE, 0);
    return;
  }
}

void TFilePane::WMRButtonDown(TMessage&) {
  POINT pt{};
  GetCursorPos(&pt);
  TrackPopupMenu(Program().TreeContextMenu, TPM_LEFTBUTTON, pt.x, pt.y, 0, m_frame, nullptr);
}
