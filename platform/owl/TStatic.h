// A static text; TextLen is the size of the buffers its text is read into (zero included).
#pragma once

#include <string>

#include "platform/owl/TControl.h"

class TStatic : public TControl {
 public:
  TStatic(TWindow* parent, int id, LPCSTR title, int x, int y, int w, int h, WORD textLen);
  TStatic(TWindow* parent, int resourceId, WORD textLen);
  LPCSTR BaseClassName() override { return "STATIC"; }

  WORD TextLen = 0;

  int GetText(LPSTR buffer, int size);  // bytes copied; never splits a double-byte character
  std::string GetText();
  void SetText(LPCSTR text);
  void Clear() { SetText(""); }
  int GetTextLen();
};
