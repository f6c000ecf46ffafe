#include <gtest/gtest.h>

#include "platform/win/menu/WinMenu.h"
#include "tests/platform/menu/MenuTestWindow.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using menutest::Commands;

constexpr const char* kTable = R"RES(
ACCELERATORS 5
  VK_INSERT 109
  VK_DELETE 113
  VK_DELETE 114 SHIFT
  VK_ESCAPE 120
  VK_F1 300
  VK_F2 301 CONTROL
  0x2F 302 VIRTKEY
  VK_MULTIPLY 303
  "^R" 304
  VK_F3 110
END
)RES";

// The program's loop: accelerators first, as TApplication does.
class AcceleratorTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    m_frame = menutest::CreateFrame();
    win::res::AddResources(kTable, "accel");
    m_accel = LoadAccelerators(nullptr, MAKEINTRESOURCE(5));
    Idle();
  }
  void TearDown() override {
    DestroyAcceleratorTable(m_accel);
    HeadlessFixture::TearDown();
  }
  // Sends the key messages a script key gives through TranslateAccelerator.
  std::vector<UINT> Translate(const std::string& key) {
    Commands().clear();
    QueueScriptLines({"key " + key});
    MSG msg;
    for (int guard = 0; guard < 100; ++guard) {
      while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!TranslateAccelerator(m_frame, m_accel, &msg)) {
          TranslateMessage(&msg);
          DispatchMessage(&msg);
        }
      }
      if (!Backend().Runner().Busy()) break;
      Backend().WaitForEvents(std::nullopt);
    }
    return Commands();
  }
  HWND m_frame = nullptr;
  HACCEL m_accel = nullptr;
};

TEST_F(AcceleratorTest, KeysGiveTheirCommandsWithExactModifiers) {
  ASSERT_NE(m_accel, nullptr);
  struct Case {
    const char* key;
    UINT command;  // 0: none
  };
  const Case cases[] = {
      {"Insert", 109},     {"Delete", 113},  {"Shift+Delete", 114},
      {"Ctrl+Delete", 0},  {"Escape", 120},  {"F1", 300},
      {"F2", 0},           {"Ctrl+F2", 301}, {"Help", 302},
      {"Multiply", 303},   {"Ctrl+R", 304},  {"R", 0},
      {"Shift+Insert", 0},
  };
  for (const Case& c : cases) {
    std::vector<UINT> got = Translate(c.key);
    if (c.command == 0) {
      EXPECT_TRUE(got.empty()) << c.key;
    } else {
      ASSERT_EQ(got.size(), 1u) << c.key;
      EXPECT_EQ(got[0], c.command) << c.key;
      // Accelerator commands carry 1 in the high word.
      EXPECT_EQ(HIWORD(menutest::CommandWParams()[0]), 1) << c.key;
    }
  }
}

TEST_F(AcceleratorTest, ACommandGrayedInTheMenuIsSwallowed) {
  // 110 is grayed in menu 1: the key is taken, no command is sent.
  EXPECT_TRUE(Translate("F3").empty());
  EnableMenuItem(GetMenu(m_frame), 110, MF_ENABLED);
  EXPECT_EQ(Translate("F3"), std::vector<UINT>{110});
}

TEST_F(AcceleratorTest, BadTablesAreRefused) {
  EXPECT_EQ(LoadAccelerators(nullptr, MAKEINTRESOURCE(99)), nullptr);
  EXPECT_EQ(CreateAcceleratorTable(nullptr, 0), nullptr);
  MSG msg{m_frame, WM_KEYDOWN, VK_INSERT, 0, 0, {0, 0}};
  EXPECT_EQ(TranslateAccelerator(m_frame, nullptr, &msg), 0);
  HACCEL t = CreateAcceleratorTable(std::vector<ACCEL>{{FVIRTKEY, VK_F5, 7}}.data(), 1);
  EXPECT_TRUE(DestroyAcceleratorTable(t));
  EXPECT_FALSE(DestroyAcceleratorTable(t));
  EXPECT_EQ(TranslateAccelerator(m_frame, t, &msg), 0);
}

}  // namespace
