// A bar line of the copy progress window: a label, a bar of the bytes done of the bytes to do,
// and over it the figures (bytes, speed, time left). Drawn at once when the figures change,
// as the progress lines are, since the run works inside timer messages.
#pragma once

#include <optional>
#include <string>

#include "ops/ByteProgress.h"
#include "platform/owl/TWindow.h"

class TByteProgressLine : public TWindow {
 public:
  TByteProgressLine(TWindow* parent, LPCSTR label, int x, int y, int w, int h);

  void GetWindowClass(WNDCLASS& wc) override;
  LPCSTR GetClassName() override { return "NUV for Windows COPYBAR"; }
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

  void SetFont(HFONT font) { m_font = font; }
  void SetFigures(const ByteProgress::Figures& figures);
  const std::string& Figures() const { return m_figures; }

 private:
  void Draw(HDC dc);

  std::string m_label;
  std::string m_figures;
  std::optional<double> m_filled;
  HFONT m_font = nullptr;
};
