// The script runner on the headless backend, driving a small window of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/Drives.h"
#include "platform/host/Automation.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/user/Backend.h"
#include "platform/win/user/WinUser.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/NuvwProcess.h"

namespace {

// What the test window received, as short text lines ("KEYDOWN 41", "CHAR 61", ...).
std::vector<std::string> g_log;

std::string Hex(WPARAM v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(v));
  return buffer;
}

LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_KEYDOWN:
      g_log.push_back("KEYDOWN " + Hex(wParam));
      return 0;
    case WM_KEYUP:
      g_log.push_back("KEYUP " + Hex(wParam));
      return 0;
    case WM_SYSKEYDOWN:
      g_log.push_back("SYSKEYDOWN " + Hex(wParam));
      return 0;
    case WM_SYSKEYUP:
      g_log.push_back("SYSKEYUP " + Hex(wParam));
      return 0;
    case WM_CHAR:
      g_log.push_back("CHAR " + Hex(wParam));
      return 0;
    case WM_COMMAND:
      g_log.push_back("COMMAND " + std::to_string(LOWORD(wParam)));
      return 0;
    case WM_TIMER:
      g_log.push_back("TIMER " + std::to_string(win::GetBackend()->Now()));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const char* name = msg == WM_LBUTTONDOWN     ? "LDOWN"
                         : msg == WM_LBUTTONUP     ? "LUP"
                         : msg == WM_RBUTTONDOWN   ? "RDOWN"
                         : msg == WM_LBUTTONDBLCLK ? "LDBL"
                                                   : "MOVE";
      g_log.push_back(std::string(name) + " " + std::to_string(GET_X_LPARAM(lParam)) + " " +
                      std::to_string(GET_Y_LPARAM(lParam)));
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      TextOut(dc, 4, 4, "ready", 5);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DROPFILES: {
      HDROP drop = reinterpret_cast<HDROP>(wParam);
      POINT pt{0, 0};
      DragQueryPoint(drop, &pt);
      std::string line = "DROP " + std::to_string(pt.x) + " " + std::to_string(pt.y);
      for (UINT i = 0, n = DragQueryFile(drop, 0xFFFF, nullptr, 0); i < n; ++i) {
        char path[128];
        DragQueryFile(drop, i, path, sizeof path);
        line += std::string(" ") + path;
      }
      DragFinish(drop);
      g_log.push_back(line);
      return 0;
    }
    case WM_SIZE:
      g_log.push_back("SIZE " + std::to_string(wParam));
      return 0;
    case WM_ACTIVATE:
      g_log.push_back("ACTIVATE " + std::to_string(LOWORD(wParam)));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(7);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

class HeadlessScript : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    g_log.clear();
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = TestProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "HostTest";
    RegisterClass(&wc);
    m_main = CreateWindow("HostTest", "Host test", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr,
                          nullptr, nullptr);
    ShowWindow(m_main, SW_SHOWNORMAL);
    SetFocus(m_main);
    Idle();
    g_log.clear();
  }

  // The log without mouse moves, which a real mouse sends in any number.
  static std::vector<std::string> WithoutMoves() {
    std::vector<std::string> out;
    for (const std::string& s : g_log)
      if (s.rfind("MOVE", 0) != 0) out.push_back(s);
    return out;
  }

  std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("nuvw-host-") + std::to_string(::getpid()) + "-" + name))
        .string();
  }

  HWND m_main = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(HeadlessScript, KeysTypeWhatAKeyboardTypes) {
  struct Case {
    const char* chord;
    Log log;
  };
  const Case cases[] = {
      {"A", {"KEYDOWN 41", "CHAR 61", "KEYUP 41"}},
      {"Shift+A", {"KEYDOWN 10", "KEYDOWN 41", "CHAR 41", "KEYUP 41", "KEYUP 10"}},
      {"Shift+1", {"KEYDOWN 10", "KEYDOWN 31", "CHAR 21", "KEYUP 31", "KEYUP 10"}},
      {"Ctrl+C", {"KEYDOWN 11", "KEYDOWN 43", "CHAR 3", "KEYUP 43", "KEYUP 11"}},
      {"Enter", {"KEYDOWN D", "CHAR D", "KEYUP D"}},
      {"F5", {"KEYDOWN 74", "KEYUP 74"}},
      {"Multiply", {"KEYDOWN 6A", "CHAR 2A", "KEYUP 6A"}},
      {"Help", {"KEYDOWN 2F", "KEYUP 2F"}},
      // Modifiers go down as Shift, Ctrl, Alt and come up in reverse, whatever the spelling.
      {"Ctrl+Shift+F2",
       {"KEYDOWN 10", "KEYDOWN 11", "KEYDOWN 71", "KEYUP 71", "KEYUP 11", "KEYUP 10"}},
  };
  for (const Case& c : cases) {
    g_log.clear();
    Key(c.chord);
    EXPECT_EQ(g_log, c.log) << c.chord;
  }
  g_log.clear();
  Key("Alt+F");  // menus take Alt+letter from the system key; it types nothing
  ASSERT_EQ(g_log.size(), 4u);
  EXPECT_EQ(g_log[1], "SYSKEYDOWN 46");
  for (const std::string& s : g_log) EXPECT_EQ(s.find("CHAR"), std::string::npos) << s;
}

