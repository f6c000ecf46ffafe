#include "platform/win/gdi/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/hostsvc/DerivedFileCache.h"
#include "platform/win/base/Cp932.h"

namespace gdi {
namespace {

// One library for the life of the program; it is never closed, so no face can outlive it.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return static_cast<FT_Library>(nullptr);
    return lib;
  }();
  return library;
}

int Round26_6(FT_Pos v) {
  return static_cast<int>((v + 32) >> 6);
}
int Ceil26_6(FT_Pos v) {
  return static_cast<int>((v + 63) >> 6);
}

// Control bytes have no picture in the system font: they take their cell and show nothing.
bool IsBlankCode(uint16_t code) {
  return code < 0x20 || code == 0x7F;
}

// A compressed font file (the system font's .pcf.gz) is inflated once into memory: read
// through FreeType's gzip stream, every glyph would inflate the file again up to that glyph.
bool Inflate(const std::string& path, std::vector<unsigned char>* data) {
  gzFile in = gzopen(path.c_str(), "rb");
  if (!in) return false;
  unsigned char buffer[65536];
  int n = 0;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) data->insert(data->end(), buffer, buffer + n);
  gzclose(in);
  return n == 0 && !data->empty();
}

// The inflated file is kept in the user's cache too, so a later start maps it instead of
// inflating it again.
std::shared_ptr<const hostsvc::FileBytes> InflatedFile(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const hostsvc::FileBytes>> files;
  auto it = files.find(path);
  if (it != files.end()) return it->second;
  auto data = hostsvc::DerivedFile(path, hostsvc::ProgramCacheDirectory(), "fonts", Inflate);
  files.emplace(path, data);
  return data;
}

bool EndsWith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool OpenFaceFile(FT_Library lib, const FaceSource& source,
                  std::shared_ptr<const hostsvc::FileBytes>* file, FT_Face* face) {
  if (!EndsWith(source.path, ".gz")) {
    return FT_New_Face(lib, source.path.c_str(), source.index, face) == 0;
  }
  *file = InflatedFile(source.path);
  if (!*file) return false;
  return FT_New_Memory_Face(lib, (*file)->data(), static_cast<FT_Long>((*file)->size()),
                            source.index, face) == 0;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::Open(const FaceSource& source) {
  FT_Library lib = Library();
  if (!lib) return nullptr;
  std::shared_ptr<FontFace> font(new FontFace(source));
  if (!OpenFaceFile(lib, source, &font->m_file, &font->m_face)) {
    font->m_face = nullptr;
    return nullptr;
  }
  FT_Select_Charmap(font->m_face, FT_ENCODING_UNICODE);
  if (!font->Size()) return nullptr;
  font->m_index.assign(65536, -1);
  font->MeasureMetrics();
  return font;
}

FontFace::~FontFace() {
  if (m_face) FT_Done_Face(m_face);
}

bool FontFace::Size() {
  if (m_source.bitmapStrike) {
    if (m_face->num_fixed_sizes < 1) return false;
    return FT_Select_Size(m_face, 0) == 0;
  }
  if (!FT_IS_SCALABLE(m_face)) return false;
  int y = std::clamp(m_source.yPixels, 1, 512);
  int x = m_source.xPixels > 0 ? std::clamp(m_source.xPixels, 1, 1024) : y;
  return FT_Set_Pixel_Sizes(m_face, x, y) == 0;
}

int FontFace::AdvanceOfChar(char32_t c) {
  FT_UInt index = FT_Get_Char_Index(m_face, c);
  if (index == 0) return 0;
  if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return 0;
  return Round26_6(m_face->glyph->advance.x);
}

void FontFace::MeasureMetrics() {
  FontMetrics& m = m_metrics;
  const FT_Size_Metrics& sm = m_face->size->metrics;
  m.ascent = Ceil26_6(sm.ascender);
  m.descent = Ceil26_6(-sm.descender);
  if (m.descent < 0) m.descent = 0;
  m.height = m.ascent + m.descent;
  m.weight = m_source.bold ? 700 : 400;
  m.overhang = m_source.italic ? (m.height - 1) / 4 : 0;
  m.internalLeading = std::max(0, m.height - static_cast<int>(sm.y_ppem));
  int o = AdvanceOfChar(U'O');
  int i = AdvanceOfChar(U'i');
  int nichi = AdvanceOfChar(U'\u65E5');
  // A Japanese fixed-pitch face: half-width and full-width cells, like the system font.
  m.fixedPitch = o > 0 && o == i && nichi == 2 * o;
  if (m.fixedPitch) {
    m.aveCharWidth = o;
    m.maxCharWidth = 2 * o;
  } else {
    int x = AdvanceOfChar(U'x');
    m.aveCharWidth = x > 0 ? x : std::max(1, o);
    m.maxCharWidth = std::max({o, AdvanceOfChar(U'W'), AdvanceOfChar(U'M'), nichi, 1});
  }
}

const Glyph& FontFace::GlyphFor(uint16_t code) {
  int32_t& slot = m_index[code];
  if (slot < 0) {
    slot = static_cast<int32_t>(m_glyphs.size());
    m_glyphs.push_back(RenderGlyph(code));
  }
  return m_glyphs[slot];
}

Glyph FontFace::RenderGlyph(uint16_t code) {
  int bytes = code > 0xFF ? 2 : 1;
  int cell = bytes * m_metrics.aveCharWidth;
  Glyph g;
  g.advance = static_cast<int16_t>(cell);
  g.firstRun = static_cast<uint32_t>(m_runPool.size());
  if (IsBlankCode(code)) return g;
  char32_t c = code > 0xFF ? win::Cp932CharToUnicode(code >> 8, code & 0xFF)
                           : win::Cp932CharToUnicode(static_cast<unsigned char>(code), 0);
  if (!LoadPicture(m_face, c)) return g;
  int own = Round26_6(m_face->glyph->advance.x);
  return Rasterise(m_face->glyph, m_metrics.fixedPitch ? cell : own);
}

bool FontFace::LoadPicture(FT_FaceRec_* face, char32_t c) {
  FT_UInt index = FT_Get_Char_Index(face, c);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
    return false;
  }
  // Colour pictures (emoji fonts made of bitmaps) have no 1-bit form.
  FT_Pixel_Mode mode = static_cast<FT_Pixel_Mode>(face->glyph->bitmap.pixel_mode);
  return mode == FT_PIXEL_MODE_MONO || mode == FT_PIXEL_MODE_GRAY;
}

