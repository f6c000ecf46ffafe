// Keys, text, mouse routing, capture, double clicks, key state as of the message.
#include "UserTestSupport.h"
#include "platform/win/user/Input.h"
#include "platform/win/user/TestHooks.h"

namespace usertest {
namespace {

using InputTest = UserTest;
namespace input = win::input;

std::vector<Seen> Messages(std::initializer_list<UINT> kinds) {
  std::vector<Seen> out;
  for (const Seen& s : Probe::Log()) {
    for (UINT k : kinds) {
      if (s.msg == k) out.push_back(s);
    }
  }
  return out;
}

TEST_F(InputTest, KeysGoToTheFocusAndAltMakesSystemKeys) {
  HWND top = Popup(0, 0, 100, 100);
  HWND edit = Child(top, 1, 0, 0, 50, 20);
  SetFocus(edit);
  Probe::Log().clear();
  input::Key(VK_F5, true);
  input::Key(VK_F5, false);
  input::Key(VK_MENU, true);
  input::Key('X', true);
  input::Key('X', false);
  input::Key(VK_MENU, false);
  Pump();
  std::vector<Seen> keys;
  for (const Seen& s : Messages({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP})) {
    if (s.hwnd == edit) keys.push_back(s);  // system keys go on to the parent as well
  }
  ASSERT_EQ(keys.size(), 6u);
  const UINT expected[] = {WM_KEYDOWN,    WM_KEYUP,    WM_SYSKEYDOWN,
                           WM_SYSKEYDOWN, WM_SYSKEYUP, WM_KEYUP};
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].msg, expected[i]) << i;
  EXPECT_EQ(keys[3].wParam, static_cast<WPARAM>('X'));
  EXPECT_TRUE(keys[3].lParam & (1L << 29));  // context code: Alt down

  // Without a focus the active window takes the keys.
  SetFocus(nullptr);
  Probe::Log().clear();
  input::Key(VK_DOWN, true);
  Pump();
  ASSERT_EQ(Messages({WM_KEYDOWN}).size(), 1u);
  EXPECT_EQ(Messages({WM_KEYDOWN})[0].hwnd, top);
}

TEST_F(InputTest, SystemKeysOfAChildReachItsTopLevelWindow) {
  HWND top = Popup(0, 0, 100, 100);
  HWND pane = Child(top, 1, 0, 0, 50, 20);
  HWND inner = Child(pane, 2, 0, 0, 10, 10);
  SetFocus(inner);
  Probe::Log().clear();
  input::Key(VK_F10, true);
  input::Key(VK_F10, false);
  Pump();
  std::vector<HWND> downs;
  for (const Seen& s : Messages({WM_SYSKEYDOWN})) downs.push_back(s.hwnd);
  EXPECT_EQ(downs, (std::vector<HWND>{inner, pane, top}));
}

TEST_F(InputTest, KeyStateIsThatOfTheMessageBeingProcessed) {
  HWND w = Popup(0, 0, 100, 100);
  SetFocus(w);
  Pump();
  std::vector<bool> shiftDuringA;
  Probe::Handler() = [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    if (msg == WM_KEYDOWN && wParam == 'A') shiftDuringA.push_back(GetKeyState(VK_SHIFT) < 0);
    return false;
  };
  input::Key(VK_SHIFT, true);
  input::Key('A', true);
  input::Key('A', false);
  input::Key(VK_SHIFT, false);
  // The host already let Shift go; the program has not seen that yet.
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
  Pump();
  EXPECT_EQ(shiftDuringA, std::vector<bool>{true});
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(InputTest, TextBecomesShiftJisCharacters) {
  HWND w = Popup(0, 0, 100, 100);
  SetFocus(w);
  Probe::Log().clear();
  input::Text("a\xE6\x97\xA5\xF0\x9F\x98\x80\xEF\xBE\x8C");  // a, 日, an emoji, half-width ﾌ
  Pump();
  std::vector<WPARAM> chars;
  for (const Seen& s : Messages({WM_CHAR})) chars.push_back(s.wParam);
  // 日 is 93 FA, lead byte first; the emoji has no Shift-JIS form and is dropped.
  EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 0x93, 0xFA, 0xCC}));
}

