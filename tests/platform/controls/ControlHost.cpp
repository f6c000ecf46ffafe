#include "tests/platform/controls/ControlHost.h"

#include <sstream>

#include "platform/win/base/Cp932.h"
#include "tests/support/DumpText.h"

namespace ctltest {

HostRecords& Records() {
  static HostRecords records;
  return records;
}

namespace {

LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  HostRecords& r = Records();
  switch (msg) {
    case WM_COMMAND:
      if (lParam) r.notices.push_back(Notice{LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam))});
      return 0;
    case WM_DRAWITEM: {
      const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      r.draws.push_back(DrawRecord{dis->itemID, dis->itemAction, dis->itemState, dis->rcItem});
      return TRUE;
    }
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      ++r.measureCalls;
      if (r.measureHeight) mis->itemHeight = r.measureHeight;
      return TRUE;
    }
    case WM_MOUSEWHEEL:
      Records().wheels.push_back(WheelDelta(wParam));
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (lParam)
        r.scrolls.push_back(ScrollRecord{LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam))});
      return 0;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

void ControlHostTest::SetUp() {
  HeadlessFixture::SetUp();
  Records() = HostRecords{};
  WNDCLASS wc{};
  wc.lpfnWndProc = HostProc;
  wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = "ControlTestHost";
  RegisterClass(&wc);
  host = CreateWindow("ControlTestHost", "Controls", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                      nullptr, nullptr, nullptr);
  ASSERT_NE(host, nullptr);
  SetActiveWindow(host);
  Idle();
}

void ControlHostTest::TearDown() {
  if (IsWindow(host)) DestroyWindow(host);
  HeadlessFixture::TearDown();
}

HWND ControlHostTest::Make(const char* cls, const char* text, DWORD style, int x, int y, int w,
                           int h, int id) {
  HWND hwnd = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, host,
                           reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
  EXPECT_NE(hwnd, nullptr) << cls;
  return hwnd;
}

POINT ControlHostTest::ScreenOf(HWND control, int x, int y) {
  POINT pt{x, y};
  ClientToScreen(control, &pt);
  return pt;
}

void ControlHostTest::ClickAt(HWND control, int x, int y) {
  POINT pt = ScreenOf(control, x, y);
  Click(pt.x, pt.y);
}

void ControlHostTest::DblClickAt(HWND control, int x, int y) {
  POINT pt = ScreenOf(control, x, y);
  DblClick(pt.x, pt.y);
}

void ControlHostTest::Focus(HWND control) {
  SetFocus(control);
  Idle();
}

std::string ControlHostTest::TextOf(HWND control) {
  std::string text(static_cast<size_t>(GetWindowTextLength(control)) + 1, '\0');
  int n = GetWindowText(control, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return text;
}

std::vector<int> ControlHostTest::Codes(int id) const {
  std::vector<int> out;
  for (const Notice& n : Records().notices) {
    if (n.id == id) out.push_back(n.code);
  }
  return out;
}

void ControlHostTest::ClearRecords() {
  HostRecords& r = Records();
  r.notices.clear();
  r.draws.clear();
  r.scrolls.clear();
}

std::vector<TextRun> RunsOf(const std::string& dump, HWND hwnd) {
  std::vector<TextRun> runs;
  std::istringstream in(dump);
  std::string line;
  std::string header = "window hwnd=" + std::to_string(IndexFromHandle(hwnd)) + " ";
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind("window ", 0) == 0) {
      inside = line.rfind(header, 0) == 0;
      continue;
    }
    if (!inside || line.rfind("  text ", 0) != 0) continue;
    std::istringstream fields(line.substr(7));
    TextRun run{};
    fields >> run.x >> run.y;
    std::string rest;
    std::getline(fields, rest);
    run.sjis = win::ToCp932(testkit::UnquoteDumpText(rest, rest.find('"')));
    runs.push_back(run);
  }
  return runs;
}

std::string S(const char* utf8) {
  return win::ToCp932(utf8);
}

}  // namespace ctltest
