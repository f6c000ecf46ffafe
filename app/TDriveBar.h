// The drive bar: one button per present drive, an image for the drive's kind and its letter.
// Releasing the mouse on the pressed button switches the tree to that drive.
#pragma once

#include "common/TPane.h"

class DriveTable;

class TDriveBar : public TPane {
 public:
  TDriveBar(TWindow* frame, DriveTable* drives);
  ~TDriveBar() override;

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

  // The n-th button (from 0) under a client point, or -1.
  static int ButtonAt(int x, int y);

 protected:
  void WMLButtonDown(TMessage& msg);
  void WMMouseMove(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg);

 private:
  bool InPressedButton(int x, int y) const;
  // The pressed button's image (pressed or normal look) and its label, drawn at once.
  void DrawPressed(bool pressed);
  void DrawButton(HDC dc, int x, int kind, int drive, bool pressed);

  DriveTable* m_drives;
  HBITMAP m_images[6] = {};  // normal by kind, then pressed by kind
  bool m_tracking = false;
  bool m_pressedLook = false;
  int m_pressedX = 0;
  int m_pressedKind = 0;
  int m_pressedDrive = 0;

  NUVW_DECLARE_RESPONSE_TABLE(TDriveBar);
};
