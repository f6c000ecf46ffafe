// The scroller: positions stay inside the ranges, the window's bars follow, and painting
// happens in document coordinates after a scroll.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/owl/TScroller.h"
#include "platform/owl/TWindow.h"
#include "tests/platform/owl/DumpRuns.h"
#include "tests/support/HeadlessFixture.h"

namespace {

constexpr int kUnitX = 10;
constexpr int kUnitY = 16;
constexpr int kLines = 40;
constexpr int kTextLeft = 40;               // document x of every line
constexpr RECT kMark = {100, 64, 110, 80};  // a black block in document coordinates

class TScrollWin : public TWindow {
 public:
  TScrollWin() : TWindow(nullptr, "scroll") {
    Attr.Style = WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = 200;
    Attr.H = 160;
    Scroller = new TScroller(this, kUnitX, kUnitY, 50, kLines);
  }
  LPCSTR GetClassName() override { return "OwlTestScroll"; }
  void Paint(HDC dc, BOOL, PAINTSTRUCT&) override {
    for (int i = 0; i < kLines; ++i) {
      char text[8];
      std::snprintf(text, sizeof text, "L%02d", i);
      TextOut(dc, kTextLeft, i * kUnitY, text, 3);
    }
    FillRect(dc, &kMark, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
};

class ScrollerTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    testkit::HeadlessFixture::SetUp();
    win = new TScrollWin();
    ASSERT_TRUE(win->Create());
    scroller = win->Scroller;
    Idle();
  }
  void TearDown() override {
    delete win;
    testkit::HeadlessFixture::TearDown();
  }
  int ClientHeight() {
    RECT rc{};
    GetClientRect(win->HWindow, &rc);
    return rc.bottom;
  }
  void VScroll(UINT code, int thumb = 0) {
    SendMessage(win->HWindow, WM_VSCROLL,
                MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(thumb)), 0);
  }

  TScrollWin* win = nullptr;
  TScroller* scroller = nullptr;
};

TEST_F(ScrollerTest, PageIsTheClientSizeInUnits) {
  EXPECT_EQ(scroller->YPage, ClientHeight() / kUnitY);
  win->MoveWindow(0, 0, 300, 320);
  EXPECT_EQ(scroller->YPage, ClientHeight() / kUnitY);
  EXPECT_GT(scroller->YPage, 10);
}

TEST_F(ScrollerTest, ScrollCodesMoveWithinTheRange) {
  const long page = scroller->YPage;
  struct Case {
    long from;
    UINT code;
    int thumb;
    long to;
  } cases[] = {
      {0, SB_LINEDOWN, 0, 1},
      {0, SB_LINEUP, 0, 0},
      {5, SB_LINEUP, 0, 4},
      {0, SB_PAGEDOWN, 0, page},
      {3, SB_PAGEUP, 0, 0},
      {kLines - 1, SB_LINEDOWN, 0, kLines},
      {kLines, SB_LINEDOWN, 0, kLines},
      {kLines, SB_PAGEDOWN, 0, kLines},
      {7, SB_TOP, 0, 0},
      {7, SB_BOTTOM, 0, kLines},
      {0, SB_THUMBPOSITION, 25, 25},
      {0, SB_THUMBPOSITION, 99, kLines},
      {0, SB_THUMBTRACK, 12, 12},
      {9, SB_ENDSCROLL, 0, 9},
  };
  for (const Case& c : cases) {
    scroller->ScrollTo(0, c.from);
    VScroll(c.code, c.thumb);
    EXPECT_EQ(scroller->YPos, c.to) << "from " << c.from << " code " << c.code;
    EXPECT_EQ(GetScrollPos(win->HWindow, SB_VERT), c.to) << "bar after code " << c.code;
  }

  scroller->TrackMode = FALSE;
  scroller->ScrollTo(0, 2);
  VScroll(SB_THUMBTRACK, 20);
  EXPECT_EQ(scroller->YPos, 2) << "without track mode the thumb drag waits for its release";
}