TEST_F(HeadlessScript, HeldShiftChangesWhatLaterKeysType) {
  RunScriptLines({"keydown Shift", "key B", "keyup Shift", "key B"});
  EXPECT_EQ(g_log, (Log{"KEYDOWN 10", "KEYDOWN 42", "CHAR 42", "KEYUP 42", "KEYUP 10", "KEYDOWN 42",
                        "CHAR 62", "KEYUP 42"}));
}

TEST_F(HeadlessScript, TypedTextArrivesAsShiftJisBytes) {
  Type("a日ﾌ");  // 日 = 93 FA, half-width katakana is one byte
  EXPECT_EQ(g_log, (Log{"CHAR 61", "CHAR 93", "CHAR FA", "CHAR CC"}));
}

TEST_F(HeadlessScript, MouseCommandsReachTheWindowUnderThePoint) {
  POINT o{0, 0};
  ClientToScreen(m_main, &o);
  Click(o.x + 10, o.y + 20);
  RClick(o.x + 30, o.y + 40);
  EXPECT_EQ(WithoutMoves(), (Log{"LDOWN 10 20", "LUP 10 20", "RDOWN 30 40"}));
  g_log.clear();
  DblClick(o.x + 50, o.y + 60);
  EXPECT_EQ(WithoutMoves(), (Log{"LDOWN 50 60", "LUP 50 60", "LDBL 50 60", "LUP 50 60"}));
}

TEST_F(HeadlessScript, TwoClicksNeverMergeIntoADoubleClick) {
  POINT o{0, 0};
  ClientToScreen(m_main, &o);
  const std::string at = std::to_string(o.x + 5) + " " + std::to_string(o.y + 5);
  RunScriptLines({"click " + at, "click " + at, "dblclick " + at});
  EXPECT_EQ(WithoutMoves(), (Log{"LDOWN 5 5", "LUP 5 5", "LDOWN 5 5", "LUP 5 5", "LDOWN 5 5",
                                 "LUP 5 5", "LDBL 5 5", "LUP 5 5"}));
  // Each later click waited out the double-click time on the program's clock.
  EXPECT_GT(Now(), 2 * GetDoubleClickTime());
  const uint32_t before = Now();
  RunScriptLines({"key A", "wait 600", "click " + at});
  EXPECT_EQ(Now(), before + 600) << "a click long enough after the last one goes at once";
}

TEST_F(HeadlessScript, DragGoesDownMovesAndReleasesAtTheEnd) {
  POINT origin{0, 0};
  ClientToScreen(m_main, &origin);
  Drag(origin.x + 10, origin.y + 10, origin.x + 90, origin.y + 50);
  ASSERT_GE(g_log.size(), 4u);
  int moves = 0;
  for (const std::string& s : g_log) moves += s.rfind("MOVE", 0) == 0;
  EXPECT_GE(moves, 4);
  Log buttons = WithoutMoves();
  EXPECT_EQ(buttons, (Log{"LDOWN 10 10", "LUP 90 50"}));
  EXPECT_EQ(g_log[g_log.size() - 2], "MOVE 90 50") << "the last move reaches the end point";
}

