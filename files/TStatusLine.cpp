#include "files/TStatusLine.h"

#include "files/GreyBar.h"
#include "platform/win/base/Sjis.h"

TStatusLine::TStatusLine(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}

void TStatusLine::SetText(const std::string& text) {
  m_text = text.substr(0, win::CutToCharBoundary(text, 199));
  if (HWindow) InvalidateRect(HWindow, nullptr, FALSE);
}

void TStatusLine::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  HGDIOBJ oldFont = BeginGreyBar(dc, HWindow, m_font);
  TextOut(dc, 0, 1, m_text.c_str(), static_cast<int>(m_text.size()));
  SelectObject(dc, oldFont);
}
