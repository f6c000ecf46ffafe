#include "ops/TCopyProgressWindow.h"

#include "common/ErrorBox.h"
#include "common/ProgramValues.h"
#include "ops/ByteProgress.h"
#include "ops/CopyRun.h"
#include "ops/TByteProgressLine.h"
#include "ops/TProgressLine.h"
#include "platform/owl/TButton.h"
#include "platform/win/base/Cp932.h"

NUVW_RESPONSE_TABLE(TCopyProgressWindow, TWindow)
ON_MESSAGE(WM_SETFOCUS, WMSetFocus);
ON_CHILD_ID(TCopyProgressWindow::kAbortId, CmAbort);
NUVW_END_RESPONSE_TABLE;

TCopyProgressWindow::TCopyProgressWindow(TWindow* frame, LPCSTR caption) : TWindow(frame, caption) {
  DisableAutoCreate();  // made when a run starts
  int h = Metrics().CharH;
  Attr.Style = WS_POPUP | WS_CAPTION | WS_BORDER | WS_SYSMENU;
  Attr.X = 150;
  Attr.Y = 120;
  Attr.W = 390;
  // The two bar lines below the three: each as high as a line, with the same gap.
  Attr.H = 3 * (h + 6) + 100 + 2 * (h + 10);
}

void TCopyProgressWindow::GetWindowClass(WNDCLASS& wc) {
  TWindow::GetWindowClass(wc);
  wc.style |= CS_NOCLOSE;
}

void TCopyProgressWindow::SetupWindow() {
  int h = Metrics().CharH;
  const int tops[3] = {3, h + 13, 2 * h + 23};
  const UINT labels[3] = {kStrCopySourceLabel, kStrCopyTargetLabel, kStrCopyFileLabel};
  for (int i = 0; i < 3; ++i)
    m_lines[i] = new TProgressLine(this, LoadText(labels[i]).c_str(), 3, tops[i], 381, h + 6);
  const char* const barLabels[2] = {"ﾌｧｲﾙ:", "全体:"};
  for (int i = 0; i < 2; ++i)
    m_bars[i] = new TByteProgressLine(this, win::ToCp932(barLabels[i]).c_str(), 3,
                                      (3 + i) * (h + 10) + 3, 381, h + 6);
  m_abort = new TButton(this, kAbortId, LoadText(kStrCopyAbortLabel).c_str(), 120, Attr.H - 70, 150,
                        30, TRUE);
  TWindow::SetupWindow();
}

void TCopyProgressWindow::Paint(HDC, BOOL, PAINTSTRUCT&) {}

void TCopyProgressWindow::SetLineFonts(HFONT font) {
  for (TProgressLine* line : m_lines)
    if (line) line->SetFont(font);
  for (TByteProgressLine* bar : m_bars)
    if (bar) bar->SetFont(font);
}

void TCopyProgressWindow::SetLines(LPCSTR source, LPCSTR target, LPCSTR file) {
  if (source) m_lines[0]->SetValue(source);
  if (target) m_lines[1]->SetValue(target);
  if (file) m_lines[2]->SetValue(file);
}

void TCopyProgressWindow::ShowBytes(const ByteProgress& bytes) {
  if (m_bars[0]) m_bars[0]->SetFigures(bytes.File());
  if (m_bars[1]) m_bars[1]->SetFigures(bytes.Run());
}

void TCopyProgressWindow::WMSetFocus(TMessage&) {
  if (m_abort && m_abort->HWindow) SetFocus(m_abort->HWindow);
}

void TCopyProgressWindow::CmAbort(TMessage&) {
  CopyAbortRequested() = 1;
}
