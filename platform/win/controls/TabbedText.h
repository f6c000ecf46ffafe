// Text with tabs as edits and list boxes show it: tab stops given in dialog units (a quarter
// of the font's average character width), character widths cached per font.
#pragma once

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/win/base/Sjis.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/user/MouseWheel.h"
#include "platform/win/user/WinUser.h"

namespace win::ctl {

class TabStops {
 public:
  // No stops: every 32 dialog units. One stop: repeats at that distance. More: at those
  // places, then every 32 dialog units... as Windows does, past the last one a tab is a blank.
  void Set(const int* dialogUnits, int count, int aveCharWidth);
  void SetAveCharWidth(int aveCharWidth);
  // The first stop right of x (both relative to the text's origin).
  int Next(int x) const;

 private:
  std::vector<int> m_units;  // as given
  std::vector<int> m_pixels;
  int m_interval = 64;
  int m_aveCharWidth = 8;
  void Recompute();
};

// Widths of single characters of one font (no kerning: a run's width is the sum).
class CharWidths {
 public:
  void Reset(HDC dc);  // measures with the font selected in dc from now on
  // Width of the character at text[pos]; *bytes receives its length (1 or 2).
  int At(std::string_view text, size_t pos, size_t* bytes);
  int LineHeight() const { return m_height; }
  int AveCharWidth() const { return m_ave; }

 private:
  HDC m_dc = nullptr;
  std::array<int, 256> m_single{};
  std::unordered_map<unsigned, int> m_double;
  int m_height = 16;
  int m_ave = 8;
};

// Width of a line of text with its tabs expanded.
int TabbedWidth(CharWidths& widths, const TabStops& stops, std::string_view text);
// Byte offset in `text` of the character boundary nearest to x (relative to the origin).
size_t TabbedOffsetAt(CharWidths& widths, const TabStops& stops, std::string_view text, int x);
// x of byte offset `pos` (a character boundary) relative to the origin.
int TabbedXOf(CharWidths& widths, const TabStops& stops, std::string_view text, size_t pos);
// Draws the bytes [from, to) of a line whose origin is (x, y), with tabs expanded (each
// tab-free piece one TextOut); tab stops stay relative to the line's origin.
void DrawTabbed(HDC dc, int x, int y, std::string_view text, CharWidths& widths,
                const TabStops& stops, size_t from = 0, size_t to = std::string_view::npos);

}  // namespace win::ctl
