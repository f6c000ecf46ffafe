// A failing reference check leaves the new picture and a difference picture beside the
// test's picture and names both.
#include "tests/support/ScreenReference.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

png_byte* At(testkit::RgbPicture& p, int x, int y) {
  return p.rgb.data() + (static_cast<size_t>(y) * p.width + x) * 3;
}

std::string Reference(const char* name) {
  return std::string(NUVW_REFERENCE_DIR) + "/" + name + ".png";
}

TEST(ScreenReferenceTest, AChangedPixelFailsAndLeavesTheNewAndTheDifferencePicture) {
  testkit::RgbPicture shot;
  ASSERT_TRUE(testkit::ReadRgbPng(Reference("menu-open"), &shot));
  const std::string path = testkit::CheckedShotPath("reference-self-check.png");
  const std::string newPath = path.substr(0, path.size() - 4) + ".new.png";
  const std::string diffPath = path.substr(0, path.size() - 4) + ".diff.png";

  ASSERT_TRUE(testkit::WriteRgbPng(path, shot));
  EXPECT_TRUE(testkit::MatchesReference(path, "menu-open"));

  png_byte* changed = At(shot, 10, 20);
  changed[0] ^= 0xFF;
  ASSERT_TRUE(testkit::WriteRgbPng(path, shot));
  ::testing::AssertionResult result = testkit::MatchesReference(path, "menu-open");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("in 1 pixels"), std::string::npos) << message;
  EXPECT_NE(message.find(newPath), std::string::npos) << message;
  EXPECT_NE(message.find(diffPath), std::string::npos) << message;

  testkit::RgbPicture written, diff;
  ASSERT_TRUE(testkit::ReadRgbPng(newPath, &written));
  EXPECT_EQ(written.rgb, shot.rgb);
  ASSERT_TRUE(testkit::ReadRgbPng(diffPath, &diff));
  ASSERT_EQ(diff.width, shot.width);
  ASSERT_EQ(diff.height, shot.height);
  const png_byte* red = At(diff, 10, 20);
  EXPECT_EQ(std::vector<int>(red, red + 3), (std::vector<int>{255, 0, 0}));
  const png_byte* same = At(diff, 11, 20);
  EXPECT_NE(std::vector<int>(same, same + 3), (std::vector<int>{255, 0, 0}));
  for (const std::string& p : {path, newPath, diffPath}) std::remove(p.c_str());
}

TEST(ScreenReferenceTest, AMissingReferenceIsNamedAndTheNewPictureWritten) {
  testkit::RgbPicture shot;
  ASSERT_TRUE(testkit::ReadRgbPng(Reference("menu-open"), &shot));
  const std::string path = testkit::CheckedShotPath("reference-missing-check.png");
  const std::string newPath = path.substr(0, path.size() - 4) + ".new.png";
  ASSERT_TRUE(testkit::WriteRgbPng(path, shot));
  ::testing::AssertionResult missing = testkit::MatchesReference(path, "no-such-reference");
  ASSERT_FALSE(missing);
  const std::string message = missing.message();
  EXPECT_NE(message.find("has no reference " + Reference("no-such-reference")), std::string::npos)
      << message;
  testkit::RgbPicture written;
  ASSERT_TRUE(testkit::ReadRgbPng(newPath, &written));
  EXPECT_EQ(written.rgb, shot.rgb);
  for (const char* suffix : {"", ".new", ".diff"})
    std::remove((path.substr(0, path.size() - 4) + suffix + ".png").c_str());
}

}  // namespace
