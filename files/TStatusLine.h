// The status line of the file screen: counts, byte totals and free space on light grey.
#pragma once

#include <string>

#include "common/TPane.h"

class TStatusLine : public TPane {
 public:
  explicit TStatusLine(TWindow* frame);

  // Up to 199 characters; repainted without erasing.
  void SetText(const std::string& text);
  const std::string& Text() const { return m_text; }
  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 private:
  std::string m_text;
};
