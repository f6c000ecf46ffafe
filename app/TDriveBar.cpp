#include "app/TDriveBar.h"

#include "app/VeldixImports.h"
#include "common/DriveTable.h"
#include "common/FrameMessages.h"
#include "common/ProgramValues.h"
#include "platform/win/resource/WinResource.h"

NUVW_RESPONSE_TABLE(TDriveBar, TPane)
ON_MESSAGE(WM_LBUTTONDOWN, WMLButtonDown);
ON_MESSAGE(WM_MOUSEMOVE, WMMouseMove);
ON_MESSAGE(WM_LBUTTONUP, WMLButtonUp);
NUVW_END_RESPONSE_TABLE;

namespace {

constexpr int kButtonW = 35;
// Bitmaps 6..8 normal, 9..11 pressed, by drive kind.
constexpr int kFirstImage = 6;

int ButtonLeft(int n) {
  return kButtonW * n + 2;
}

}  // namespace

TDriveBar::TDriveBar(TWindow* frame, DriveTable* drives)
    : TPane(frame, WS_CHILD | WS_BORDER), m_drives(drives) {
  for (int i = 0; i < 6; ++i)
    m_images[i] = LoadBitmap(nullptr, MAKEINTRESOURCE(static_cast<WORD>(kFirstImage + i)));
}

TDriveBar::~TDriveBar() {
  for (HBITMAP& b : m_images) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
}

int TDriveBar::ButtonAt(int x, int y) {
  if (x < 2 || y < 0 || y > Metrics().CharH + 11) return -1;
  int n = (x - 2) / kButtonW;
  return x <= ButtonLeft(n) + 34 ? n : -1;
}

void TDriveBar::DrawButton(HDC dc, int x, int kind, int drive, bool pressed) {
  DllPutBitmap(dc, m_images[(pressed ? 3 : 0) + kind], static_cast<SHORT>(x), 0);
  char label[3] = {static_cast<char>('A' + drive), ':', 0};
  TextOut(dc, x + 6, 11, label, 2);
}

void TDriveBar::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // Drives connected or gone since the last paint show now.
  if (m_drives) {
    m_drives->Fill();
    int n = 0;
    for (int d = 0; d < 26; ++d) {
      int kind = m_drives->KindOf(d);
      if (kind < 0) continue;
      DrawButton(dc, ButtonLeft(n++), kind, d, false);
    }
  }
  SelectObject(dc, oldFont);
}

bool TDriveBar::InPressedButton(int x, int y) const {
  return x >= m_pressedX && x <= m_pressedX + 34 && y >= 0 && y <= Metrics().CharH + 11;
}

void TDriveBar::DrawPressed(bool pressed) {
  HDC dc = GetDC(HWindow);
  HGDIOBJ oldFont =
      SelectObject(dc, m_font ? reinterpret_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawButton(dc, m_pressedX, m_pressedKind, m_pressedDrive, pressed);
  SelectObject(dc, oldFont);
  ReleaseDC(HWindow, dc);
}

void TDriveBar::WMLButtonDown(TMessage& msg) {
  const int x = static_cast<SHORT>(msg.LParamLo()), y = static_cast<SHORT>(msg.LParamHi());
  int n = ButtonAt(x, y);
  if (n < 0 || !m_drives) return;
  // The (n + 1)-th present drive, as the last paint showed them.
  for (int d = 0; d < 26; ++d) {
    int kind = m_drives->KindOf(d);
    if (kind < 0 || n-- > 0) continue;
    m_pressedX = ButtonLeft(ButtonAt(x, y));
    m_pressedKind = kind;
    m_pressedDrive = d;
    m_tracking = m_pressedLook = true;
    SetCapture(HWindow);
    DrawPressed(true);
    return;
  }
}

void TDriveBar::WMMouseMove(TMessage& msg) {
  if (!m_tracking) return;
  bool inside =
      InPressedButton(static_cast<SHORT>(msg.LParamLo()), static_cast<SHORT>(msg.LParamHi()));
  if (inside != m_pressedLook) {
    m_pressedLook = inside;
    DrawPressed(inside);
  }
}

void TDriveBar::WMLButtonUp(TMessage& msg) {
  if (!m_tracking) return;
  ReleaseCapture();
  m_tracking = false;
  const bool inside =
      InPressedButton(static_cast<SHORT>(msg.LParamLo()), static_cast<SHORT>(msg.LParamHi()));
  // A release off the button never leaves it looking pressed, even without a move first.
  if (inside || m_pressedLook) DrawPressed(false);
  m_pressedLook = false;
  if (inside) PostMessage(m_frame, WM_SELECTDRIVE, static_cast<WPARAM>(m_pressedDrive + 1), 0);
}
