// Screenshots: a surface, or a part of it, as an 8-bit RGB PNG file.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/win/gdi/DcTarget.h"

namespace gdi {
namespace {

bool WriteRows(FILE* file, const Surface& s, int x, int y, int w, int h) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(w) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int r = 0; r < h; ++r) {
    const uint32_t* src = s.row(y + r) + x;
    for (int c = 0; c < w; ++c) {
      row[c * 3] = static_cast<png_byte>(src[c] >> 16);
      row[c * 3 + 1] = static_cast<png_byte>(src[c] >> 8);
      row[c * 3 + 2] = static_cast<png_byte>(src[c]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const Surface& surface, const char* hostPath) {
  return WritePng(surface, 0, 0, surface.width, surface.height, hostPath);
}

bool WritePng(const Surface& surface, int x, int y, int width, int height, const char* hostPath) {
  int l = std::max(0, x), t = std::max(0, y);
  int r = std::min(surface.width, x + width), b = std::min(surface.height, y + height);
  if (!hostPath || l >= r || t >= b) return false;
  FILE* file = std::fopen(hostPath, "wb");
  if (!file) return false;
  bool ok = WriteRows(file, surface, l, t, r - l, b - t);
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace gdi
