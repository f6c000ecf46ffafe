// The window that shows the directory being scanned while a drive's tree is built. It draws
// directly from inside the scan, which does not yield to paint messages.
#pragma once

#include <string>

#include "common/TPane.h"

class TScanProgressWindow : public TPane {
 public:
  explicit TScanProgressWindow(TWindow* frame);

  // count -1: the tree is being read from its cache file. A count is drawn at most once a
  // screen refresh (the first ones always): what is drawn between two would never show.
  void Update(int count, const char* name);
  // The last count given drawn, when it was passed over: the window's last words.
  void DrawLast();

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 private:
  std::string m_format;  // kStrReadingDirInfo
  void Draw(int count, const char* name);

  DWORD m_lastDrawn = 0;  // GetTickCount of the last count drawn
  bool m_passedOver = false;
  int m_lastCount = 0;
  std::string m_lastName;
};
