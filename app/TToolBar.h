// The toolbar: a row of image buttons, one set for the tree screen and one for the file
// screen; releasing the mouse on the pressed button sends its menu command to the frame.
#pragma once

#include "common/TPane.h"

class TToolBar : public TPane {
 public:
  explicit TToolBar(TWindow* frame);
  ~TToolBar() override;

  // Which screen's buttons it shows: 0 tree screen, 1 file screen.
  void SetScreen(WORD fileMode);
  WORD Screen() const { return m_screen; }

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

  struct Button {
    UINT command;
    int normal;  // bitmap resources
    int pressed;
  };
  // The buttons of a screen's set and their number.
  static const Button* Buttons(WORD screen, int* count);
  // The button of the current set whose rectangle holds the client point, or -1.
  int ButtonAt(int x, int y) const;

 protected:
  void WMLButtonDown(TMessage& msg);
  void WMMouseMove(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg);

 private:
  bool InButton(int i, int x, int y) const;
  void DrawButton(HDC dc, int i, bool pressed);
  // Button i drawn at once, outside painting.
  void DrawNow(int i, bool pressed);
  HBITMAP Image(int resource) const;

  WORD m_screen = 0;
  HBITMAP m_images[32] = {};  // in the order of kImageIds
  bool m_tracking = false;
  int m_pressed = -1;

  NUVW_DECLARE_RESPONSE_TABLE(TToolBar);
};
