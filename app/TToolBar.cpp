#include "app/TToolBar.h"

#include <iterator>

#include "app/VeldixImports.h"
#include "common/CommandIds.h"
#include "common/ProgramValues.h"
#include "platform/win/resource/WinResource.h"

NUVW_RESPONSE_TABLE(TToolBar, TPane)
ON_MESSAGE(WM_LBUTTONDOWN, WMLButtonDown);
ON_MESSAGE(WM_MOUSEMOVE, WMMouseMove);
ON_MESSAGE(WM_LBUTTONUP, WMLButtonUp);
NUVW_END_RESPONSE_TABLE;

namespace {

constexpr int kImageIds[32] = {53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,  68,
                               69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 82, 83, 98, 99, 128, 129};

constexpr TToolBar::Button kTreeButtons[] = {
    {CM_COPY, 55, 56},        {CM_DELETE, 53, 54},        {CM_FILESEARCH, 57, 58},
    {CM_DRIVECHANGE, 59, 60}, {CM_MAKEDIRECTORY, 61, 62}, {CM_RENAME, 63, 64},
    {CM_RESCAN, 98, 99},      {CM_EXIT, 82, 83},          {CM_HELPCONTENTS, 65, 66}};

constexpr TToolBar::Button kFileButtons[] = {
    {CM_COPY, 55, 56},        {CM_DELETE, 53, 54},       {CM_RENAME, 63, 64},
    {CM_ATTRIBUTES, 67, 72},  {CM_VIEWTEXT, 68, 73},     {CM_MARK, 69, 74},
    {CM_SORT, 70, 75},        {CM_DISPLAYMASK, 71, 76},  {CM_RESCAN, 98, 99},
    {CM_ARCHIVE, 128, 129},   {CM_RETURNTOTREE, 77, 78}, {CM_EXIT, 82, 83},
    {CM_HELPCONTENTS, 65, 66}};

int ButtonW() {
  return 7 * Metrics().SysCharW;
}

}  // namespace

TToolBar::TToolBar(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {
  for (int i = 0; i < 32; ++i)
    m_images[i] = LoadBitmap(nullptr, MAKEINTRESOURCE(static_cast<WORD>(kImageIds[i])));
}

TToolBar::~TToolBar() {
  for (HBITMAP& b : m_images) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
}

void TToolBar::SetScreen(WORD fileMode) {
  if (fileMode == m_screen) return;
  m_screen = fileMode;
  if (m_tracking) ReleaseCapture();
  m_tracking = false;
  if (HWindow) InvalidateRect(HWindow, nullptr, TRUE);
}

const TToolBar::Button* TToolBar::Buttons(WORD screen, int* count) {
  if (screen) {
    *count = static_cast<int>(std::size(kFileButtons));
    return kFileButtons;
  }
  *count = static_cast<int>(std::size(kTreeButtons));
  return kTreeButtons;
}

HBITMAP TToolBar::Image(int resource) const {
  for (int i = 0; i < 32; ++i)
    if (kImageIds[i] == resource) return m_images[i];
  return nullptr;
}

bool TToolBar::InButton(int i, int x, int y) const {
  const int w = ButtonW();
  return i * w <= x && x < (i + 1) * w - 1 && 0 <= y && y < Metrics().SysCharH + 7;
}

int TToolBar::ButtonAt(int x, int y) const {
  int count = 0;
  Buttons(m_screen, &count);
  for (int i = 0; i < count; ++i)
    if (InButton(i, x, y)) return i;
  return -1;
}

void TToolBar::DrawButton(HDC dc, int i, bool pressed) {
  int count = 0;
  const Button& b = Buttons(m_screen, &count)[i];
  const int w = ButtonW();
  DllDrawBitmap(dc, Image(pressed ? b.pressed : b.normal), static_cast<SHORT>(i * w), 0,
                static_cast<SHORT>(w), static_cast<SHORT>(Metrics().SysCharH + 7));
}

void TToolBar::DrawNow(int i, bool pressed) {
  HDC dc = GetDC(HWindow);
  DrawButton(dc, i, pressed);
  ReleaseDC(HWindow, dc);
}

void TToolBar::Paint(HDC dc, BOOL, PAINTSTRUCT&) {
  RECT rc;
  GetWindowRect(HWindow, &rc);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DKGRAY_BRUSH));
  Rectangle(dc, 0, 0, rc.right - rc.left, rc.bottom - rc.top);
  SelectObject(dc, oldBrush);
  int count = 0;
  Buttons(m_screen, &count);
  for (int i = 0; i < count; ++i) DrawButton(dc, i, false);
}

void TToolBar::WMLButtonDown(TMessage& msg) {
  int i = ButtonAt(static_cast<SHORT>(msg.LParamLo()), static_cast<SHORT>(msg.LParamHi()));
  if (i < 0) return;
  DrawNow(i, true);
  m_pressed = i;
  m_tracking = true;
  SetCapture(HWindow);
}

void TToolBar::WMMouseMove(TMessage& msg) {
  if (!m_tracking) return;
  DrawNow(m_pressed, InButton(m_pressed, static_cast<SHORT>(msg.LParamLo()),
                              static_cast<SHORT>(msg.LParamHi())));
}

void TToolBar::WMLButtonUp(TMessage& msg) {
  if (!m_tracking) return;
  if (InButton(m_pressed, static_cast<SHORT>(msg.LParamLo()), static_cast<SHORT>(msg.LParamHi()))) {
    DrawNow(m_pressed, false);
    int count = 0;
    PostMessage(m_frame, WM_COMMAND, Buttons(m_screen, &count)[m_pressed].command, 0);
  }
  ReleaseCapture();
  m_tracking = false;
}
