#include "tests/support/ScreenReference.h"

#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace testkit {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

bool ReadPicture(const std::string& path, Picture* out) {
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

// FNV-1a over the size and the RGB bytes of the area, row by row.
std::string Signature(const Picture& p, PictureArea a) {
  if (a.width < 0) a.width = p.width - a.x;
  if (a.height < 0) a.height = p.height - a.y;
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](uint8_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  for (int v : {a.width, a.height})
    for (int i = 0; i < 4; ++i) mix(static_cast<uint8_t>(v >> (8 * i)));
  for (int y = a.y; y < a.y + a.height && y < p.height; ++y) {
    const uint8_t* row = p.rgb.data() + (static_cast<size_t>(y) * p.width + a.x) * 3;
    for (int x = 0; x < a.width && a.x + x < p.width; ++x)
      for (int c = 0; c < 3; ++c) mix(row[x * 3 + c]);
  }
  char text[64];
  std::snprintf(text, sizeof text, "%dx%d %016llx", a.width, a.height,
                static_cast<unsigned long long>(h));
  return text;
}

const char* ShotDir() {
  const char* dir = std::getenv("NUVW_SHOT_DIR");
  return dir && *dir ? dir : nullptr;
}

}  // namespace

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
  Picture picture;
  if (!ReadPicture(pngPath, &picture))
    return ::testing::AssertionFailure() << "no picture at " << pngPath;
  const std::string actual = Signature(picture, area);
  const std::string refPath = std::string(NUVW_REFERENCE_DIR) + "/" + name + ".ref";
  const char* renew = std::getenv("NUVW_RENEW_REFERENCES");
  if (renew && std::string(renew) == "1") {
    std::ofstream(refPath, std::ios::trunc) << actual << "\n";
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(refPath);
  std::string stored;
  std::getline(in, stored);
  if (stored == actual) {
    if (!ShotDir()) std::remove(pngPath.c_str());
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "screen " << name << " is " << actual << ", its reference " << refPath << " says "
         << (stored.empty() ? "nothing" : stored) << "; the picture is " << pngPath
         << ". After a deliberate change: make renew-references";
}

}  // namespace testkit
