// A bar line of the copy progress window: a label, a bar of the bytes done of the bytes to do,
// and over it the figures (bytes, speed, time left). Drawn at once when the figures change,
// as the progress lines are, since the run works inside timer messages.
#pragma once

#include <optional>
#include <string>

#include "ops/ByteProgress.h"
#include "ops/TProgressLine.h"

class TByteProgressLine : public TProgressLine {
 public:
  TByteProgressLine(TWindow* parent, LPCSTR label, int x, int y, int w, int h)
      : TProgressLine(parent, label, x, y, w, h) {}

  LPCSTR GetClassName() override { return "NUV for Windows COPYBAR"; }

  void SetFigures(const ByteProgress::Figures& figures);
  const std::string& Figures() const { return m_figures; }

 protected:
  void DrawAfterText(HDC dc, const RECT& client) override;

 private:
  std::string m_figures;
  std::optional<double> m_filled;
};
