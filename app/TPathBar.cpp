#include "app/TPathBar.h"

#include "common/FrameMessages.h"
#include "platform/dos/Dos.h"
#include "tree/TreeCache.h"

TPathBar::TPathBar(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}

void TPathBar::SetPath(const std::string& path) {
  m_path = path.substr(0, win::CutToCharBoundary(path, 99));
  m_hostName.clear();
}

void TPathBar::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  // An empty path names no directory yet (the first build has not shown one).
  if (!m_path.empty() && m_path.size() != 3) {
    dos::find_t found;
    if (dos::_dos_findfirst(m_path.c_str(), 0x17, &found) != 0) {
      // The directory has gone: drop the cached tree and build it again.
      DropCache(m_path.empty() ? 0 : (m_path[0] & 0x1F) - 1);
      PostMessage(m_frame, WM_BUILDTREE, 0, 0);
      return;
    }
  }
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  RECT rc;
  GetClientRect(HWindow, &rc);
  Rectangle(dc, rc.left, rc.top, rc.right, rc.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOut(dc, 2, 1, m_path.c_str(), static_cast<int>(m_path.size()));
  if (!m_hostName.empty()) {
    // Two blanks and an arrow after the directory: the name is the cursor file's, not a part
    // of the path.
    SIZE path{}, blank{};
    GetTextExtentPoint(dc, m_path.c_str(), static_cast<int>(m_path.size()), &path);
    GetTextExtentPoint(dc, "  ", 2, &blank);
    const std::string shown = "\xE2\x86\x92 " + m_hostName;  // "→ "
    TextOutW(dc, 2 + path.cx + blank.cx, 1, shown.c_str(), static_cast<int>(shown.size()));
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldFont);
}
