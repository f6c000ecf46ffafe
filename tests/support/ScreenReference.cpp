#include "tests/support/ScreenReference.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace testkit {
namespace {

// The area of the picture, clipped to it.
RgbPicture Crop(const RgbPicture& p, PictureArea a) {
  if (a.width < 0) a.width = p.width - a.x;
  if (a.height < 0) a.height = p.height - a.y;
  RgbPicture out;
  out.width = std::max(0, std::min(a.width, p.width - a.x));
  out.height = std::max(0, std::min(a.height, p.height - a.y));
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* row = p.rgb.data() + (static_cast<size_t>(a.y + y) * p.width + a.x) * 3;
    std::copy(row, row + static_cast<size_t>(out.width) * 3,
              out.rgb.begin() + static_cast<size_t>(y) * out.width * 3);
  }
  return out;
}

// Where the two differ, red; where they agree, the reference paled, so the eye finds the
// change in its place. Pixels outside either picture count as different.
RgbPicture Difference(const RgbPicture& actual, const RgbPicture& reference, int* differing) {
  RgbPicture d;
  d.width = std::max(actual.width, reference.width);
  d.height = std::max(actual.height, reference.height);
  d.rgb.assign(static_cast<size_t>(d.width) * d.height * 3, 0);
  *differing = 0;
  auto at = [](const RgbPicture& p, int x, int y) -> const uint8_t* {
    if (x >= p.width || y >= p.height) return nullptr;
    return p.rgb.data() + (static_cast<size_t>(y) * p.width + x) * 3;
  };
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) {
      const uint8_t* a = at(actual, x, y);
      const uint8_t* r = at(reference, x, y);
      uint8_t* out = d.rgb.data() + (static_cast<size_t>(y) * d.width + x) * 3;
      if (a && r && std::equal(a, a + 3, r)) {
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(192 + r[c] / 4);
      } else {
        out[0] = 255;
        ++*differing;
      }
    }
  }
  return d;
}

// "DIR/STEM" of a picture path, for the pictures written beside it.
std::string StemOf(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

const char* ShotDir() {
  const char* dir = std::getenv("NUVW_SHOT_DIR");
  return dir && *dir ? dir : nullptr;
}

}  // namespace

bool ReadRgbPng(const std::string& path, RgbPicture* out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

bool WriteRgbPng(const std::string& path, const RgbPicture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, p.rgb.data(), 0, nullptr) != 0;
}

std::string ShotPath(const std::string& name) {
  if (const char* dir = ShotDir()) return std::string(dir) + "/" + name;
  std::string base = ::testing::TempDir();
  if (!base.empty() && base.back() != '/') base += '/';
  return base + name;
}

std::string CheckedShotPath(const std::string& name) {
  if (ShotDir()) return ShotPath(name);
  return ShotPath("nuvw-" + std::to_string(getpid()) + "-" + name);
}

::testing::AssertionResult MatchesReference(const std::string& pngPath, const std::string& name,
                                            PictureArea area) {
  RgbPicture picture;
  if (!ReadRgbPng(pngPath, &picture))
    return ::testing::AssertionFailure() << "no picture at " << pngPath;
  const RgbPicture actual = Crop(picture, area);
  const std::string refPath = std::string(NUVW_REFERENCE_DIR) + "/" + name + ".png";
  const char* renew = std::getenv("NUVW_RENEW_REFERENCES");
  if (renew && std::string(renew) == "1") {
    if (!WriteRgbPng(refPath, actual))
      return ::testing::AssertionFailure() << "cannot write the reference " << refPath;
    return ::testing::AssertionSuccess();
  }
  RgbPicture reference;
  const bool haveReference = ReadRgbPng(refPath, &reference);
  if (haveReference && reference.width == actual.width && reference.height == actual.height &&
      reference.rgb == actual.rgb) {
    if (!ShotDir()) std::remove(pngPath.c_str());
    return ::testing::AssertionSuccess();
  }
  const std::string stem = StemOf(pngPath);
  const std::string newPath = stem + ".new.png";
  const std::string diffPath = stem + ".diff.png";
  int differing = 0;
  const RgbPicture diff = Difference(actual, reference, &differing);
  const bool written = WriteRgbPng(newPath, actual) && WriteRgbPng(diffPath, diff);
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "screen " << name << " (" << actual.width << "x" << actual.height << ") ";
  if (!haveReference)
    failure << "has no reference " << refPath;
  else
    failure << "differs from its reference " << refPath << " (" << reference.width << "x"
            << reference.height << ") in " << differing << " pixels";
  if (written)
    failure << "; the new picture is " << newPath << ", the difference (red) " << diffPath;
  else
    failure << "; the pictures could not be written beside " << pngPath;
  return failure << ". After a deliberate change: make renew-references";
}

}  // namespace testkit