TEST_F(HeadlessScript, DroppedHostFilesArriveWithTheirDosNames) {
  // A drive of our own, so that the host paths have DOS names.
  const std::filesystem::path dir = TempPath("drop");
  std::filesystem::create_directories(dir / "windows");
  std::ofstream(dir / "windows" / "SYSTEM.INI") << "[Drives]\nD=" << dir.string() << "\n";
  std::ofstream(dir / "a.txt") << "x";
  setenv("NUVW_WINDIR", (dir / "windows").c_str(), 1);
  dos::ReloadDrives();
  DragAcceptFiles(m_main, TRUE);
  POINT o{0, 0};
  ClientToScreen(m_main, &o);
  Drop(o.x + 25, o.y + 35, {(dir / "a.txt").string(), (dir / "windows").string()});
  EXPECT_EQ(WithoutMoves(), (Log{"DROP 25 35 D:\\A.TXT D:\\WINDOWS"}));
  // A relative path counts from the current directory.
  g_log.clear();
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir / "windows");
  RunScriptLines({"drop " + std::to_string(o.x + 1) + " " + std::to_string(o.y + 2) + " ../a.txt"});
  std::filesystem::current_path(cwd);
  EXPECT_EQ(WithoutMoves(), (Log{"DROP 1 2 D:\\A.TXT"}));
  unsetenv("NUVW_WINDIR");
  dos::ReloadDrives();
  std::filesystem::remove_all(dir);
}

TEST_F(HeadlessScript, CommandGoesToTheMainWindow) {
  EXPECT_EQ(host::MainWindow(), m_main);
  Command(120);
  EXPECT_EQ(g_log, (Log{"COMMAND 120"}));
}

TEST_F(HeadlessScript, FrameCommandsActAsTheHostWindowWould) {
  auto rect = [this] {
    RECT r;
    GetWindowRect(m_main, &r);
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
  };
  RunScriptLines({"resize 300 200"});
  EXPECT_EQ(g_log, (Log{"SIZE 0"}));
  EXPECT_EQ(rect(), "0,0,300,200");
  g_log.clear();
  RunScriptLines({"maximize"});
  EXPECT_EQ(g_log.back(), "SIZE 2");
  EXPECT_EQ(rect(), "0,0,1024,768");
  g_log.clear();
  RunScriptLines({"restore"});
  EXPECT_EQ(g_log.back(), "SIZE 0");
  EXPECT_EQ(rect(), "0,0,300,200") << "back to the size before maximizing";
  g_log.clear();
  RunScriptLines({"minimize"});
  EXPECT_EQ(g_log.back(), "SIZE 1");
  EXPECT_TRUE(IsIconic(m_main));
  g_log.clear();
  RunScriptLines({"restore", "activate"});
  EXPECT_FALSE(IsIconic(m_main));
  EXPECT_EQ(rect(), "0,0,300,200");
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "ACTIVATE 1"), g_log.end());
}

TEST_F(HeadlessScript, IdleLetsTimersDueWithinASecondFire) {
  SetTimer(m_main, 1, 400, nullptr);
  Idle();
  // 400 is due within a second of 0: idle waits for it; the next (800) is due within a
  // second of 400, and so on: a repeating timer is given up on after a minute.
  EXPECT_GE(Now(), 60000u);
  EXPECT_LT(Now(), 62000u);
  ASSERT_EQ(RunnerMessages().size(), 1u);
  EXPECT_NE(RunnerMessages()[0].find("timer"), std::string::npos);
  KillTimer(m_main, 1);
}

TEST_F(HeadlessScript, IdleDoesNotWaitForATimerDueLater) {
  SetTimer(m_main, 1, 1500, nullptr);
  Idle();
  EXPECT_EQ(Now(), 0u);
  EXPECT_TRUE(g_log.empty());
  Advance(3100);
  EXPECT_EQ(g_log, (Log{"TIMER 1500", "TIMER 3000"}));
  EXPECT_EQ(Now(), 3100u);
  EXPECT_TRUE(RunnerMessages().empty());
}

TEST_F(HeadlessScript, WaitDispatchesAsTimePasses) {
  SetTimer(m_main, 1, 2000, nullptr);
  RunScriptLines({"wait 4500", "command 5"});
  EXPECT_EQ(g_log, (Log{"TIMER 2000", "TIMER 4000", "COMMAND 5"}));
  EXPECT_EQ(Now(), 4500u);
  // The next tick (6000) is due within a second of 5500: the command waits for it.
  g_log.clear();
  RunScriptLines({"wait 1000", "command 6"});
  EXPECT_EQ(g_log, (Log{"TIMER 6000", "COMMAND 6"}));
}

