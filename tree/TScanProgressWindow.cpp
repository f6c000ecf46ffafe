#include "tree/TScanProgressWindow.h"

#include <string>

#include "common/ErrorBox.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Wsprintf.h"

namespace {

constexpr DWORD kRefreshMs = 15;  // how often the screen shows direct drawing

}  // namespace

TScanProgressWindow::TScanProgressWindow(TWindow* frame) : TPane(frame, WS_POPUP | WS_DLGFRAME) {}

void TScanProgressWindow::Paint(HDC, BOOL, PAINTSTRUCT&) {}

void TScanProgressWindow::Update(int count, const char* name) {
  if (!HWindow) return;
  if (count > 1) {
    DWORD now = GetTickCount();
    if (now - m_lastDrawn < kRefreshMs) {
      m_passedOver = true;
      m_lastCount = count;
      m_lastName = name;
      return;
    }
    m_lastDrawn = now;
  }
  Draw(count, name);
}

void TScanProgressWindow::DrawLast() {
  if (!HWindow || !m_passedOver) return;
  Draw(m_lastCount, m_lastName.c_str());
}

void TScanProgressWindow::Draw(int count, const char* name) {
  m_passedOver = false;
  HDC dc = GetDC(HWindow);
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  if (count == -1) {
    static const std::string reading = win::ToCp932("ﾃﾞｨﾚｸﾄﾘ情報の読み込み中");
    TextOut(dc, 30, 30, reading.c_str(), static_cast<int>(reading.size()));
  } else {
    if (m_format.empty()) m_format = LoadText(kStrReadingDirInfo);
    char text[WSPRINTF_LIMIT];
    int n = wsprintf(text, m_format.c_str(), count);
    TextOut(dc, 30, 30, text, n);
    TextOut(dc, 80, 50, "                         ", 25);
    n = wsprintf(text, "[%s]", name);
    TextOut(dc, 80, 50, text, n);
  }
  ReleaseDC(HWindow, dc);
}
