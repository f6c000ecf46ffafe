// Classes, creation, destruction order, window data, relations, geometry, focus, activation.
#include "UserTestSupport.h"
#include "platform/win/user/Input.h"
#include "platform/win/user/Window.h"

namespace usertest {
namespace {

using WindowTreeTest = UserTest;

TEST_F(WindowTreeTest, ClassNamesIgnoreCase) {
  WNDCLASS wc{};
  wc.lpfnWndProc = Probe::CALLBACK_Proc;
  wc.lpszClassName = "PROBE";
  EXPECT_EQ(RegisterClass(&wc), 0);  // "Probe" exists
  HWND w = CreateWindow("pRoBe", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  char name[32];
  EXPECT_EQ(GetClassName(w, name, sizeof name), 5);
  EXPECT_STREQ(name, "Probe");
  EXPECT_EQ(CreateWindow("Nothing", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_FALSE(UnregisterClass("probe", nullptr));  // a window still uses it
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass("probe", nullptr));
}

TEST_F(WindowTreeTest, CreationMessagesCarryTheCreateStruct) {
  int tag = 5;
  void* seenParam = nullptr;
  Probe::Handler() = [&](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT*) {
    if (msg == WM_CREATE) seenParam = reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams;
    return false;
  };
  HWND w = CreateWindow("Probe", "t", WS_POPUP, 1, 2, 30, 40, nullptr, nullptr, nullptr, &tag);
  EXPECT_EQ(seenParam, &tag);
  std::vector<UINT> first = Probe::MessagesTo(w, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE});
  EXPECT_EQ(first, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));

  // A window that refuses WM_CREATE does not exist afterwards.
  Probe::Handler() = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
    if (msg != WM_CREATE) return false;
    *result = -1;
    return true;
  };
  Probe::Log().clear();
  EXPECT_EQ(CreateWindow("Probe", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  ASSERT_FALSE(Probe::Of(WM_NCDESTROY).empty());
  EXPECT_FALSE(IsWindow(Probe::Of(WM_NCDESTROY)[0].hwnd));
}

TEST_F(WindowTreeTest, DestroyGoesParentFirstThenNcDestroyChildrenFirst) {
  HWND frame = CreateWindow("Probe", "f", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
  HWND child = Child(frame, 1, 0, 0, 50, 50);
  HWND grandchild = Child(child, 2, 0, 0, 10, 10);
  HWND owned = Popup(10, 10, 50, 50, 0, frame);
  Probe::Log().clear();
  EXPECT_TRUE(DestroyWindow(frame));
  std::vector<std::pair<HWND, UINT>> order;
  for (const Seen& s : Probe::Log()) {
    if (s.msg == WM_DESTROY || s.msg == WM_NCDESTROY) order.push_back({s.hwnd, s.msg});
  }
  std::vector<std::pair<HWND, UINT>> expected = {
      {owned, WM_DESTROY},   {owned, WM_NCDESTROY},    {frame, WM_DESTROY},
      {child, WM_DESTROY},   {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
      {child, WM_NCDESTROY}, {frame, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  for (HWND h : {frame, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
  // Calls on a dead handle fail quietly; a new window never gets the old number.
  EXPECT_FALSE(DestroyWindow(frame));
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  HWND fresh = Popup(0, 0, 1, 1);
  for (HWND h : {frame, child, grandchild, owned}) EXPECT_NE(fresh, h);
}

// Programs destroy their own child windows in WM_DESTROY, and windows destroy themselves
// while handling a message; each window still hears WM_DESTROY and WM_NCDESTROY once.
TEST_F(WindowTreeTest, DestroyingFromInsideHandlers) {
  HWND top = Popup(0, 0, 100, 100);
  HWND a = Child(top, 1, 0, 0, 10, 10);
  HWND b = Child(top, 2, 0, 0, 10, 10);
  Probe::Handler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (hwnd == top && msg == WM_DESTROY) DestroyWindow(b);
    if (hwnd == a && msg == WM_DESTROY) {
      EXPECT_FALSE(DestroyWindow(a));  // already going
    }
    if (msg == WM_USER) DestroyWindow(hwnd);
    return false;
  };
  HWND self = Popup(0, 0, 10, 10);
  PostMessage(self, WM_USER, 0, 0);
  PostMessage(self, WM_USER + 1, 0, 0);  // never delivered: the window is gone
  Pump();
  EXPECT_FALSE(IsWindow(self));
  EXPECT_TRUE(Probe::Of(WM_USER + 1).empty());
  Probe::Log().clear();
  DestroyWindow(top);
  for (HWND h : {top, a, b}) {
    EXPECT_EQ(Probe::MessagesTo(h, {WM_DESTROY, WM_NCDESTROY}),
              (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(IsWindow(h));
  }
}

LRESULT SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC old = reinterpret_cast<WNDPROC>(GetProp(hwnd, "OldProc"));
  if (msg == WM_USER) return 77;
  return CallWindowProc(old, hwnd, msg, wParam, lParam);
}

TEST_F(WindowTreeTest, WindowLongsPropsAndSubclassing) {
  HWND w = Popup(0, 0, 10, 10);
  HWND c = Child(w, 42, 0, 0, 5, 5);
  EXPECT_EQ(GetWindowLongPtr(c, GWL_ID), 42);
  EXPECT_EQ(GetDlgCtrlID(c), 42);
  EXPECT_EQ(GetDlgItem(w, 42), c);
  SetWindowLongPtr(w, GWL_USERDATA, 1234);
  EXPECT_EQ(GetWindowLongPtr(w, GWL_USERDATA), 1234);
  EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_POPUP);

  EXPECT_TRUE(SetProp(w, "Tag", &w));
  EXPECT_EQ(GetProp(w, "TAG"), &w);  // atoms ignore case
  EXPECT_EQ(RemoveProp(w, "tag"), &w);
  EXPECT_EQ(GetProp(w, "Tag"), nullptr);

  auto old = SetWindowLongPtr(c, GWL_WNDPROC, reinterpret_cast<LPARAM>(SubclassProc));
  SetProp(c, "OldProc", reinterpret_cast<void*>(old));
  EXPECT_EQ(SendMessage(c, WM_USER, 0, 0), 77);
  Probe::Log().clear();
  SendMessage(c, WM_USER + 1, 0, 0);
  EXPECT_EQ(Probe::Of(WM_USER + 1).size(), 1u);  // passed on to the old procedure
}

BOOL CollectChild(HWND hwnd, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
  return TRUE;
}

TEST_F(WindowTreeTest, Relations) {
  HWND frame = Popup(0, 0, 100, 100);
  HWND a = Child(frame, 1, 0, 0, 5, 5);
  HWND b = Child(frame, 2, 0, 0, 5, 5);
  HWND a1 = Child(a, 3, 0, 0, 1, 1);
  HWND dialog = Popup(0, 0, 50, 50, 0, a);   // owner: the top-level window of `a`
  EXPECT_EQ(GetWindow(frame, GW_CHILD), a);  // creation order is the tab order
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetParent(a1), a);
  EXPECT_EQ(GetParent(dialog), frame);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), frame);
  EXPECT_TRUE(IsChild(frame, a1));
  EXPECT_FALSE(IsChild(frame, dialog));
  std::vector<HWND> all;
  EnumChildWindows(frame, CollectChild, reinterpret_cast<LPARAM>(&all));
  EXPECT_EQ(all, (std::vector<HWND>{a, a1, b}));
}

TEST_F(WindowTreeTest, ClientAreaFollowsTheStyles) {
  struct Case {
    DWORD style;
    DWORD exStyle;
    RECT client;  // in screen coordinates, window at (100, 100) sized 200 x 150
  };
  const Case cases[] = {
      {0, 0, {100, 100, 300, 250}},
      {WS_BORDER, 0, {101, 101, 299, 249}},
      {WS_CAPTION, 0, {101, 120, 299, 249}},
      {WS_DLGFRAME, 0, {104, 104, 296, 246}},
      {WS_CAPTION, WS_EX_DLGMODALFRAME, {104, 123, 296, 246}},
      {WS_BORDER | WS_VSCROLL, 0, {101, 101, 283, 249}},
      {WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, {101, 101, 283, 233}},
      {WS_VSCROLL, 0, {100, 100, 283, 250}},
  };
  for (const Case& c : cases) {
    HWND w = CreateWindowEx(c.exStyle, "Probe", "", WS_POPUP | c.style, 100, 100, 200, 150, nullptr,
                            nullptr, nullptr, nullptr);
    RECT r;
    GetClientRect(w, &r);
    POINT tl{r.left, r.top};
    POINT br{r.right, r.bottom};
    ClientToScreen(w, &tl);
    ClientToScreen(w, &br);
    RECT got{tl.x, tl.y, br.x, br.y};
    EXPECT_TRUE(SameRect(got, c.client)) << std::hex << c.style << std::dec << ": " << got.left
                                         << "," << got.top << "," << got.right << "," << got.bottom;
    DestroyWindow(w);
  }
}

TEST_F(WindowTreeTest, CoordinatesOfNestedChildren) {
  HWND top = Popup(100, 50, 300, 300, WS_BORDER);
  HWND child = Child(top, 1, 10, 20, 100, 100, WS_BORDER);
  HWND inner = Child(child, 2, 5, 5, 10, 10);
  POINT p{0, 0};
  ClientToScreen(inner, &p);
  EXPECT_EQ(p.x, 100 + 1 + 10 + 1 + 5);
  EXPECT_EQ(p.y, 50 + 1 + 20 + 1 + 5);
  ScreenToClient(inner, &p);
  EXPECT_EQ(p.x, 0);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_TRUE(SameRect(r, {111, 71, 211, 171}));
  MoveWindow(child, 0, 0, 50, 60, TRUE);
  GetWindowRect(child, &r);
  EXPECT_TRUE(SameRect(r, {101, 51, 151, 111}));
  auto sizes = Probe::Of(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().hwnd, child);
  EXPECT_EQ(sizes.back().lParam, MAKELPARAM(48, 58));
}

// Wild places and sizes neither overflow nor take memory without end: coordinates stay in
// the 16-bit range, a top-level window within the screen's size (640 x 480 here).
TEST_F(WindowTreeTest, PlacesAndSizesAreBounded) {
  HWND top = Popup(0, 0, 100000, 100000);
  RECT r;
  GetWindowRect(top, &r);
  EXPECT_TRUE(SameRect(r, {0, 0, 640, 480}));
  HWND child = Child(top, 1, 0, 0, 10, 10);
  struct Case {
    HWND hwnd;
    int x, y, cx, cy;
    RECT expected;  // in the parent's client coordinates for the child
  } cases[] = {
      {top, 2147483647, -2147483647 - 1, 2147483647, 2147483647, {32767, -32768, 33407, -32288}},
      {top, 10, 20, -5, 300, {10, 20, 10, 320}},
      {child, -2147483647 - 1, 2147483647, 100000, 40000, {-32768, 32767, -1, 65534}},
      {child, 5, 6, 70000, 7, {5, 6, 32772, 13}},
  };
  for (const Case& c : cases) {
    MoveWindow(c.hwnd, c.x, c.y, c.cx, c.cy, TRUE);
    win::Window* w = win::FindWindowData(c.hwnd);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SameRect(w->rect, c.expected))
        << c.x << "," << c.y << " " << c.cx << "x" << c.cy << ": " << w->rect.left << ","
        << w->rect.top << "," << w->rect.right << "," << w->rect.bottom;
    EXPECT_EQ(static_cast<long long>(w->surface.width) * w->surface.height,
              static_cast<long long>(w->Width()) * w->Height());
  }
  RECT far{2147483600, 0, 2147483640, 10};
  OffsetRect(&far, 100, -100);
  EXPECT_TRUE(SameRect(far, {2147483647, -100, 2147483647, -90}));
  InflateRect(&far, -2147483647 - 1, 0);
  EXPECT_EQ(far.left, 2147483647);
}

TEST_F(WindowTreeTest, MinimiseMaximiseRestoreSendSizeTypes) {
  HWND frame = CreateWindow("Probe", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200,
                            nullptr, nullptr, nullptr, nullptr);
  Probe::Log().clear();
  backend.frameShows.clear();
  ShowWindow(frame, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(frame));
  ShowWindow(frame, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(frame));
  ShowWindow(frame, SW_RESTORE);
  EXPECT_FALSE(IsIconic(frame) || IsZoomed(frame));
  std::vector<WPARAM> types;
  for (const Seen& s : Probe::Of(WM_SIZE)) types.push_back(s.wParam);
  EXPECT_EQ(types, (std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_RESTORED}));
  RECT r;
  GetWindowRect(frame, &r);
  EXPECT_TRUE(SameRect(r, {10, 10, 310, 210}));
  // The frame is the host window: the host hears of it.
  EXPECT_EQ(backend.frameShows, (std::vector<int>{SW_MAXIMIZE, SW_MINIMIZE, SW_RESTORE}));
  SetWindowText(frame, "New");
  EXPECT_EQ(backend.frameCaption, "New");
}

// The host window is the frame: what the user does to it arrives as the frame's messages, and
// is not told back to the host.
TEST_F(WindowTreeTest, HostChangesToTheFrame) {
  HWND frame = CreateWindow("Probe", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                            nullptr, nullptr, nullptr, nullptr);
  backend.frameShows.clear();
  Probe::Log().clear();
  win::input::FrameResizedByHost(300, 200, SIZE_MINIMIZED);
  EXPECT_TRUE(IsIconic(frame));
  win::input::FrameResizedByHost(300, 200, SIZE_RESTORED);
  EXPECT_FALSE(IsIconic(frame));
  win::input::FrameResizedByHost(640, 480, SIZE_MAXIMIZED);
  EXPECT_TRUE(IsZoomed(frame));
  win::input::FrameMovedByHost(5, 6);
  std::vector<WPARAM> types;
  for (const Seen& s : Probe::Of(WM_SIZE)) types.push_back(s.wParam);
  EXPECT_EQ(types, (std::vector<WPARAM>{SIZE_MINIMIZED, SIZE_RESTORED, SIZE_MAXIMIZED}));
  EXPECT_EQ(Probe::Of(WM_SIZE).back().lParam, MAKELPARAM(640, 480));
  ASSERT_EQ(Probe::Of(WM_MOVE).size(), 1u);
  EXPECT_EQ(Probe::Of(WM_MOVE)[0].lParam, MAKELPARAM(5, 6));
  EXPECT_TRUE(backend.frameShows.empty());
  win::input::FrameCloseByHost();
  Pump();
  EXPECT_FALSE(IsWindow(frame));  // DefWindowProc's WM_CLOSE destroys it
}

TEST_F(WindowTreeTest, FocusMovesWithKillAndSetFocus) {
  HWND top = Popup(0, 0, 100, 100);
  HWND a = Child(top, 1, 0, 0, 10, 10);
  HWND b = Child(top, 2, 20, 0, 10, 10);
  SetFocus(a);
  Probe::Log().clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  ASSERT_EQ(Probe::Log().size(), 2u);
  EXPECT_EQ(Probe::Log()[0].hwnd, a);
  EXPECT_EQ(Probe::Log()[0].msg, static_cast<UINT>(WM_KILLFOCUS));
  EXPECT_EQ(Probe::Log()[1].hwnd, b);
  EXPECT_EQ(Probe::Log()[1].msg, static_cast<UINT>(WM_SETFOCUS));
  // Disabling or hiding the focus takes the focus away.
  EnableWindow(b, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
}

// A modal window: the owner is disabled while it is up and active again once it closes,
// whichever of "enable the owner" and "destroy the dialog" comes first.
TEST_F(WindowTreeTest, ModalCloseReactivatesTheOwner) {
  for (bool enableFirst : {true, false}) {
    HWND frame = CreateWindow("Probe", "Frame", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_EQ(GetActiveWindow(), frame);
    EnableWindow(frame, FALSE);
    Probe::Log().clear();
    HWND dialog = Popup(50, 50, 100, 100, WS_CAPTION, frame);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), dialog);
    auto frameActivations = Probe::Of(WM_ACTIVATE);
    ASSERT_GE(frameActivations.size(), 2u);
    EXPECT_EQ(frameActivations[0].hwnd, frame);
    EXPECT_EQ(LOWORD(frameActivations[0].wParam), WA_INACTIVE);

    // Clicks on the disabled owner go nowhere.
    Probe::Log().clear();
    win::input::MouseButton(0, true, 10, 150);
    win::input::MouseButton(0, false, 10, 150);
    Pump();
    EXPECT_TRUE(Probe::MessagesTo(frame, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());

    Probe::Log().clear();
    if (enableFirst) {
      EnableWindow(frame, TRUE);
      DestroyWindow(dialog);
    } else {
      DestroyWindow(dialog);
      EnableWindow(frame, TRUE);
    }
    EXPECT_EQ(GetActiveWindow(), frame) << enableFirst;
    EXPECT_EQ(GetFocus(), frame) << enableFirst;
    auto activations = Probe::MessagesTo(frame, {WM_ACTIVATE});
    EXPECT_EQ(activations.size(), 1u) << enableFirst;
    DestroyWindow(frame);
  }
}

}  // namespace
}  // namespace usertest