TEST_F(HeadlessScript, ScreenshotAndDumpWriteTheirFiles) {
  const std::string png = TempPath("shot.png"), dump = TempPath("dump.txt");
  RunScriptLines(
      {"screenshot " + testkit::QuoteScriptWord(png), "dump " + testkit::QuoteScriptWord(dump)});
  std::ifstream in(png, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(header[2], 'N');
  // The IHDR chunk: width and height big-endian at bytes 16 and 20.
  EXPECT_EQ((header[18] << 8) | header[19], 1024);
  EXPECT_EQ((header[22] << 8) | header[23], 768);
  std::string text = testkit::ReadTextFile(dump);
  EXPECT_NE(text.find("class=\"HostTest\""), std::string::npos);
  EXPECT_NE(text.find("\"ready\""), std::string::npos);
  EXPECT_EQ(text, Dump());
  std::filesystem::remove(png);
  std::filesystem::remove(dump);
}

TEST_F(HeadlessScript, AWindowsScreenshotIsItsRectangleOfTheScreen) {
  const std::string png = TempPath("window.png");
  MoveWindow(m_main, -100, 50, 300, 200, TRUE);  // partly off the screen
  ASSERT_TRUE(ScreenshotWindow(m_main, png));
  std::ifstream in(png, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  EXPECT_EQ((header[18] << 8) | header[19], 200);
  EXPECT_EQ((header[22] << 8) | header[23], 200);
  std::filesystem::remove(png);
  MoveWindow(m_main, -400, 50, 300, 200, TRUE);
  EXPECT_FALSE(ScreenshotWindow(m_main, png));
  EXPECT_FALSE(ScreenshotWindow(nullptr, png));
}

TEST_F(HeadlessScript, TheHostSeesTheCursorAndTheFrameState) {
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(Backend().LastCursorShape(), 32514);
  ShowWindow(m_main, SW_SHOWMINIMIZED);
  EXPECT_EQ(Backend().LastFrameShow(), SW_SHOWMINIMIZED);
}

TEST_F(HeadlessScript, AFileThatCannotBeWrittenIsReported) {
  RunScriptLines({"dump /nonexistent-dir/x.txt", "command 9"});
  ASSERT_EQ(RunnerMessages().size(), 1u);
  EXPECT_NE(RunnerMessages()[0].find("line 1"), std::string::npos);
  EXPECT_EQ(g_log, (Log{"COMMAND 9"})) << "the script goes on";
}

TEST_F(HeadlessScript, QuitClosesTheMainWindow) {
  RunScriptLines({"quit"});
  EXPECT_TRUE(QuitReceived());
  EXPECT_EQ(ExitCode(), 7);
  EXPECT_FALSE(IsWindow(m_main));
}

// A key handler that runs a nested loop until Escape, as a modal dialog does.
LRESULT ModalProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_KEYDOWN && wParam == VK_F2) {
    g_log.push_back("modal");
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0)) {
      if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) break;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
    g_log.push_back("modal done");
    return 0;
  }
  return TestProc(hwnd, msg, wParam, lParam);
}

TEST_F(HeadlessScript, AScriptGoesOnInsideANestedLoop) {
  SetWindowLongPtr(m_main, GWL_WNDPROC, reinterpret_cast<LPARAM>(&ModalProc));
  RunScriptLines({"key F2", "type x", "key Escape", "command 3"});
  EXPECT_EQ(g_log, (Log{"modal", "KEYUP 71", "CHAR 78", "modal done", "KEYUP 1B", "COMMAND 3"}));
}

TEST_F(HeadlessScript, AStarvedHandlerCanAnswerANestedLoop) {
  SetWindowLongPtr(m_main, GWL_WNDPROC, reinterpret_cast<LPARAM>(&ModalProc));
  std::string seen;
  OnStarved([&] {
    seen = Dump();  // helpers may look at the screen from inside the loop
    QueueScriptLines({"key Escape"});
  });
  Key("F2");
  EXPECT_EQ(g_log.back(), "modal done");
  EXPECT_NE(seen.find("class=\"HostTest\""), std::string::npos);
}

}  // namespace
