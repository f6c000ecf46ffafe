// Window scroll bars: clicks on each part, auto-repeat, thumb dragging, hiding with the range.
#include "UserTestSupport.h"
#include "platform/win/user/Input.h"

namespace usertest {
namespace {

using ScrollBarTest = UserTest;
namespace input = win::input;

// A window at (0,0) sized 100 x 200 with a border and a vertical bar: the bar spans x 83..99,
// its up arrow y 0..16, its down arrow y 183..199, its thumb 17 high.
class Bar : public UserTest {
 protected:
  HWND w = nullptr;
  void SetUp() override {
    UserTest::SetUp();
    w = Popup(0, 0, 100, 200, WS_BORDER | WS_VSCROLL);
    SetScrollRange(w, SB_VERT, 0, 10, FALSE);
    SetScrollPos(w, SB_VERT, 5, TRUE);
    Pump();
    Probe::Log().clear();
  }
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (const Seen& s : Probe::Of(WM_VSCROLL)) codes.push_back(LOWORD(s.wParam));
    return codes;
  }
  void Click(int x, int y) {
    input::MouseButton(0, true, x, y);
    input::MouseButton(0, false, x, y);
    Pump();
  }
};

TEST_F(Bar, EachPartGivesItsCodeThenEndScroll) {
  struct Case {
    int y;
    int code;
  };
  // Thumb at 5 of 0..10: it starts at 17 + 5 * (200 - 34 - 17) / 10 = 91.
  const Case cases[] = {{5, SB_LINEUP}, {50, SB_PAGEUP}, {150, SB_PAGEDOWN}, {195, SB_LINEDOWN}};
  for (const Case& c : cases) {
    Probe::Log().clear();
    Click(90, c.y);
    EXPECT_EQ(Codes(), (std::vector<int>{c.code, SB_ENDSCROLL})) << c.y;
  }
  // The client area never hears of it.
  EXPECT_TRUE(Probe::Of(WM_LBUTTONDOWN).empty());
}

TEST_F(Bar, HeldArrowRepeatsOnTheClock) {
  input::MouseButton(0, true, 90, 195);
  Pump();
  backend.now += 399;
  Pump();
  EXPECT_EQ(Codes().size(), 1u);
  backend.now += 1;  // the first repeat after the pause
  Pump();
  backend.now += 100;
  Pump();
  backend.now += 100;
  Pump();
  input::MouseButton(0, false, 90, 195);
  Pump();
  EXPECT_EQ(Codes(),
            (std::vector<int>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(Bar, DraggingTheThumbTracksThenSetsThePosition) {
  input::MouseButton(0, true, 90, 95);      // on the thumb (91..107)
  input::MouseMove(90, 200 - 17 - 17 + 4);  // to the far end
  input::MouseButton(0, false, 90, 200 - 17 - 17 + 4);
  Pump();
  auto seen = Probe::Of(WM_VSCROLL);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(LOWORD(seen[0].wParam), SB_THUMBTRACK);
  EXPECT_EQ(HIWORD(seen[0].wParam), 10);
  EXPECT_EQ(LOWORD(seen[1].wParam), SB_THUMBPOSITION);
  EXPECT_EQ(HIWORD(seen[1].wParam), 10);
  EXPECT_EQ(LOWORD(seen[2].wParam), SB_ENDSCROLL);
  // The program decides the position; the window system does not move it.
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 5);
}

TEST_F(Bar, PositionIsKeptInsideTheRangeAndAnEmptyRangeHidesTheBar) {
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 50, TRUE), 5);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 10);
  RECT before;
  GetClientRect(w, &before);
  SetScrollRange(w, SB_VERT, 0, 0, TRUE);
  RECT after;
  GetClientRect(w, &after);
  EXPECT_EQ(after.right - before.right, 16);
  EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
  auto sizes = Probe::Of(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(LOWORD(sizes.back().lParam), 98);
  SetScrollRange(w, SB_VERT, 0, 3, TRUE);
  EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
  int lo = -1;
  int hi = -1;
  GetScrollRange(w, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 3);
}

}  // namespace
}  // namespace usertest
