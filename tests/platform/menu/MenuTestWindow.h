// A frame window with a menu for the menu tests, recording the commands it receives.
#pragma once

#include <string>
#include <vector>

#include "platform/win/menu/WinMenu.h"
#include "platform/win/resource/ResourceRegistry.h"

namespace menutest {

inline std::vector<UINT>& Commands() {
  static std::vector<UINT> commands;
  return commands;
}
inline std::vector<WPARAM>& CommandWParams() {
  static std::vector<WPARAM> w;
  return w;
}

inline LRESULT FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    Commands().push_back(LOWORD(wParam));
    CommandWParams().push_back(wParam);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Menu 1: two popups and a command on the bar.
inline constexpr const char* kMenus = R"RES(
MENU 1
  POPUP "ファイル(<1E>F<1F>ﾌ)"
    MENUITEM "開く(<1E>O<1F>ｵ)\tEnter" 101
    MENUITEM SEPARATOR
    MENUITEM "コピー(<1E>C<1F>ｺ)\tIns" 109
    MENUITEM "灰色(<1E>G<1F>)" 110 GRAYED
    POPUP "その他(<1E>M<1F>)"
      MENUITEM "一" 121
      MENUITEM "二(<1E>T<1F>)" 122
    END
  END
  POPUP "表示(<1E>V<1F>ﾋ)"
    MENUITEM "ツリー(<1E>T<1F>)" 201 CHECKED
    MENUITEM "ファイル(<1E>L<1F>)" 202
  END
  MENUITEM "終了(<1E>X<1F>)" 24340
END
)RES";

inline HWND CreateFrame() {
  Commands().clear();
  CommandWParams().clear();
  WNDCLASS wc{};
  wc.lpfnWndProc = FrameProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "MenuTestFrame";
  RegisterClass(&wc);
  win::res::RemoveResources(win::res::Layer::Program);
  win::res::AddResources(kMenus, "menus");
  HWND frame = CreateWindow("MenuTestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640,
                            400, nullptr, nullptr, nullptr, nullptr);
  SetMenu(frame, LoadMenu(nullptr, MAKEINTRESOURCE(1)));
  SetFocus(frame);
  return frame;
}

}  // namespace menutest
