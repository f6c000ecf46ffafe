// Update areas, erasing, BeginPaint's clip, direct drawing and the composed screen.
#include <sstream>
#include "UserTestSupport.h"

#include "platform/win/user/Screen.h"

namespace usertest {
namespace {

using PaintTest = UserTest;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

uint32_t ScreenPixel(int x, int y) {
  return win::ComposeScreen().at(x, y);
}

void Fill(HDC dc, RECT r, COLORREF color) {
  HBRUSH b = CreateSolidBrush(color);
  FillRect(dc, &r, b);
  DeleteObject(reinterpret_cast<HGDIOBJ>(b));
}

TEST_F(PaintTest, InvalidatedRectanglesUniteAndEraseWhenAsked) {
  HWND w = Popup(0, 0, 200, 100, 0, nullptr, "Probe");
  Pump();
  RECT a{10, 10, 20, 20};
  RECT b{50, 40, 60, 50};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  RECT painted{};
  BOOL erase = TRUE;
  Probe::Handler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    painted = ps.rcPaint;
    erase = ps.fErase;
    EndPaint(hwnd, &ps);
    return true;
  };
  Probe::Log().clear();
  Pump();
  EXPECT_TRUE(SameRect(painted, {10, 10, 60, 50}));
  EXPECT_FALSE(erase);
  EXPECT_TRUE(Probe::Of(WM_ERASEBKGND).empty());

  // With erase: WM_ERASEBKGND comes inside BeginPaint and fills with the class brush.
  HDC dc = GetDC(w);
  Fill(dc, {0, 0, 200, 100}, RGB(255, 0, 0));
  ReleaseDC(w, dc);
  RECT c{0, 0, 30, 30};
  InvalidateRect(w, &c, TRUE);
  Pump();
  EXPECT_EQ(Probe::Of(WM_ERASEBKGND).size(), 1u);
  EXPECT_EQ(ScreenPixel(5, 5), kWhite);
  EXPECT_EQ(ScreenPixel(40, 40), kRed);  // outside the update area: untouched
}

TEST_F(PaintTest, PaintDcIsClippedToTheUpdateArea) {
  HWND w = Popup(0, 0, 100, 100, 0, nullptr, "ProbeNoErase");
  Pump();
  RECT part{0, 0, 50, 100};
  InvalidateRect(w, &part, FALSE);
  Probe::Handler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    Fill(dc, {0, 0, 100, 100}, RGB(0, 0, 255));
    EndPaint(hwnd, &ps);
    return true;
  };
  Pump();
  EXPECT_EQ(ScreenPixel(49, 50), kBlue);
  EXPECT_NE(ScreenPixel(50, 50), kBlue);
}

TEST_F(PaintTest, ValidateAndUpdateWindow) {
  HWND w = Popup(0, 0, 100, 100);
  ValidateRect(w, nullptr);
  Probe::Log().clear();
  Pump();
  EXPECT_TRUE(Probe::Of(WM_PAINT).empty());

  // Validating a strip that covers one side leaves the rest.
  InvalidateRect(w, nullptr, FALSE);
  RECT top{0, 0, 100, 40};
  ValidateRect(w, &top);
  RECT left{};
  GetUpdateRect(w, &left, FALSE);
  EXPECT_TRUE(SameRect(left, {0, 40, 100, 100}));

  // UpdateWindow paints now, not through the queue.
  UpdateWindow(w);
  EXPECT_EQ(Probe::Of(WM_PAINT).size(), 1u);
  Pump();
  EXPECT_EQ(Probe::Of(WM_PAINT).size(), 1u);
}

