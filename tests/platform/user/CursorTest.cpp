// Cursor shapes as the backend is told them, the display count, resource cursors.
#include "UserTestSupport.h"
#include "platform/win/user/Cursors.h"

namespace usertest {
namespace {

using CursorTest = UserTest;

TEST_F(CursorTest, ShapesAndTheDisplayCount) {
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  EXPECT_EQ(LoadCursor(nullptr, IDC_WAIT), wait);  // the same shape, the same handle
  SetCursor(arrow);
  // The hourglass of long work: wait cursor, count up, then back.
  HCURSOR previous = SetCursor(wait);
  EXPECT_EQ(ShowCursor(TRUE), 1);
  EXPECT_EQ(backend.cursorShape, 32514);
  EXPECT_EQ(ShowCursor(FALSE), 0);
  SetCursor(previous);
  EXPECT_EQ(backend.cursorShape, 32512);
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(backend.cursorShape, 0);  // hidden
  ShowCursor(TRUE);
  EXPECT_EQ(backend.cursorShape, 32512);
}

TEST_F(CursorTest, ResourceCursorsLoadOnceRegistered) {
  auto instance = reinterpret_cast<HINSTANCE>(1);
  EXPECT_EQ(LoadCursor(instance, MAKEINTRESOURCE(209)), nullptr);
  win::CursorImage image;
  image.pixels.resize(32, 32, 0xFF00FF);
  image.hotspot = {3, 4};
  HCURSOR c = win::RegisterCursorResource(instance, 209, image);
  EXPECT_EQ(LoadCursor(instance, MAKEINTRESOURCE(209)), c);
  ASSERT_NE(win::CursorImageOf(c), nullptr);
  EXPECT_EQ(win::CursorImageOf(c)->hotspot.y, 4);
  SetCursor(c);
  EXPECT_EQ(backend.cursorShape, 209);
  EXPECT_EQ(win::CursorImageOf(LoadCursor(nullptr, IDC_ARROW)), nullptr);
}

}  // namespace
}  // namespace usertest
