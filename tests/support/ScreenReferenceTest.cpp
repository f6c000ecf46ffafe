// A failing reference check leaves the new picture and a difference picture beside the
// test's picture and names both.
#include "tests/support/ScreenReference.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgb {
  int width = 0, height = 0;
  std::vector<png_byte> bytes;
  png_byte* At(int x, int y) { return bytes.data() + (static_cast<size_t>(y) * width + x) * 3; }
};

bool Read(const std::string& path, Rgb* out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->bytes.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out->bytes.data(), 0, nullptr) != 0;
}

bool Write(const std::string& path, const Rgb& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, p.bytes.data(), 0, nullptr) != 0;
}

std::string Reference(const char* name) {
  return std::string(NUVW_REFERENCE_DIR) + "/" + name + ".png";
}

TEST(ScreenReferenceTest, AChangedPixelFailsAndLeavesTheNewAndTheDifferencePicture) {
  Rgb shot;
  ASSERT_TRUE(Read(Reference("menu-open"), &shot));
  const std::string path = testkit::CheckedShotPath("reference-self-check.png");
  const std::string newPath = path.substr(0, path.size() - 4) + ".new.png";
  const std::string diffPath = path.substr(0, path.size() - 4) + ".diff.png";

  ASSERT_TRUE(Write(path, shot));
  EXPECT_TRUE(testkit::MatchesReference(path, "menu-open"));

  png_byte* changed = shot.At(10, 20);
  changed[0] ^= 0xFF;
  ASSERT_TRUE(Write(path, shot));
  ::testing::AssertionResult result = testkit::MatchesReference(path, "menu-open");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("in 1 pixels"), std::string::npos) << message;
  EXPECT_NE(message.find(newPath), std::string::npos) << message;
  EXPECT_NE(message.find(diffPath), std::string::npos) << message;

  Rgb written, diff;
  ASSERT_TRUE(Read(newPath, &written));
  EXPECT_EQ(written.bytes, shot.bytes);
  ASSERT_TRUE(Read(diffPath, &diff));
  ASSERT_EQ(diff.width, shot.width);
  ASSERT_EQ(diff.height, shot.height);
  const png_byte* red = diff.At(10, 20);
  EXPECT_EQ(std::vector<int>(red, red + 3), (std::vector<int>{255, 0, 0}));
  const png_byte* same = diff.At(11, 20);
  EXPECT_NE(std::vector<int>(same, same + 3), (std::vector<int>{255, 0, 0}));
  for (const std::string& p : {path, newPath, diffPath}) std::remove(p.c_str());
}

TEST(ScreenReferenceTest, AMissingReferenceIsNamedAndTheNewPictureWritten) {
  Rgb shot;
  ASSERT_TRUE(Read(Reference("menu-open"), &shot));
  const std::string path = testkit::CheckedShotPath("reference-missing-check.png");
  const std::string newPath = path.substr(0, path.size() - 4) + ".new.png";
  ASSERT_TRUE(Write(path, shot));
  ::testing::AssertionResult missing = testkit::MatchesReference(path, "no-such-reference");
  ASSERT_FALSE(missing);
  const std::string message = missing.message();
  EXPECT_NE(message.find("has no reference " + Reference("no-such-reference")), std::string::npos)
      << message;
  Rgb written;
  ASSERT_TRUE(Read(newPath, &written));
  EXPECT_EQ(written.bytes, shot.bytes);
  for (const char* suffix : {"", ".new", ".diff"})
    std::remove((path.substr(0, path.size() - 4) + suffix + ".png").c_str());
}

}  // namespace
