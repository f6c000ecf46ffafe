// Global memory blocks and the allocation-failure hooks.
#include <cstring>

#include "UserTestSupport.h"
#include "platform/win/user/TestHooks.h"

namespace usertest {
namespace {

using GlobalMemoryTest = UserTest;

TEST_F(GlobalMemoryTest, LockCountsAndResizing) {
  HGLOBAL mem = GlobalAlloc(GHND, 16);
  ASSERT_NE(mem, nullptr);
  EXPECT_EQ(GlobalSize(mem), 16u);
  auto* p = static_cast<unsigned char*>(GlobalLock(mem));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[15], 0);  // zero-filled
  std::memcpy(p, "abc", 4);
  EXPECT_EQ(GlobalLock(mem), p);
  EXPECT_EQ(GlobalFlags(mem) & 0xFF, 2u);
  EXPECT_TRUE(GlobalUnlock(mem));   // still locked once
  EXPECT_FALSE(GlobalUnlock(mem));  // now free to move
  EXPECT_FALSE(GlobalUnlock(mem));
  ASSERT_EQ(GlobalReAlloc(mem, 4096, GMEM_MOVEABLE), mem);
  p = static_cast<unsigned char*>(GlobalLock(mem));
  EXPECT_STREQ(reinterpret_cast<char*>(p), "abc");
  EXPECT_EQ(p[4095], 0);
  GlobalUnlock(mem);
  EXPECT_EQ(GlobalFree(mem), nullptr);
  EXPECT_EQ(GlobalFree(mem), mem);  // a second free fails
  EXPECT_EQ(GlobalLock(mem), nullptr);
  EXPECT_EQ(GlobalSize(mem), 0u);
}

TEST_F(GlobalMemoryTest, LockedFixedBlockDoesNotMove) {
  HGLOBAL mem = GlobalAlloc(GMEM_FIXED, 8);
  void* p = GlobalLock(mem);
  EXPECT_EQ(GlobalReAlloc(mem, 1 << 20, 0), nullptr);  // its pointer is in use
  EXPECT_EQ(GlobalLock(mem), p);
  GlobalUnlock(mem);
  GlobalUnlock(mem);
  GlobalFree(mem);
}

TEST_F(GlobalMemoryTest, InjectedFailures) {
  win::test::FailAllocationsAfter(2);
  HGLOBAL a = GlobalAlloc(GHND, 10);
  HGLOBAL b = GlobalAlloc(GHND, 10);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(GlobalAlloc(GHND, 10), nullptr);
  EXPECT_EQ(GlobalReAlloc(a, 100, GMEM_MOVEABLE), nullptr);
  EXPECT_EQ(GlobalSize(a), 10u);  // a failed resize keeps the block
  win::test::ResetAllocationFailures();

  win::test::FailNextAllocationOfAtLeast(1000);
  HGLOBAL small = GlobalAlloc(GHND, 999);
  EXPECT_NE(small, nullptr);
  EXPECT_EQ(GlobalAlloc(GHND, 5000), nullptr);
  HGLOBAL big = GlobalAlloc(GHND, 5000);  // only once
  EXPECT_NE(big, nullptr);
  EXPECT_EQ(win::test::LiveGlobalBlocks(), 4);
  for (HGLOBAL m : {a, b, small, big}) GlobalFree(m);
  EXPECT_EQ(win::test::LiveGlobalBlocks(), 0);
}

}  // namespace
}  // namespace usertest