TEST_F(ScrollerTest, RangesClampPositions) {
  scroller->ScrollTo(-5, 1000);
  EXPECT_EQ(scroller->XPos, 0);
  EXPECT_EQ(scroller->YPos, kLines);

  scroller->SetRange(3, 10);
  EXPECT_EQ(scroller->YPos, 10);
  int lo = -1, hi = -1;
  GetScrollRange(win->HWindow, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 10);
  EXPECT_EQ(GetScrollPos(win->HWindow, SB_VERT), 10);

  scroller->ScrollBy(7, 0);
  EXPECT_EQ(scroller->XPos, 3);
  scroller->SetRange(-4, -4);
  EXPECT_EQ(scroller->XPos, 0);
  EXPECT_EQ(scroller->YPos, 0);
}

// With the mouse captured and dragged out below the window, each move scrolls one line, but
// only in auto mode (off unless asked for).
TEST_F(ScrollerTest, AutoModeScrollsTowardsTheMouseOutsideTheWindow) {
  RECT rc{};
  GetWindowRect(win->HWindow, &rc);
  for (BOOL autoMode : {FALSE, TRUE}) {
    scroller->ScrollTo(0, 5);
    scroller->AutoMode = autoMode;
    SetCapture(win->HWindow);
    SetCursorPos(rc.left + 20, rc.bottom + 30);
    SendMessage(win->HWindow, WM_MOUSEMOVE, MK_LBUTTON, 0);
    ReleaseCapture();
    EXPECT_EQ(scroller->YPos, autoMode ? 6 : 5) << "auto mode " << autoMode;
  }
}

// A unit of 0 keeps that direction still, whatever its position (lists that scroll only
// vertically are made so).
TEST_F(ScrollerTest, ZeroUnitDirectionDoesNotMove) {
  scroller->XPage = 5;
  scroller->SetUnits(0, kUnitY);
  win->MoveWindow(0, 0, 240, 200);
  EXPECT_EQ(scroller->XPage, 5);
  scroller->ScrollTo(3, 2);
  EXPECT_EQ(scroller->XPos, 3);
  auto runs = owltest::RunsOfClass(Dump(), "OwlTestScroll");
  std::optional<owltest::TextRun> top = owltest::FindRun(runs, "L02");
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->x, kTextLeft);
  EXPECT_EQ(top->y, 0);
}

TEST_F(ScrollerTest, PaintAfterAScrollIsInDocumentCoordinates) {
  scroller->ScrollTo(2, 3);
  std::string dump = Dump();
  auto runs = owltest::RunsOfClass(dump, "OwlTestScroll");
  std::optional<owltest::TextRun> top = owltest::FindRun(runs, "L03");
  ASSERT_TRUE(top.has_value()) << dump;
  EXPECT_EQ(top->x, kTextLeft - 2 * kUnitX);
  EXPECT_EQ(top->y, 0);
  std::optional<owltest::TextRun> next = owltest::FindRun(runs, "L04");
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->y, kUnitY);

  // The block moved by the same offset, in pixels.
  HDC dc = GetDC(win->HWindow);
  const int dx = 2 * kUnitX, dy = 3 * kUnitY;
  EXPECT_EQ(GetPixel(dc, kMark.left - dx + 2, kMark.top - dy + 2), RGB(0, 0, 0));
  EXPECT_NE(GetPixel(dc, kMark.left + 2, kMark.top + 2), RGB(0, 0, 0));
  ReleaseDC(win->HWindow, dc);

  // A far jump repaints everything the same way.
  scroller->ScrollTo(0, 30);
  runs = owltest::RunsOfClass(Dump(), "OwlTestScroll");
  top = owltest::FindRun(runs, "L30");
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->x, kTextLeft);
  EXPECT_EQ(top->y, 0);
}

}  // namespace
