// The path bar: the current path on a light grey bar. When its directory has vanished it asks
// the frame to rebuild the tree instead of painting.
#pragma once

#include <string>

#include "common/TPane.h"

class TPathBar : public TPane {
 public:
  explicit TPathBar(TWindow* frame);

  // Up to 99 characters.
  void SetPath(const std::string& path);
  const std::string& Path() const { return m_path; }

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 private:
  std::string m_path;
};
