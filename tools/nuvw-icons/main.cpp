// nuvw-icons RESOURCE-FILE ICON-NUMBER OUTPUT-DIR: the icon of the resource text as the
// desktop's hicolor theme wants it, OUTPUT-DIR/NxN/apps/nuvw.png for every size.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/win/resource/ResourceParser.h"
#include "tools/nuvw-icons/IconScale.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

bool WriteRgbaPng(const icons::Rgba& image, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(static_cast<size_t>(image.width) * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      unsigned char* o = &row[static_cast<size_t>(x) * 4];
      o[0] = (p >> 16) & 0xFF;
      o[1] = (p >> 8) & 0xFF;
      o[2] = p & 0xFF;
      o[3] = (p >> 24) & 0xFF;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: nuvw-icons RESOURCE-FILE ICON-NUMBER OUTPUT-DIR\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  win::res::ParseResult parsed = win::res::ParseResources(text.str(), argv[1]);
  if (!parsed.ok()) {
    std::fprintf(stderr, "nuvw-icons: %s\n", parsed.error.c_str());
    return 1;
  }
  const int number = std::atoi(argv[2]);
  for (const win::res::ImageTemplate& image : parsed.set.images) {
    if (image.kind != win::res::ImageTemplate::Kind::Icon || image.name.id != number) continue;
    icons::Rgba art{image.width, image.height, {}};
    for (size_t i = 0; i < image.pixels.size(); ++i)
      art.pixels.push_back(image.transparent[i] ? 0u : (0xFF000000u | image.pixels[i]));
    for (int size : kSizes) {
      std::string dir =
          std::string(argv[3]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
      std::filesystem::create_directories(dir);
      if (!WriteRgbaPng(icons::ScaleIcon(art, size), dir + "/nuvw.png")) {
        std::fprintf(stderr, "nuvw-icons: cannot write %s/nuvw.png\n", dir.c_str());
        return 1;
      }
    }
    return 0;
  }
  std::fprintf(stderr, "nuvw-icons: %s has no ICON %d\n", argv[1], number);
  return 1;
}
