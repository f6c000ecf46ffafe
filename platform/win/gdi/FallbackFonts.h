// Installed fonts that stand in for characters a face has no picture of (emoji and other
// characters beyond the system font's plane), found through fontconfig.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gdi {

class FontFace;

// An outline face at `pixels` em height that has a picture of `c`, or null when no installed
// font has one. The same request gives the same face.
std::shared_ptr<FontFace> FallbackFaceFor(char32_t c, int pixels);

// Tests pin the fallbacks to these files, tried in order (none at all when empty), so their
// pictures do not follow the installed font packages.
void SetFallbackFontFiles(const std::vector<std::string>& files);
// Changes whenever the fallbacks are pinned, so faces drop the glyphs they drew before.
int FallbackFontsGeneration();

}  // namespace gdi
