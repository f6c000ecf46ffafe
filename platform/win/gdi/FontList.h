// The face names a font dialog can offer.
#pragma once

#include <string>
#include <vector>

namespace gdi {

// "System" and every installed family that can show Japanese, in Shift-JIS, sorted, each
// short enough for LOGFONT's face name.
std::vector<std::string> ListFontFaces();

}  // namespace gdi
