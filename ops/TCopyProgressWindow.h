// The window of a copy run: three progress lines (source, target, file), two bar lines (the
// bytes of the file and of the whole run) and the abort button, which takes the focus so
// that the space bar presses it. Its class has no Close.
#pragma once

#include "platform/owl/TWindow.h"

class ByteProgress;
class TButton;
class TByteProgressLine;
class TProgressLine;

class TCopyProgressWindow : public TWindow {
 public:
  static constexpr int kAbortId = 2;

  TCopyProgressWindow(TWindow* frame, LPCSTR caption);

  void GetWindowClass(WNDCLASS& wc) override;
  LPCSTR GetClassName() override { return "NUV for Windows COPY"; }
  void SetupWindow() override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

  // The lines in their order: 0 source, 1 target, 2 file.
  TProgressLine* Line(int n) const { return m_lines[n]; }
  void SetLineFonts(HFONT font);
  void SetLines(LPCSTR source, LPCSTR target, LPCSTR file);
  // The bar lines: 0 the file under way, 1 the whole run.
  TByteProgressLine* Bar(int n) const { return m_bars[n]; }
  void ShowBytes(const ByteProgress& bytes);

 protected:
  void WMSetFocus(TMessage& msg);
  void CmAbort(TMessage& msg);

 private:
  TProgressLine* m_lines[3] = {nullptr, nullptr, nullptr};
  TByteProgressLine* m_bars[2] = {nullptr, nullptr};
  TButton* m_abort = nullptr;

  NUVW_DECLARE_RESPONSE_TABLE(TCopyProgressWindow);
};
