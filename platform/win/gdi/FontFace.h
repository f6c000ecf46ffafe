// A realised font: one FreeType face at one pixel size, its metrics as TEXTMETRIC reports
// them, and a glyph cache keyed by Shift-JIS character code (after its first use a glyph
// costs no FreeType call). Glyphs are 1-bit (bitmap strikes or outlines rendered mono), so
// drawing is deterministic.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/win/base/Sjis.h"

namespace hostsvc {
class FileBytes;
}

struct FT_FaceRec_;
struct FT_GlyphSlotRec_;

namespace gdi {

struct FontMetrics {
  int height = 16;  // cell height: ascent + descent
  int ascent = 14;
  int descent = 2;
  int internalLeading = 0;
  int aveCharWidth = 8;
  int maxCharWidth = 16;
  int weight = 400;
  bool fixedPitch = true;  // every single-byte character one cell, every double-byte two
  int overhang = 0;        // how far a slanted (italic) glyph reaches past its advance
};

struct Glyph {
  int16_t offsetX = 0;  // from the pen position to the mask's left column
  int16_t offsetY = 0;  // from the cell top to the mask's top row
  int16_t width = 0;
  int16_t height = 0;
  int16_t advance = 0;
  uint32_t firstRun = 0;  // the glyph's runs of set pixels in the run pool
  uint32_t runCount = 0;
};

// A horizontal run of set pixels of a glyph, relative to the glyph's (offsetX, offsetY).
struct GlyphRun {
  int16_t y;
  int16_t x;
  int16_t length;
};

// Where a font comes from and at what size.
struct FaceSource {
  std::string path;
  int index = 0;
  bool bitmapStrike = false;  // use the file's bitmap strike as it is (no scaling)
  int yPixels = 16;           // em height in pixels (outline fonts)
  int xPixels = 0;            // em width in pixels; 0: same as yPixels
  std::string faceName;       // Shift-JIS, what GetTextFace reports
  bool underline = false;
  bool strikeOut = false;
  bool bold = false;    // drawn thicker by one pixel, as bold is made from a plain face
  bool italic = false;  // drawn slanted, likewise
};

class FontFace {
 public:
  // Opens and sizes the face; nullptr when the file cannot be used.
  static std::shared_ptr<FontFace> Open(const FaceSource& source);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const FontMetrics& metrics() const { return m_metrics; }
  const std::string& faceName() const { return m_source.faceName; }
  bool underline() const { return m_source.underline; }
  bool strikeOut() const { return m_source.strikeOut; }
  bool bold() const { return m_source.bold; }
  bool italic() const { return m_source.italic; }

  // The glyph of one character: `code` is the byte, or lead * 256 + trail.
  const Glyph& GlyphFor(uint16_t code);
  const GlyphRun* Runs(const Glyph& g) const { return m_runPool.data() + g.firstRun; }
  // Advance of one character in pixels.
  int Advance(uint16_t code, int bytes) {
    return m_metrics.fixedPitch ? bytes * m_metrics.aveCharWidth : GlyphFor(code).advance;
  }
  // Width of a Shift-JIS string (a double-byte character is never split).
  int TextWidth(std::string_view sjis);

  // Size of the face along an axis at a given em size, for the mapper's sizing steps.
  int AdvanceOfChar(char32_t c);

  // The glyph of one Unicode character, for the wide-character calls: the face's own
  // picture, else an installed font's that has the character (sized to this face's cell),
  // else a box. Its advance is the picture's own width, in a fixed-pitch face one or two
  // cells; a control character is one blank cell.
  const Glyph& WideGlyphFor(char32_t c);

 private:
  explicit FontFace(const FaceSource& source) : m_source(source) {}
  bool Size();
  void MeasureMetrics();
  Glyph RenderGlyph(uint16_t code);
  Glyph RenderWide(char32_t c);
  Glyph BoxGlyph(int cell);
  // Loads and renders the 1-bit picture of `c` into the face's slot; false when it has none.
  static bool LoadPicture(FT_FaceRec_* face, char32_t c);
  // The rendered picture in `slot` as a glyph of this face in a cell `cell` pixels wide.
  Glyph Rasterise(FT_GlyphSlotRec_* slot, int cell);

  FaceSource m_source;
  std::shared_ptr<const hostsvc::FileBytes> m_file;  // in memory, outlives m_face
  FT_FaceRec_* m_face = nullptr;
  FontMetrics m_metrics;
  std::vector<int32_t> m_index;  // code -> glyph number, -1 not yet rendered
  std::vector<Glyph> m_glyphs;
  std::unordered_map<char32_t, int32_t> m_wideIndex;  // code point -> glyph number
  int m_wideGeneration = 0;                           // of the fallback fonts it was made with
  std::vector<GlyphRun> m_runPool;
};

// The next character of `s` from `i`: its code and byte count (1 or 2).
inline uint16_t NextChar(std::string_view s, size_t i, int* bytes) {
  unsigned char lead = static_cast<unsigned char>(s[i]);
  bool dbcs = IsDBCSLeadByte(lead) && i + 1 < s.size();
  *bytes = dbcs ? 2 : 1;
  return dbcs ? static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(s[i + 1])) : lead;
}

}  // namespace gdi
