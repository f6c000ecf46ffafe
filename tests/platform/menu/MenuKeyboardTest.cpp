#include <gtest/gtest.h>

#include <sstream>

#include "platform/win/menu/WinMenu.h"
#include "platform/win/user/Screen.h"
#include "tests/platform/menu/MenuTestWindow.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using menutest::Commands;

class MenuKeyboardTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    m_frame = menutest::CreateFrame();
    Idle();
  }
  HWND m_frame = nullptr;
};

TEST_F(MenuKeyboardTest, KeySequencesChooseTheirCommand) {
  struct Case {
    std::vector<std::string> keys;
    UINT command;  // 0: dismissed without a command
  };
  const Case cases[] = {
      {{"key Alt", "key Down", "key Enter"}, 101},
      {{"key Alt", "key Down", "key Down", "key Enter"}, 109},  // the separator is skipped
      {{"key Alt", "key Down", "key Up", "key Right", "key Down", "key Enter"}, 122},
      {{"key F10", "key Right", "key Enter", "key Down", "key Enter"}, 202},
      {{"key Alt+V", "key Enter"}, 201},
      {{"key Alt+F", "key C"}, 109},  // a mnemonic letter in the popup chooses
      {{"key Alt+F", "key M", "key T"}, 122},
      {{"key Alt", "key Left", "key Enter"}, 24340},  // wraps to the command on the bar
      {{"key Alt+X"}, 24340},
      {{"key Alt+F", "key Right", "key Left", "key Escape", "key Escape"}, 0},
      {{"key Alt+F", "key Escape", "key Escape"}, 0},
      {{"key Alt", "key Alt"}, 0},
      {{"key Alt+F", "key G", "key Escape", "key Escape"}, 0},  // grayed: nothing
  };
  for (const Case& c : cases) {
    Commands().clear();
    RunScriptLines(std::vector<std::string>(c.keys));
    Idle();
    std::string keys;
    for (const auto& k : c.keys) keys += k + "; ";
    if (c.command == 0) {
      EXPECT_TRUE(Commands().empty()) << keys << Commands().front();
    } else {
      ASSERT_EQ(Commands().size(), 1u) << keys;
      EXPECT_EQ(Commands()[0], c.command) << keys;
    }
    // Every popup is closed afterwards.
    EXPECT_TRUE(WindowsByClass("#32768").empty()) << keys;
  }
}

TEST_F(MenuKeyboardTest, SetMenuSwitchesTheBarAndTheClientAreaFollows) {
  HMENU first = GetMenu(m_frame);
  ASSERT_NE(first, nullptr);
  RECT with, without;
  GetClientRect(m_frame, &with);
  ASSERT_TRUE(SetMenu(m_frame, nullptr));
  EXPECT_EQ(GetMenu(m_frame), nullptr);
  GetClientRect(m_frame, &without);
  // The bar took one row of the system font and its line.
  EXPECT_EQ(without.bottom - with.bottom, GetSystemMetrics(SM_CYMENU));
  HMENU other = CreateMenu();
  AppendMenu(other, MF_STRING, 500,
             "\x1E"
             "Q\x1F");
  ASSERT_TRUE(SetMenu(m_frame, other));
  EXPECT_EQ(GetMenu(m_frame), other);
  // The new bar takes the keys now.
  RunScriptLines({"key Alt+Q"});
  Idle();
  EXPECT_EQ(Commands(), std::vector<UINT>{500});
  EXPECT_FALSE(SetMenu(m_frame, reinterpret_cast<HMENU>(uintptr_t{9999})));
  SetMenu(m_frame, first);
  DestroyMenu(other);
}

TEST_F(MenuKeyboardTest, OpenPopupIsAWindowListingItsItems) {
  std::string dump;
  QueueScriptLines({"key Alt+F"});
  OnStarved([&] {
    if (dump.empty()) {
      std::ostringstream out;
      win::WriteScreenDump(out);
      dump = out.str();
      QueueScriptLines({"key Escape", "key Escape"});
    }
  });
  RunScriptLines({"idle"});
  EXPECT_NE(dump.find("class=\"#32768\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("開く(Oｵ)"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Ins"), std::string::npos) << dump;
}