Glyph FontFace::Rasterise(FT_GlyphSlotRec_* slot, int cell) {
  Glyph g;
  g.advance = static_cast<int16_t>(cell);
  g.firstRun = static_cast<uint32_t>(m_runPool.size());
  const FT_Bitmap& bm = slot->bitmap;
  int own = Round26_6(slot->advance.x);
  // A glyph narrower than its cell (Greek in a full-width cell) sits in the cell's middle.
  int centre = m_metrics.fixedPitch && own < cell ? (cell - own) / 2 : 0;
  // Rows outside the cell are cut, so what is drawn never leaves the measured cell height.
  int top = m_metrics.ascent - slot->bitmap_top;
  int firstRow = std::max(0, -top);
  int lastRow = std::min<int>(bm.rows, m_metrics.height - top);
  if (lastRow <= firstRow || bm.width == 0) return g;
  g.offsetY = static_cast<int16_t>(top + firstRow);
  g.height = static_cast<int16_t>(lastRow - firstRow);
  // Columns of the picture that are kept; a fixed-pitch picture wider than its cell
  // (U+FFFD in a half-width cell) is cut to the cell.
  int widen = m_source.bold ? 1 : 0;
  int left = slot->bitmap_left + centre;
  int firstCol = 0, endCol = static_cast<int>(bm.width) + widen;
  if (m_metrics.fixedPitch) {
    firstCol = std::max(0, -left);
    endCol = std::min(endCol, cell + widen - left);
    if (endCol <= firstCol) return g;
  }
  // An italic face is the plain one slanted: a row moves right by a pixel for every four
  // rows it lies above the cell's bottom.
  int slant = m_metrics.overhang;
  g.offsetX = static_cast<int16_t>(left + firstCol);
  g.width = static_cast<int16_t>(endCol - firstCol + slant);
  for (int r = firstRow; r < lastRow; ++r) {
    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
    auto on = [&](int x) {
      if (x < 0 || x >= static_cast<int>(bm.width)) return false;
      return bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[x >> 3] >> (7 - (x & 7))) & 1) != 0
                                                 : src[x] >= 128;
    };
    int shift = slant ? (m_metrics.height - 1 - (top + r)) / 4 : 0;
    auto set = [&](int c) {
      int x = firstCol + c - shift;
      return x >= firstCol && x < endCol && (on(x) || (widen && on(x - 1)));
    };
    // Set pixels are kept as runs: drawing fills runs instead of testing every pixel.
    for (int c = 0; c < g.width;) {
      if (!set(c)) {
        ++c;
        continue;
      }
      int start = c;
      while (c < g.width && set(c)) ++c;
      m_runPool.push_back({static_cast<int16_t>(r - firstRow), static_cast<int16_t>(start),
                           static_cast<int16_t>(c - start)});
    }
  }
  g.runCount = static_cast<uint32_t>(m_runPool.size() - g.firstRun);
  return g;
}

int FontFace::TextWidth(std::string_view sjis) {
  int width = 0;
  for (size_t i = 0; i < sjis.size();) {
    int bytes = 1;
    uint16_t code = NextChar(sjis, i, &bytes);
    width += Advance(code, bytes);
    i += bytes;
  }
  return width;
}

}  // namespace gdi
