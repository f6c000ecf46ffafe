// The order the queue hands messages out in, timers on the virtual clock, nested loops.
#include "UserTestSupport.h"
#include "platform/win/user/TestHooks.h"

namespace usertest {
namespace {

using QueueTest = UserTest;

std::vector<UINT> TakeMessages(int count) {
  std::vector<UINT> order;
  MSG msg;
  for (int i = 0; i < count && GetMessage(&msg, nullptr, 0, 0); ++i) {
    order.push_back(msg.message);
    DispatchMessage(&msg);
  }
  return order;
}

TEST_F(QueueTest, PostedThenPaintThenTimer) {
  HWND w = Popup(0, 0, 100, 100);  // shown: a paint is pending
  SetTimer(w, 1, 10, nullptr);
  backend.now += 50;
  PostMessage(w, WM_USER, 0, 0);
  PostMessage(w, WM_USER + 1, 0, 0);
  EXPECT_EQ(TakeMessages(4), (std::vector<UINT>{WM_USER, WM_USER + 1, WM_PAINT, WM_TIMER}));
}

TEST_F(QueueTest, LateTimerGivesOneMessage) {
  HWND w = Popup(0, 0, 100, 100);
  Pump();
  SetTimer(w, 7, 10, nullptr);
  backend.now += 1000;  // due a hundred times over
  Probe::Log().clear();
  Pump();
  ASSERT_EQ(Probe::Of(WM_TIMER).size(), 1u);
  EXPECT_EQ(Probe::Of(WM_TIMER)[0].wParam, 7u);
  // The next one counts from the moment the last was taken.
  backend.now += 9;
  Pump();
  EXPECT_EQ(Probe::Of(WM_TIMER).size(), 1u);
  backend.now += 1;
  Pump();
  EXPECT_EQ(Probe::Of(WM_TIMER).size(), 2u);
  EXPECT_TRUE(KillTimer(w, 7));
  backend.now += 100;
  Pump();
  EXPECT_EQ(Probe::Of(WM_TIMER).size(), 2u);
  EXPECT_FALSE(KillTimer(w, 7));
}

TEST_F(QueueTest, AWindowTimerAskedWithIdZeroIsStoppedByTheIdReturnedAndTimersCanBeRefused) {
  HWND w = Popup(0, 0, 100, 100);
  Pump();
  win::test::RefuseTimers(1);
  EXPECT_EQ(SetTimer(w, 0, 10, nullptr), 0u);  // no free timer
  UINT id = SetTimer(w, 0, 10, nullptr);
  ASSERT_NE(id, 0u);
  Probe::Log().clear();
  backend.now += 10;
  Pump();
  ASSERT_EQ(Probe::Of(WM_TIMER).size(), 1u);
  EXPECT_EQ(Probe::Of(WM_TIMER)[0].wParam, id);
  EXPECT_TRUE(KillTimer(w, id));
  backend.now += 100;
  Pump();
  EXPECT_EQ(Probe::Of(WM_TIMER).size(), 1u);
}

// The clock is 32 bits of milliseconds: it wraps after 49 days, and timers must not stop.
TEST_F(QueueTest, TimersSurviveTheClockWrapping) {
  HWND w = Popup(0, 0, 10, 10);
  Pump();
  backend.now = 0xFFFFFFC0u;
  SetTimer(w, 1, 100, nullptr);
  backend.now += 50;
  Pump();
  EXPECT_TRUE(Probe::Of(WM_TIMER).empty());
  backend.now += 60;  // past zero now
  Pump();
  EXPECT_EQ(Probe::Of(WM_TIMER).size(), 1u);
  MSG msg;
  Probe::Log().clear();
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));  // waits for the next one across the wrap
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(backend.now, 0xFFFFFFC0u + 210u);
}

TEST_F(QueueTest, NestedLoopKeepsTimersAndPaintsGoing) {
  HWND owner = Popup(0, 0, 200, 200);
  HWND other = Popup(300, 0, 100, 100);
  Pump();
  SetTimer(owner, 1, 50, nullptr);
  int innerTimers = 0;
  Probe::Handler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_USER) {
      // A modal loop, as a message box runs it.
      InvalidateRect(other, nullptr, TRUE);
      MSG m;
      while (innerTimers < 3 && GetMessage(&m, nullptr, 0, 0)) {
        if (m.message == WM_TIMER) ++innerTimers;
        DispatchMessage(&m);
      }
      return true;
    }
    (void)hwnd;
    return false;
  };
  PostMessage(owner, WM_USER, 0, 0);
  Pump();
  EXPECT_EQ(innerTimers, 3);
  EXPECT_EQ(backend.now, 150u);
  EXPECT_FALSE(Probe::MessagesTo(other, {WM_PAINT}).empty());
}

TEST_F(QueueTest, QuitComesAfterPostedMessages) {
  HWND w = Popup(0, 0, 10, 10);
  Pump();
  PostMessage(w, WM_USER, 0, 0);
  PostQuitMessage(3);
  MSG msg;
  EXPECT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(QueueTest, SendMessageCallsTheProcedureAtOnce) {
  HWND w = Popup(0, 0, 10, 10);
  Probe::Handler() = [](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg != WM_USER) return false;
    *result = static_cast<LRESULT>(wParam * 2);
    return true;
  };
  EXPECT_EQ(SendMessage(w, WM_USER, 21, 0), 42);
  EXPECT_EQ(SendMessage(reinterpret_cast<HWND>(9999), WM_USER, 21, 0), 0);
  EXPECT_FALSE(PostMessage(reinterpret_cast<HWND>(9999), WM_USER, 0, 0));
}

TEST_F(QueueTest, PeekFiltersLeaveOtherMessagesQueued) {
  HWND a = Popup(0, 0, 10, 10);
  HWND b = Popup(20, 0, 10, 10);
  Pump();
  PostMessage(a, WM_USER, 0, 0);
  PostMessage(b, WM_USER + 1, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, a);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a);
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

int g_timerProcCalls = 0;
void CountingTimerProc(HWND, UINT, UINT, DWORD) {
  ++g_timerProcCalls;
}

TEST_F(QueueTest, TimerProcAndWindowlessTimers) {
  g_timerProcCalls = 0;
  UINT id = SetTimer(nullptr, 0, 20, CountingTimerProc);
  ASSERT_NE(id, 0u);
  backend.now += 20;
  Pump();
  EXPECT_EQ(g_timerProcCalls, 1);
  KillTimer(nullptr, id);
  backend.now += 100;
  Pump();
  EXPECT_EQ(g_timerProcCalls, 1);
}

TEST_F(QueueTest, DestroyedWindowLosesItsMessagesAndTimers) {
  HWND w = Popup(0, 0, 10, 10);
  SetTimer(w, 1, 5, nullptr);
  PostMessage(w, WM_USER, 0, 0);
  DestroyWindow(w);
  Probe::Log().clear();
  backend.now += 100;
  Pump();
  EXPECT_TRUE(Probe::Log().empty());
}

}  // namespace
}  // namespace usertest