TEST_F(InputTest, TranslateMessageTypesOnlyControlCharacters) {
  HWND w = Popup(0, 0, 100, 100);
  SetFocus(w);
  struct Case {
    UINT vk;
    bool ctrl;
    int ch;  // 0: no WM_CHAR
  };
  const Case cases[] = {{VK_RETURN, false, 0x0D}, {VK_ESCAPE, false, 0x1B}, {VK_BACK, false, 0x08},
                        {VK_TAB, false, 0x09},    {'A', false, 0},          {'C', true, 0x03},
                        {VK_F1, false, 0},        {VK_SPACE, false, 0}};
  for (const Case& c : cases) {
    Probe::Log().clear();
    if (c.ctrl) input::Key(VK_CONTROL, true);
    input::Key(c.vk, true);
    input::Key(c.vk, false);
    if (c.ctrl) input::Key(VK_CONTROL, false);
    Pump();
    auto chars = Messages({WM_CHAR});
    if (c.ch == 0) {
      EXPECT_TRUE(chars.empty()) << c.vk;
    } else {
      ASSERT_EQ(chars.size(), 1u) << c.vk;
      EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(c.ch));
    }
  }
}

TEST_F(InputTest, MouseGoesToTheWindowUnderItInClientCoordinates) {
  HWND top = Popup(100, 100, 200, 200, WS_BORDER);
  HWND child = Child(top, 1, 10, 10, 50, 50);
  Pump();
  Probe::Log().clear();
  input::MouseButton(0, true, 121, 131);
  input::MouseButton(0, false, 121, 131);
  input::MouseButton(1, true, 180, 180);
  Pump();
  auto clicks = Messages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN});
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[0].hwnd, child);
  EXPECT_EQ(clicks[0].lParam, MAKELPARAM(10, 20));
  EXPECT_EQ(clicks[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(clicks[1].wParam, 0u);
  EXPECT_EQ(clicks[2].hwnd, top);
  EXPECT_EQ(clicks[2].lParam, MAKELPARAM(79, 79));
  // Moving sets the class cursor through WM_SETCURSOR.
  input::MouseMove(150, 150);
  Pump();
  EXPECT_EQ(backend.cursorShape, 32512);
}

TEST_F(InputTest, CaptureTakesTheMouseEverywhere) {
  HWND a = Popup(0, 0, 100, 100);
  HWND b = Popup(200, 0, 100, 100);
  Pump();
  SetCapture(a);
  Probe::Log().clear();
  input::MouseMove(250, 50);
  input::MouseButton(0, false, 250, 50);
  Pump();
  auto moves = Messages({WM_MOUSEMOVE, WM_LBUTTONUP});
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].hwnd, a);
  EXPECT_EQ(moves[0].lParam, MAKELPARAM(250, 50));
  ReleaseCapture();
  Probe::Log().clear();
  input::MouseMove(251, 50);
  Pump();
  ASSERT_EQ(Messages({WM_MOUSEMOVE}).size(), 1u);
  EXPECT_EQ(Messages({WM_MOUSEMOVE})[0].hwnd, b);
}

