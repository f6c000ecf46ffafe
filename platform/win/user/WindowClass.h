// Registered window classes. Names are compared without regard to case, as atoms are.
#pragma once

#include <string>

#include "platform/win/user/WinUser.h"

namespace win {

struct WindowClass {
  WNDCLASS wc{};
  std::string name;  // as registered
  std::string menuName;
  int windowCount = 0;  // windows of this class alive (it cannot be unregistered then)
  ATOM atom = 0;
};

const WindowClass* FindWindowClass(LPCSTR name);
void ResetWindowClasses();

// The brush a class background names: a brush handle, or COLOR_xxx + 1 for a system colour.
HBRUSH ResolveBackgroundBrush(HBRUSH background);

}  // namespace win
