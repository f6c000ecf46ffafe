// Glyphs by Unicode code point, for the wide-character text calls.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <glib.h>

#include "platform/win/gdi/FallbackFonts.h"
#include "platform/win/gdi/FontFace.h"

namespace gdi {
namespace {

// Characters East Asian text gives two cells (ideographs, Hangul, kana, full-width forms,
// emoji): a character no font has gets a box of that width.
bool TakesTwoCells(char32_t c) {
  return g_unichar_iswide(static_cast<gunichar>(c));
}

}  // namespace

const Glyph& FontFace::WideGlyphFor(char32_t c) {
  // Pinning other fallback fonts makes the glyphs drawn so far stale.
  if (m_wideGeneration != FallbackFontsGeneration()) {
    m_wideIndex.clear();
    m_wideGeneration = FallbackFontsGeneration();
  }
  auto it = m_wideIndex.find(c);
  if (it == m_wideIndex.end()) {
    it = m_wideIndex.emplace(c, static_cast<int32_t>(m_glyphs.size())).first;
    m_glyphs.push_back(RenderWide(c));
  }
  return m_glyphs[it->second];
}

Glyph FontFace::RenderWide(char32_t c) {
  const int half = m_metrics.aveCharWidth;
  // A fixed-pitch face keeps its grid: a picture takes one cell or two.
  auto cellFor = [&](FT_GlyphSlot slot) {
    int own = static_cast<int>((slot->advance.x + 32) >> 6);
    if (!m_metrics.fixedPitch) return own > 0 ? own : half;
    return own <= half ? half : 2 * half;
  };
  if (c < 0x20 || c == 0x7F) {
    Glyph blank;
    blank.advance = static_cast<int16_t>(half);
    return blank;
  }
  // An unassigned code point has no picture, whatever a font shows for it (the system
  // font fills the gaps of its plane with the code's digits).
  const int boxCell = TakesTwoCells(c) ? 2 * half : half;
  if (g_unichar_type(static_cast<gunichar>(c)) == G_UNICODE_UNASSIGNED) return BoxGlyph(boxCell);
  if (LoadPicture(m_face, c)) return Rasterise(m_face->glyph, cellFor(m_face->glyph));
  // The stand-in is sized so that its em fills this face's cell height.
  std::shared_ptr<FontFace> other = FallbackFaceFor(c, m_metrics.height);
  if (other && LoadPicture(other->m_face, c)) {
    return Rasterise(other->m_face->glyph, cellFor(other->m_face->glyph));
  }
  return BoxGlyph(boxCell);
}

// An empty frame inside the cell, one pixel in from its sides, from the cell's top quarter
// to its baseline.
Glyph FontFace::BoxGlyph(int cell) {
  Glyph g;
  g.advance = static_cast<int16_t>(cell);
  g.firstRun = static_cast<uint32_t>(m_runPool.size());
  int width = cell - 2;
  int height = m_metrics.ascent - m_metrics.ascent / 4;
  if (width < 2 || height < 2) return g;
  g.offsetX = 1;
  g.offsetY = static_cast<int16_t>(m_metrics.ascent - height);
  g.width = static_cast<int16_t>(width);
  g.height = static_cast<int16_t>(height);
  for (int r = 0; r < height; ++r) {
    auto row = static_cast<int16_t>(r);
    if (r == 0 || r == height - 1) {
      m_runPool.push_back({row, 0, static_cast<int16_t>(width)});
    } else {
      m_runPool.push_back({row, 0, 1});
      m_runPool.push_back({row, static_cast<int16_t>(width - 1), 1});
    }
  }
  g.runCount = static_cast<uint32_t>(m_runPool.size() - g.firstRun);
  return g;
}

}  // namespace gdi
