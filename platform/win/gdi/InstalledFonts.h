// The fontconfig configuration of the installed fonts, loaded once and shared by the font
// mapper and the fallback fonts.
#pragma once

struct _FcConfig;

namespace gdi {

_FcConfig* InstalledFonts();

}  // namespace gdi
