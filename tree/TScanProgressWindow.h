// The window that shows the directory being scanned while a drive's tree is built. It draws
// directly from inside the scan, which does not yield to paint messages.
#pragma once

#include <string>

#include "common/TPane.h"

class TScanProgressWindow : public TPane {
 public:
  explicit TScanProgressWindow(TWindow* frame);

  // count -1: the tree is being read from its cache file.
  void Update(int count, const char* name);

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 private:
  std::string m_format;  // kStrReadingDirInfo
};
