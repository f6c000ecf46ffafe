// A window that drags files out to other programs, for the end-to-end drag-out test. Its
// command line is host paths separated by ';'. The key D captures the mouse and shows the drag
// cursor; once the pointer is over a window that accepts files, WM_DROPFILES with the files'
// DOS paths goes to it and the capture ends. It shows "READY", "CAPTURED", then
// "POSTED <class>" and the DOS paths.
#include <string>
#include <vector>

#include "platform/dos/PathResolve.h"
#include "platform/host/Main.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/user/Cursors.h"
#include "platform/win/user/WinUser.h"
#include "tests/e2e/OneWindowProgram.h"

namespace {

constexpr int kDragCursor = 209;

std::vector<std::string> g_lines = {"READY"};
std::vector<std::string> g_dosPaths;
HCURSOR g_dragCursor = nullptr;

std::vector<std::string> SplitPaths(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= line.size()) {
    size_t end = line.find(';', start);
    if (end == std::string::npos) end = line.size();
    if (end > start) out.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A 32 x 32 arrow over a sheet of paper, hot spot at the arrow's tip.
win::CursorImage DragCursorImage() {
  win::CursorImage c;
  c.pixels.resize(32, 32, c.transparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x <= y / 2 + 1 && x < 16; ++x) c.pixels.row(y)[x] = x == 0 ? 0 : 0xFFFFFF;
  for (int y = 14; y < 30; ++y)
    for (int x = 12; x < 26; ++x)
      c.pixels.row(y)[x] = (y == 14 || y == 29 || x == 12 || x == 25) ? 0 : 0xFFFFFF;
  return c;
}

void Show(HWND hwnd, std::vector<std::string> lines) {
  g_lines = std::move(lines);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void DropOnto(HWND hwnd, HWND target, POINT screen) {
  POINT pt = screen;
  ScreenToClient(target, &pt);
  HDROP drop = win::BuildDropBlock(g_dosPaths, pt, false);
  ReleaseCapture();
  if (!drop) return Show(hwnd, {"NO MEMORY"});
  PostMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  char cls[64] = {};
  GetClassName(target, cls, sizeof cls);
  std::vector<std::string> lines = {std::string("POSTED ") + cls};
  lines.insert(lines.end(), g_dosPaths.begin(), g_dosPaths.end());
  Show(hwnd, lines);
}

LRESULT SourceProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_KEYDOWN:
      if (wParam == 'D' && GetCapture() != hwnd) {
        SetCapture(hwnd);
        SetCursor(g_dragCursor);
        Show(hwnd, {"CAPTURED"});
      }
      return 0;
    case WM_MOUSEMOVE: {
      if (GetCapture() != hwnd) return 0;
      POINT p{};
      GetCursorPos(&p);
      HWND target = WindowFromPoint(p);
      if (target && target != hwnd && (GetWindowLong(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES))
        DropOnto(hwnd, target, p);
      return 0;
    }
    case WM_SETCURSOR:
      if (GetCapture() == hwnd) return TRUE;
      break;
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
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

int DragOutMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
  for (const std::string& host : SplitPaths(cmdLine ? cmdLine : ""))
    g_dosPaths.push_back(dos::DosPathOf(host).value_or("?" + host));
  g_dragCursor = win::RegisterCursorResource(instance, kDragCursor, DragCursorImage());
  return e2e::RunOneWindow(instance, show, "NuvwDragSource", "NUV Drag Source", SourceProc,
                           [](HWND) {});
}

}  // namespace

int main(int argc, char** argv) {
  return host::RunProgram(argc, argv, &DragOutMain);
}