TEST_F(PaintTest, HiddenWindowPaintsWhenShown) {
  HWND w = CreateWindow("Probe", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  InvalidateRect(w, nullptr, TRUE);
  Pump();
  EXPECT_TRUE(Probe::Of(WM_PAINT).empty());
  ShowWindow(w, SW_SHOW);
  Pump();
  EXPECT_EQ(Probe::Of(WM_PAINT).size(), 1u);
}

TEST_F(PaintTest, DirectDrawingIsOnScreenAtOnce) {
  HWND w = Popup(10, 10, 100, 100);
  Pump();
  int before = backend.presents;
  backend.now += 20;  // presents are at most every few milliseconds
  HDC dc = GetDC(w);
  Fill(dc, {0, 0, 20, 20}, RGB(255, 0, 0));
  ReleaseDC(w, dc);
  EXPECT_GT(backend.presents, before);  // no message loop ran
  EXPECT_EQ(ScreenPixel(15, 15), kRed);
  EXPECT_EQ(ReleaseDC(w, dc), 0);  // a second release is refused
}

TEST_F(PaintTest, OverlappingWindowsNeverDrawOverEachOther) {
  HWND below = Popup(0, 0, 100, 100, 0, nullptr, "ProbeNoErase");
  HWND above = Popup(50, 50, 100, 100, 0, nullptr, "ProbeNoErase");
  HWND child = Child(above, 1, 0, 0, 20, 20, 0, "ProbeNoErase");
  Pump();
  HDC dc = GetDC(above);
  Fill(dc, {0, 0, 100, 100}, RGB(0, 0, 255));
  ReleaseDC(above, dc);
  dc = GetDC(child);
  Fill(dc, {0, 0, 20, 20}, RGB(0, 255, 0));
  ReleaseDC(child, dc);
  // The window below draws everywhere, later: it still stays below.
  dc = GetDC(below);
  Fill(dc, {0, 0, 100, 100}, RGB(255, 0, 0));
  ReleaseDC(below, dc);
  EXPECT_EQ(ScreenPixel(40, 40), kRed);
  EXPECT_EQ(ScreenPixel(75, 75), kBlue);
  EXPECT_EQ(ScreenPixel(55, 55), 0x00FF00u);  // the child over its parent
  // Bringing the lower window up changes the picture, not the surfaces.
  SetWindowPos(below, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(ScreenPixel(75, 75), kRed);
  EXPECT_EQ(ScreenPixel(120, 120), kBlue);
}

// A group box frames the buttons it holds: made first, it would lie over them; being
// transparent, it lies under its siblings.
TEST_F(PaintTest, TransparentChildLiesUnderItsSiblings) {
  HWND dialog = Popup(0, 0, 200, 200, 0, nullptr, "ProbeNoErase");
  HWND box = CreateWindowEx(WS_EX_TRANSPARENT, "ProbeNoErase", "", WS_CHILD | WS_VISIBLE, 10, 10,
                            150, 150, dialog, reinterpret_cast<HMENU>(1), nullptr, nullptr);
  HWND radio = Child(dialog, 2, 20, 20, 30, 30, 0, "ProbeNoErase");
  Pump();
  EXPECT_EQ(GetWindow(dialog, GW_CHILD), box);  // first made: first in z-order
  for (auto [hwnd, color] : {std::pair{box, RGB(255, 0, 0)}, std::pair{radio, RGB(0, 0, 255)}}) {
    HDC dc = GetDC(hwnd);
    Fill(dc, {0, 0, 200, 200}, color);
    ReleaseDC(hwnd, dc);
  }
  EXPECT_EQ(ScreenPixel(30, 30), kBlue);
  EXPECT_EQ(ScreenPixel(100, 100), kRed);
}

TEST_F(PaintTest, ScrollWindowMovesPixelsAndInvalidatesTheStrip) {
  HWND w = Popup(0, 0, 100, 100, 0, nullptr, "ProbeNoErase");
  Pump();
  HDC dc = GetDC(w);
  Fill(dc, {0, 0, 100, 10}, RGB(255, 0, 0));
  Fill(dc, {0, 10, 100, 100}, RGB(0, 0, 255));
  TextOut(dc, 0, 40, "moved", 5);
  ReleaseDC(w, dc);
  ScrollWindow(w, 0, -10, nullptr, nullptr);
  EXPECT_EQ(ScreenPixel(5, 5), kBlue);  // the red band scrolled away
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_TRUE(SameRect(update, {0, 90, 100, 100}));
  std::ostringstream dump;
  win::WriteScreenDump(dump);
  EXPECT_NE(dump.str().find("text 0 30 \"moved\""), std::string::npos) << dump.str();
}

// A list scrolling under a fixed header: only the runs of the scrolled part move, and those
// scrolled out of it are gone.
TEST_F(PaintTest, ScrollingPartOfAWindowMovesOnlyItsRuns) {
  HWND w = Popup(0, 0, 200, 100, 0, nullptr, "ProbeNoErase");
  Pump();
  HDC dc = GetDC(w);
  TextOut(dc, 0, 0, "header", 6);
  TextOut(dc, 0, 20, "line1", 5);
  TextOut(dc, 0, 36, "line2", 5);
  ReleaseDC(w, dc);
  RECT list{0, 20, 200, 100};
  ScrollWindow(w, 0, -16, &list, &list);
  std::ostringstream dump;
  win::WriteScreenDump(dump);
  std::string runs = dump.str().substr(dump.str().find('\n') + 1);
  EXPECT_EQ(runs, "  text 0 0 \"header\"\n  text 0 20 \"line2\"\n");
  RECT update{};
  GetUpdateRect(w, &update, FALSE);
  EXPECT_TRUE(SameRect(update, {0, 84, 200, 100}));
}

TEST_F(PaintTest, EraseUsesTheSystemColourOfTheClass) {
  HWND w = Popup(0, 0, 40, 40);
  Pump();
  EXPECT_EQ(ScreenPixel(20, 20), kWhite);
  int index = COLOR_WINDOW;
  COLORREF grey = RGB(128, 128, 128);
  SetSysColors(1, &index, &grey);
  EXPECT_EQ(Probe::Of(WM_SYSCOLORCHANGE).size(), 1u);
  Pump();
  EXPECT_EQ(ScreenPixel(20, 20), 0x808080u);
  (void)w;
}

}  // namespace
}  // namespace usertest
