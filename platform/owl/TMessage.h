// One window message as response functions receive it. A handler sets Result; when it
// passes the message on (DefWndProc and friends) the default result lands there.
#pragma once

#include "platform/win/base/WinTypes.h"

struct TMessage {
  HWND Receiver = nullptr;
  UINT Message = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  WORD WParamLo() const { return LOWORD(WParam); }
  WORD WParamHi() const { return HIWORD(WParam); }
  WORD LParamLo() const { return LOWORD(static_cast<uintptr_t>(LParam)); }
  WORD LParamHi() const { return HIWORD(static_cast<uintptr_t>(LParam)); }
};
using RTMessage = TMessage&;
