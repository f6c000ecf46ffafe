// DrawText's layout: prefix characters, tab expansion, line ends and word breaking of
// Shift-JIS text, measured in a given font. Breaks fall on character boundaries only: after
// a blank, beside a double-byte character (Japanese text breaks between any two of them),
// and inside an over-long word when nothing else fits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/base/WinTypes.h"

namespace gdi {

class FontFace;

struct LaidOutLine {
  std::string text;
  int width = 0;
  int underline = -1;  // byte offset in `text` of the character the prefix marks, or -1
};

// Removes prefix marks: "&x" marks x, "&&" is one "&". Returns the marked byte, or -1.
std::string StripPrefix(std::string_view text, int* marked);

// Splits `text` into lines as DrawText with `format` shows them in `maxWidth` pixels.
std::vector<LaidOutLine> LayOutText(FontFace& font, std::string_view text, UINT format,
                                    int maxWidth);

}  // namespace gdi