TEST_F(InputTest, WindowFromPointPrefersChildrenAndSkipsTransparentOnes) {
  HWND top = Popup(0, 0, 200, 200);
  HWND child = Child(top, 1, 0, 0, 100, 100);
  HWND glass = Child(top, 2, 50, 50, 100, 100);  // below `child`, over the rest
  HWND hidden = Child(top, 3, 150, 150, 50, 50);
  ShowWindow(hidden, SW_HIDE);
  HWND disabled = Child(top, 4, 0, 150, 50, 50);
  EnableWindow(disabled, FALSE);
  EXPECT_EQ(WindowFromPoint({10, 10}), child);
  EXPECT_EQ(WindowFromPoint({120, 120}), glass);
  EXPECT_EQ(WindowFromPoint({160, 160}), top);  // hidden windows are passed over
  EXPECT_EQ(WindowFromPoint({10, 160}), disabled);
  EXPECT_EQ(WindowFromPoint({500, 10}), nullptr);
  Probe::Handler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    if (hwnd != glass || msg != WM_NCHITTEST) return false;
    *result = HTTRANSPARENT;
    return true;
  };
  EXPECT_EQ(WindowFromPoint({120, 120}), top);
  // A disabled window takes no clicks.
  Probe::Log().clear();
  win::input::MouseButton(0, true, 10, 160);
  Pump();
  EXPECT_TRUE(Messages({WM_LBUTTONDOWN}).empty());
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskForThem) {
  struct Case {
    const char* cls;
    uint32_t gapMs;
    int dx;
    int hostClicks;
    UINT second;
  };
  const Case cases[] = {
      {"ProbeDbl", 200, 0, 1, WM_LBUTTONDBLCLK},
      {"ProbeDbl", 600, 0, 1, WM_LBUTTONDOWN},    // too slow
      {"ProbeDbl", 100, 9, 1, WM_LBUTTONDOWN},    // too far
      {"ProbeDbl", 900, 0, 2, WM_LBUTTONDBLCLK},  // the host says so
      {"Probe", 100, 0, 1, WM_LBUTTONDOWN},
      {"Probe", 100, 0, 2, WM_LBUTTONDOWN},
  };
  for (const Case& c : cases) {
    HWND w = Popup(0, 0, 100, 100, 0, nullptr, c.cls);
    Pump();
    Probe::Log().clear();
    input::MouseButton(0, true, 20, 20);
    input::MouseButton(0, false, 20, 20);
    backend.now += c.gapMs;
    input::MouseButton(0, true, 20 + c.dx, 20, c.hostClicks);
    input::MouseButton(0, false, 20 + c.dx, 20, c.hostClicks);
    Pump();
    auto downs = Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
    ASSERT_EQ(downs.size(), 2u) << c.cls << " " << c.gapMs;
    EXPECT_EQ(downs[0].msg, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(downs[1].msg, c.second) << c.cls << " " << c.gapMs << " " << c.dx;
    DestroyWindow(w);
    backend.now += 1000;
  }
}

TEST_F(InputTest, ClickActivatesATopLevelWindow) {
  HWND a = Popup(0, 0, 100, 100);
  HWND b = Popup(200, 0, 100, 100);
  EXPECT_EQ(GetActiveWindow(), b);
  Probe::Log().clear();
  input::MouseButton(0, true, 10, 10);
  Pump();
  EXPECT_EQ(GetActiveWindow(), a);
  auto act = Probe::MessagesTo(a, {WM_ACTIVATE});
  ASSERT_EQ(act.size(), 1u);
  auto seen = Messages({WM_ACTIVATE});
  bool clickActive = false;
  for (const Seen& s : seen) {
    if (s.hwnd == a && LOWORD(s.wParam) == WA_CLICKACTIVE) clickActive = true;
  }
  EXPECT_TRUE(clickActive);
}

// Routing input sends WM_NCHITTEST and WM_SETCURSOR; their handlers may post and take
// messages while the queue is being read.
TEST_F(InputTest, HandlersCalledWhileRoutingMayUseTheQueue) {
  HWND w = Popup(0, 0, 100, 100);
  Pump();
  int nested = 0;
  Probe::Handler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_SETCURSOR && nested++ < 3) {
      for (int i = 0; i < 600; ++i) PostMessage(hwnd, WM_USER, 0, 0);
      MSG m;
      while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
    }
    return false;
  };
  Probe::Log().clear();
  for (int i = 0; i < 4; ++i) {
    input::MouseButton(0, true, 10 + i, 10);
    input::MouseButton(0, false, 10 + i, 10);
  }
  Pump();
  EXPECT_EQ(Probe::Of(WM_USER).size(), 1800u);
  EXPECT_EQ(Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}).size(), 4u);
  EXPECT_EQ(Messages({WM_LBUTTONUP}).size(), 4u);
  (void)w;
}

TEST_F(InputTest, CaptionDragMovesAPopupAndTheSystemBoxClosesIt) {
  HWND w = Popup(100, 100, 200, 100, WS_CAPTION | WS_SYSMENU);
  Pump();
  Probe::Log().clear();
  input::MouseButton(0, true, 150, 110);
  input::MouseMove(180, 130);
  input::MouseMove(200, 160);
  input::MouseButton(0, false, 200, 160);
  Pump();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_TRUE(SameRect(r, {150, 150, 350, 250}));
  EXPECT_TRUE(Messages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}).empty());
  // The next click is an ordinary one again.
  input::MouseButton(0, true, 200, 200);
  Pump();
  EXPECT_EQ(Messages({WM_LBUTTONDOWN}).size(), 1u);
  input::MouseButton(0, false, 200, 200);
  backend.now += 1000;
  // A double click on the system menu box (the caption's left end) closes the window.
  for (int i = 0; i < 2; ++i) {
    input::MouseButton(0, true, 155, 160);
    input::MouseButton(0, false, 155, 160);
  }
  Pump();
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(InputTest, ClickOnAWindowUnderAModalOneBeepsAndBringsTheModalOneForward) {
  HWND frame = Popup(0, 0, 300, 300);
  HWND modal = Popup(50, 50, 100, 100, WS_CAPTION, frame);
  HWND other = Popup(400, 0, 50, 50);
  EnableWindow(frame, FALSE);
  EXPECT_EQ(GetActiveWindow(), other);
  int beeps = win::test::MessageBeeps();
  input::MouseButton(0, true, 10, 250);
  input::MouseButton(0, false, 10, 250);
  Pump();
  EXPECT_EQ(win::test::MessageBeeps(), beeps + 1);
  EXPECT_EQ(GetActiveWindow(), modal);
  EXPECT_TRUE(Probe::MessagesTo(frame, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
}

}  // namespace
}  // namespace usertest
