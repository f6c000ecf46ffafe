// The scrolled view of the sample: text lines in the system font, with rectangles and solid
// and dotted lines beside them, all drawn in document coordinates through a TScroller.
#pragma once

#include "platform/owl/TWindow.h"

class TSampleView : public TWindow {
 public:
  explicit TSampleView(TWindow* parent);
  ~TSampleView() override;

  // The document size in scroller units (8 x 16 pixels, one half-width character).
  static constexpr int kUnitX = 8;
  static constexpr int kUnitY = 16;
  static constexpr int kColumns = 80;
  // Where the drawings stand in the document, right of the text.
  static constexpr int kShapesLeft = 392;

  NUVW_DECLARE_RESPONSE_TABLE(TSampleView);
  void WMSize(TMessage& msg) override;
  void WMKeyDown(TMessage& msg);

 protected:
  LPCSTR GetClassName() override;
  void SetupWindow() override;
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 private:
  void FitRange();
  void PaintLines(HDC dc, const PAINTSTRUCT& ps);
  void PaintShapes(HDC dc);

  HFONT font_ = nullptr;
};
