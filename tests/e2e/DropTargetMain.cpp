// A window that accepts dropped files and shows what arrived, for the end-to-end drop test:
// "DROP <count> <x> <y>" and then one line per DOS path.
#include <string>
#include <vector>

#include "platform/host/Main.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/user/WinUser.h"
#include "tests/e2e/OneWindowProgram.h"

namespace {

std::vector<std::string> g_lines = {"NO DROP YET"};

LRESULT TargetProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_DROPFILES: {
      HDROP drop = reinterpret_cast<HDROP>(wParam);
      UINT count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
      POINT pt{};
      DragQueryPoint(drop, &pt);
      g_lines = {"DROP " + std::to_string(count) + " " + std::to_string(pt.x) + " " +
                 std::to_string(pt.y)};
      for (UINT i = 0; i < count; ++i) {
        char path[80];
        DragQueryFile(drop, i, path, sizeof path);
        g_lines.push_back(path);
      }
      DragFinish(drop);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      for (size_t i = 0; i < g_lines.size(); ++i)
        TextOut(dc, 4, 4 + static_cast<int>(i) * 18, g_lines[i].c_str(),
                static_cast<int>(g_lines[i].size()));
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

int DropTargetMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  return e2e::RunOneWindow(instance, show, "NuvwDropTarget", "NUV Drop Target", TargetProc,
                           [](HWND hwnd) { DragAcceptFiles(hwnd, TRUE); });
}

}  // namespace

int main(int argc, char** argv) {
  return host::RunProgram(argc, argv, &DropTargetMain);
}
