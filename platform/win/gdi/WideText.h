// Fitting UTF-8 text (host names) into a column: what the wide-character calls draw, cut
// with "…" where it does not fit.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/base/WinTypes.h"

namespace gdi {

// `utf8` as it fits `width` pixels in the DC's font: the whole text when it fits, else its
// longest head of whole characters followed by "…" (only "…", or nothing, in a very narrow
// column). Invalid bytes read as U+FFFD, as the drawing calls show them.
std::string CutTextToWidth(HDC dc, std::string_view utf8, int width);

}  // namespace gdi
