#include <gtest/gtest.h>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/resource/ResourceCursors.h"
#include "platform/win/resource/ResourceRegistry.h"
#include "platform/win/resource/WinResource.h"
#include "platform/win/user/Cursors.h"
#include "tests/support/HeadlessFixture.h"

namespace {

constexpr const char* kImages = R"RES(
BITMAP 150
  PALETTE "." 0xC0C0C0 "X" 0x000080
  "X.."
  ".X."
END
CURSOR 209
  PALETTE " " NONE "#" 0x000000
  HOTSPOT 1 2
  "# "
  "##"
  " #"
END
)RES";

class ResourceImagesTest : public testkit::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    ASSERT_EQ(win::res::AddResources(kImages, "images"), "");
  }
  void TearDown() override {
    win::res::RemoveResources(win::res::Layer::Program);
    HeadlessFixture::TearDown();
  }
};

TEST_F(ResourceImagesTest, LoadBitmapGivesThePixels) {
  HBITMAP bmp = LoadBitmap(nullptr, MAKEINTRESOURCE(150));
  ASSERT_NE(bmp, nullptr);
  const gdi::Surface* s = gdi::BitmapSurface(bmp);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, 3);
  EXPECT_EQ(s->height, 2);
  EXPECT_EQ(s->at(0, 0), 0x000080u);
  EXPECT_EQ(s->at(1, 0), 0xC0C0C0u);
  EXPECT_EQ(s->at(1, 1), 0x000080u);
  DeleteObject(bmp);
  EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(151)), nullptr);
}

TEST_F(ResourceImagesTest, CursorsBecomeLoadableByNumber) {
  HINSTANCE instance = HandleFromIndex<HINSTANCE>(1);
  EXPECT_EQ(LoadCursor(instance, MAKEINTRESOURCE(209)), nullptr);
  EXPECT_EQ(win::res::RegisterResourceCursors(instance), 1);
  HCURSOR cursor = LoadCursor(instance, MAKEINTRESOURCE(209));
  ASSERT_NE(cursor, nullptr);
  const win::CursorImage* image = win::CursorImageOf(cursor);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->hotspot.y, 2);
  EXPECT_EQ(image->pixels.at(1, 0), image->transparent);
  EXPECT_EQ(image->pixels.at(0, 0), 0u);
}

}  // namespace
