// A scroll bar control. Its parent's WM_VSCROLL / WM_HSCROLL for it, passed to
// ScrollMessage, moves the thumb by LineMagnitude, PageMagnitude or to the thumb's place.
#pragma once

#include "platform/owl/TControl.h"

class TScrollBar : public TControl {
 public:
  TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, BOOL isHScrollBar);
  TScrollBar(TWindow* parent, int resourceId);
  LPCSTR BaseClassName() override { return "SCROLLBAR"; }
  void SetupWindow() override;

  int LineMagnitude = 1;
  int PageMagnitude = 10;

  void GetRange(int& low, int& high);
  void SetRange(int low, int high);
  int GetPosition();
  void SetPosition(int pos);  // clamped to the range
  int DeltaPos(int delta);    // returns the new position

  // Applies one notification (the code and position of a WM_VSCROLL / WM_HSCROLL).
  virtual void ScrollMessage(int code, int thumbPos);
};
