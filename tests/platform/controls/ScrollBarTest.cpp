#include <algorithm>

#include "platform/win/user/Input.h"
#include "tests/platform/controls/ControlHost.h"

namespace ctltest {
namespace {

class ScrollBarTest : public ControlHostTest {
 protected:
  // 17 x 170: arrows 17 high at both ends, a 17-pixel thumb on a 136-pixel shaft.
  HWND MakeBar() {
    HWND bar = Make("SCROLLBAR", "", SBS_VERT, 10, 10, 17, 170, 90);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    SetScrollPos(bar, SB_CTL, 5, TRUE);
    Idle();
    ClearRecords();
    return bar;
  }
  std::vector<ScrollRecord>& Scrolls() { return Records().scrolls; }
};

TEST_F(ScrollBarTest, RangeAndPositionAreClamped) {
  HWND bar = MakeBar();
  int lo = -1;
  int hi = -1;
  GetScrollRange(bar, SB_CTL, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 10);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 99, TRUE), 5);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
  SetScrollRange(bar, SB_CTL, 0, 4, TRUE);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 4);
}

TEST_F(ScrollBarTest, ArrowAndShaftClicksSendTheirCodes) {
  HWND bar = MakeBar();
  struct Case {
    int y;
    int code;
  };
  const Case cases[] = {{5, SB_LINEUP}, {165, SB_LINEDOWN}, {30, SB_PAGEUP}, {150, SB_PAGEDOWN}};
  for (const Case& c : cases) {
    ClearRecords();
    ClickAt(bar, 8, c.y);
    ASSERT_GE(Scrolls().size(), 2u) << c.y;
    EXPECT_EQ(Scrolls().front().code, c.code) << c.y;
    EXPECT_EQ(Scrolls().back().code, SB_ENDSCROLL) << c.y;
  }
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);  // the parent moves the thumb, not the bar
}

TEST_F(ScrollBarTest, HeldArrowRepeatsOnATimer) {
  HWND bar = MakeBar();
  POINT pt = ScreenOf(bar, 8, 5);
  win::input::MouseMove(pt.x, pt.y);
  win::input::MouseButton(0, true, pt.x, pt.y);
  // Held down, the bar's timer never lets the program be idle: pump by hand.
  for (int ms = 0; ms < 1000; ms += 10) {
    Backend().AdvanceClock(10);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
  }
  win::input::MouseButton(0, false, pt.x, pt.y);
  Idle();
  // The first repeat after 400 ms, then every 100 ms.
  long lineUps = std::count_if(Scrolls().begin(), Scrolls().end(),
                               [](const ScrollRecord& r) { return r.code == SB_LINEUP; });
  EXPECT_GE(lineUps, 6);
  EXPECT_LE(lineUps, 8);
  EXPECT_EQ(Scrolls().back().code, SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenSetsThePosition) {
  HWND bar = MakeBar();
  // Position 5 of 0..10: thumb at 17 + 5 * (136 - 17) / 10 = 76.
  POINT from = ScreenOf(bar, 8, 80);
  POINT to = ScreenOf(bar, 8, 80 + 119);  // past the end
  Drag(from.x, from.y, to.x, to.y);
  ASSERT_GE(Scrolls().size(), 3u);
  EXPECT_EQ(Scrolls().front().code, SB_THUMBTRACK);
  ScrollRecord position = Scrolls()[Scrolls().size() - 2];
  EXPECT_EQ(position.code, SB_THUMBPOSITION);
  EXPECT_EQ(position.pos, 10);
  EXPECT_EQ(Scrolls().back().code, SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, KeysSendCodesWhenFocused) {
  HWND bar = MakeBar();
  EXPECT_EQ(SendMessage(bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  Focus(bar);
  ClearRecords();
  Key("Down");
  Key("PageUp");
  Key("End");
  std::vector<int> codes;
  for (const ScrollRecord& r : Scrolls()) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEUP, SB_ENDSCROLL, SB_BOTTOM,
                                     SB_ENDSCROLL}));
}

}  // namespace
}  // namespace ctltest