TEST_F(MenuKeyboardTest, ClickOnTheBarOpensAPopupAndAClickChooses) {
  // The bar sits just above the client area; its first item starts at the left.
  POINT client{0, 0};
  ClientToScreen(m_frame, &client);
  int barY = client.y - 8;
  std::vector<HWND> popups;
  QueueScriptLines({"click 20 " + std::to_string(barY)});
  OnStarved([&] {
    if (popups.empty()) {
      popups = WindowsByClass("#32768");
      ASSERT_EQ(popups.size(), 1u);
      RECT r;
      GetWindowRect(popups[0], &r);
      // The first item's row.
      QueueScriptLines({"click " + std::to_string(r.left + 30) + " " + std::to_string(r.top + 9)});
    }
  });
  RunScriptLines({"idle"});
  Idle();  // the posted command
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0], 101u);
}

}  // namespace

namespace {

HMENU g_context = nullptr;

LRESULT ContextProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_RBUTTONUP) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(hwnd, &pt);
    TrackPopupMenu(g_context, TPM_LEFTBUTTON, pt.x, pt.y, 0, GetParent(hwnd), nullptr);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class TrackPopupMenuTest : public MenuKeyboardTest {
 protected:
  void SetUp() override {
    MenuKeyboardTest::SetUp();
    g_context = CreatePopupMenu();
    AppendMenu(g_context, MF_STRING, 301, "\x83\x52\x83\x73\x81\x5B");  // コピー
    AppendMenu(g_context, MF_SEPARATOR, 0, nullptr);
    AppendMenu(g_context, MF_STRING, 302,
               "\x8D\xED\x8F\x9C(\x1E"
               "D\x1F)");  // 削除(D)
    WNDCLASS wc{};
    wc.lpfnWndProc = ContextProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "ContextPane";
    RegisterClass(&wc);
    m_pane = CreateWindow("ContextPane", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, m_frame,
                          nullptr, nullptr, nullptr);
    POINT origin{0, 0};
    ClientToScreen(m_pane, &origin);
    m_at = {origin.x + 50, origin.y + 40};
    Idle();
  }
  void TearDown() override {
    DestroyMenu(g_context);
    MenuKeyboardTest::TearDown();
  }
  std::string RClickLine() const {
    return "rclick " + std::to_string(m_at.x) + " " + std::to_string(m_at.y);
  }
  HWND m_pane = nullptr;
  POINT m_at{0, 0};
};

TEST_F(TrackPopupMenuTest, KeyboardChoosesAndEscapeDismisses) {
  struct Case {
    std::vector<std::string> keys;
    UINT command;
  };
  const Case cases[] = {
      {{"key Down", "key Enter"}, 301},
      {{"key Down", "key Down", "key Enter"}, 302},
      {{"key D"}, 302},
      {{"key Escape"}, 0},
  };
  for (const Case& c : cases) {
    Commands().clear();
    std::vector<std::string> lines{RClickLine()};
    lines.insert(lines.end(), c.keys.begin(), c.keys.end());
    RunScriptLines(lines);
    Idle();
    if (c.command == 0) {
      EXPECT_TRUE(Commands().empty()) << c.keys[0];
    } else {
      ASSERT_EQ(Commands().size(), 1u) << c.keys.back();
      EXPECT_EQ(Commands()[0], c.command);
    }
    EXPECT_TRUE(WindowsByClass("#32768").empty());
  }
}

TEST_F(TrackPopupMenuTest, LeftClickOnAnItemSendsItsCommandToTheOwner) {
  bool clicked = false;
  QueueScriptLines({RClickLine()});
  OnStarved([&] {
    if (clicked) return;
    clicked = true;
    std::vector<HWND> popups = WindowsByClass("#32768");
    ASSERT_EQ(popups.size(), 1u);
    RECT r;
    GetWindowRect(popups[0], &r);
    // The popup opens at the point; its third row (after the separator) is the second item.
    EXPECT_EQ(r.left, m_at.x);
    EXPECT_EQ(r.top, m_at.y);
    QueueScriptLines({"click " + std::to_string(r.left + 40) + " " + std::to_string(r.top + 30)});
  });
  RunScriptLines({"idle"});
  Idle();
  ASSERT_EQ(Commands().size(), 1u);
  EXPECT_EQ(Commands()[0], 302u);
}

TEST_F(TrackPopupMenuTest, ClickOutsideDismisses) {
  bool clicked = false;
  QueueScriptLines({RClickLine()});
  OnStarved([&] {
    if (clicked) return;
    clicked = true;
    QueueScriptLines({"click 600 300"});
  });
  RunScriptLines({"idle"});
  Idle();
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(WindowsByClass("#32768").empty());
}

}  // namespace
