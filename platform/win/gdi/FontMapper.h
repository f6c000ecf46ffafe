// From a logical font (LOGFONT) to a realised font, the way the system's font mapper picks:
// the face by name through fontconfig, a Japanese gothic face when the name is unknown, and
// the bitmap system font for "System".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/FontList.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {

// The realised font for `logFont` (shared: the same request gives the same FontFace). Never
// null while any font file can be opened.
std::shared_ptr<FontFace> MapLogFont(const LOGFONT& logFont);

// The LOGFONT of the stock system font.
LOGFONT SystemLogFont();

// The file of the system font's bitmap strike (the installed Unifont by default). Tests pin
// it to a copy of their own before the first font is realised, so their pictures do not
// follow the installed font package.
void SetSystemFontFile(const std::string& path);

}  // namespace gdi
