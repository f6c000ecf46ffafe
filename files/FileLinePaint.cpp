#include "files/FileLinePaint.h"

#include <cstring>

#include "common/ProgramValues.h"
#include "files/FileColumns.h"
#include "files/GroupDigits.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/gdi/WideText.h"

namespace {

void DrawText(HDC dc, int x, int y, const char* text) {
  TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void DrawBackground(HDC dc, const FileEntry& e, int y, const FileLineStyle& s) {
  const int charH = Metrics().CharH;
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, e.IsMarked() ? s.highlightBrush : s.windowBrush);
  Rectangle(dc, 1, y, s.right + 1, y + charH + 2);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

void DrawCursorOutline(HDC dc, int y, const FileLineStyle& s) {
  HGDIOBJ oldPen = SelectObject(dc, s.cursorPen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  Rectangle(dc, 1, y, s.right, y + Metrics().CharH + 1);
  SetBkMode(dc, TRANSPARENT);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

void DrawDateTime(HDC dc, const FileEntry& e, int y, int shift) {
  const int w = Metrics().CharW;
  char text[16];
  // Two year digits keep the column's width from 2000 on; sorting uses the whole date.
  wsprintf(text, "%02d-%02d-%02d", ((e.Date >> 9) + 80) % 100, (e.Date >> 5) & 0x0F, e.Date & 0x1F);
  DrawText(dc, 35 * w + shift, y, text);
  wsprintf(text, "%2d:%02d", e.Time >> 11, (e.Time >> 5) & 0x3F);
  DrawText(dc, 45 * w + shift, y, text);
}

void DrawSize(HDC dc, const FileEntry& e, int y, int shift) {
  const int w = Metrics().CharW;
  std::string text = GroupDigits(e.Size, 12);
  SIZE extent{};
  GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  TextOut(dc, 33 * w + shift - extent.cx, y, text.c_str(), static_cast<int>(text.size()));
}

void DrawAttributes(HDC dc, const FileEntry& e, int y, int shift) {
  char text[8];
  wsprintf(text, "%c%c%c%c", e.Attrib & 0x20 ? 'A' : ' ', e.Attrib & 0x04 ? 'S' : ' ',
           e.Attrib & 0x02 ? 'H' : ' ', e.Attrib & 0x01 ? 'R' : ' ');
  DrawText(dc, 52 * Metrics().CharW + shift, y, text);
}

// The long-name view's one name column: the host name, cut with "…" where it is too long.
void DrawHostName(HDC dc, const FileEntry& e, int y, const FileLineStyle& s) {
  const char* host = s.hostNames->At(e.HostName);
  if (!*host) {  // ".." has no host name of its own
    DrawText(dc, Metrics().CharW, y, e.FullName().c_str());
    return;
  }
  const std::string shown = gdi::CutTextToWidth(dc, host, LongNameColumnWidth(s.shift));
  TextOutW(dc, Metrics().CharW, y, shown.c_str(), static_cast<int>(shown.size()));
}

}  // namespace

void PaintFileLine(HDC dc, const FileEntry& e, int y, const FileLineStyle& s) {
  const int w = Metrics().CharW;
  // 1. The background.
  DrawBackground(dc, e, y, s);
  // 2. The cursor's outline.
  if (e.State & FE_CURSOR) DrawCursorOutline(dc, y, s);
  // 3. The name and extension, in the marked colour when marked.
  SetTextColor(dc, e.IsMarked() ? s.highlightText : s.windowText);
  if (s.hostNames) {
    DrawHostName(dc, e, y, s);
  } else {
    DrawText(dc, w, y, e.Name);
    DrawText(dc, 12 * w, y, e.Ext);
  }
  if (e.IsDirectory()) {
    // 4. Every dated directory shows its date; only ".." has none.
    DrawText(dc, 19 * w + s.shift, y, "<DIR>");
    if (e.Date != 0) DrawDateTime(dc, e, y, s.shift);
  } else {
    // 5. A file: its size, date, time and attributes.
    DrawSize(dc, e, y, s.shift);
    DrawDateTime(dc, e, y, s.shift);
    DrawAttributes(dc, e, y, s.shift);
  }
}
