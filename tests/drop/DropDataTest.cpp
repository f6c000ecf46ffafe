#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drop/DropData.h"
#include "drop/DropPaths.h"
#include "platform/win/shell/DragDrop.h"
#include "platform/win/user/TestHooks.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class DropDataTest : public testkit::HeadlessFixture {};

// The block posted to a window of ours, taken off the queue.
HDROP TakePosted(HWND hwnd) {
  MSG msg{};
  while (PeekMessage(&msg, hwnd, WM_DROPFILES, WM_DROPFILES, PM_REMOVE))
    return reinterpret_cast<HDROP>(msg.wParam);
  return nullptr;
}

HWND MakeWindow() {
  return CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

TEST_F(DropDataTest, TheBlockHoldsTheHeaderThePathsAndTwoClosingZeros) {
  HWND target = MakeWindow();
  const std::vector<std::string> paths = {"C:\\DOCS\\A.TXT", "C:\\\x95\x5C.TXT", "D:\\"};
  ASSERT_TRUE(drop::PostDropData(target, {12, 34}, true, paths));
  HDROP drop = TakePosted(target);
  ASSERT_NE(drop, nullptr);
  HGLOBAL mem = reinterpret_cast<HGLOBAL>(drop);
  auto* p = static_cast<const unsigned char*>(GlobalLock(mem));
  EXPECT_EQ(p[0] | p[1] << 8, 8);
  EXPECT_EQ(p[2] | p[3] << 8, 12);
  EXPECT_EQ(p[4] | p[5] << 8, 34);
  EXPECT_EQ(p[6] | p[7] << 8, 1);
  std::string names(reinterpret_cast<const char*>(p + 8), GlobalSize(mem) - 8);
  GlobalUnlock(mem);
  EXPECT_EQ(names, std::string("C:\\DOCS\\A.TXT\0C:\\\x95\x5C.TXT\0D:\\\0\0", 29));
  EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 3u);
  POINT pt{};
  EXPECT_FALSE(DragQueryPoint(drop, &pt));  // outside the client area
  EXPECT_EQ(pt.x, 12);
  DragFinish(drop);
  DestroyWindow(target);
}

TEST_F(DropDataTest, NoMemoryPostsNothingAndLeavesNoBlock) {
  HWND target = MakeWindow();
  const int before = win::test::LiveGlobalBlocks();
  for (int allowed : {0, 1, 2}) {
    win::test::FailAllocationsAfter(allowed);
    EXPECT_FALSE(drop::PostDropData(target, {0, 0}, false, {"C:\\A", "C:\\B"})) << allowed;
    win::test::ResetAllocationFailures();
    EXPECT_EQ(TakePosted(target), nullptr) << allowed;
    EXPECT_EQ(win::test::LiveGlobalBlocks(), before) << allowed;
  }
  DestroyWindow(target);
}

TEST(DropPathsTest, ATrailByteIsNoBackslash) {
  EXPECT_EQ(drop::LastElement("C:\\DOCS\\A.TXT"), "A.TXT");
  EXPECT_EQ(drop::LastElement("C:\\\x95\x5C"), "\x95\x5C");
  EXPECT_EQ(drop::DirectoryPart("C:\\DOCS\\A.TXT"), "C:\\DOCS");
  EXPECT_EQ(drop::DirectoryPart("C:\\A.TXT"), "C:");
}
