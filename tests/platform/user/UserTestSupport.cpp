#include "UserTestSupport.h"

namespace usertest {

std::vector<Seen>& Probe::Log() {
  static std::vector<Seen> log;
  return log;
}

std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>& Probe::Handler() {
  static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> handler;
  return handler;
}

LRESULT Probe::CALLBACK_Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg, wParam, lParam});
  LRESULT result = 0;
  if (Handler() && Handler()(hwnd, msg, wParam, lParam, &result)) return result;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

std::vector<Seen> Probe::Of(UINT msg) {
  std::vector<Seen> out;
  for (const Seen& s : Log()) {
    if (s.msg == msg) out.push_back(s);
  }
  return out;
}

std::vector<UINT> Probe::MessagesTo(HWND hwnd, std::initializer_list<UINT> interesting) {
  std::vector<UINT> out;
  for (const Seen& s : Log()) {
    if (s.hwnd != hwnd) continue;
    for (UINT m : interesting) {
      if (s.msg == m) out.push_back(m);
    }
  }
  return out;
}

void UserTest::SetUp() {
  win::InitWindowSystem(&backend);
  Probe::Log().clear();
  Probe::Handler() = nullptr;
  struct ClassKind {
    const char* name;
    UINT style;
    HBRUSH brush;
  };
  const ClassKind kinds[] = {
      {"Probe", 0, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)},
      {"ProbeDbl", CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)},
      {"ProbeNoErase", 0, nullptr},
  };
  for (const ClassKind& s : kinds) {
    WNDCLASS wc{};
    wc.style = s.style;
    wc.lpfnWndProc = Probe::CALLBACK_Proc;
    wc.hbrBackground = s.brush;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = s.name;
    ASSERT_NE(RegisterClass(&wc), 0);
  }
}

void UserTest::TearDown() {
  Probe::Handler() = nullptr;
  win::ShutdownWindowSystem();
}

HWND UserTest::Popup(int x, int y, int w, int h, DWORD style, HWND owner, const char* cls) {
  return CreateWindow(cls, "popup", WS_POPUP | WS_VISIBLE | style, x, y, w, h, owner, nullptr,
                      nullptr, nullptr);
}

HWND UserTest::Child(HWND parent, int id, int x, int y, int w, int h, DWORD style,
                     const char* cls) {
  return CreateWindow(cls, "child", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                      reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

int UserTest::Pump() {
  int count = 0;
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    ++count;
  }
  return count;
}

}  // namespace usertest
