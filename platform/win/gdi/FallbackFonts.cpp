#include "platform/win/gdi/FallbackFonts.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/InstalledFonts.h"

namespace gdi {
namespace {

std::optional<std::vector<std::string>>& PinnedFiles() {
  static std::optional<std::vector<std::string>> files;
  return files;
}

// Installed outline fonts with `c`, best match first.
int& Generation() {
  static int generation = 0;
  return generation;
}

std::vector<std::string> InstalledFilesWith(char32_t c) {
  std::vector<std::string> files;
  FcConfig* config = InstalledFonts();
  if (!config) return files;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* chars = FcCharSetCreate();
  FcCharSetAddChar(chars, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, chars);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  for (int i = 0; sorted && i < sorted->nfont; ++i) {
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    FcPattern* font = sorted->fonts[i];
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
        !FcCharSetHasChar(has, c) ||
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
      continue;
    }
    files.emplace_back(reinterpret_cast<const char*>(file));
    if (files.size() == 4) break;  // enough to get past a colour-only font
  }
  if (sorted) FcFontSetDestroy(sorted);
  FcPatternDestroy(pattern);
  FcCharSetDestroy(chars);
  return files;
}

std::shared_ptr<FontFace> FaceOf(const std::string& file, int pixels) {
  static std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> faces;
  auto key = std::make_pair(file, pixels);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  FaceSource source;
  source.path = file;
  source.yPixels = pixels;
  std::shared_ptr<FontFace> face = FontFace::Open(source);
  faces.emplace(key, face);
  return face;
}

}  // namespace

std::shared_ptr<FontFace> FallbackFaceFor(char32_t c, int pixels) {
  const std::vector<std::string> files = PinnedFiles() ? *PinnedFiles() : InstalledFilesWith(c);
  for (const std::string& file : files) {
    std::shared_ptr<FontFace> face = FaceOf(file, pixels);
    if (face && face->AdvanceOfChar(c) > 0) return face;
  }
  return nullptr;
}

void SetFallbackFontFiles(const std::vector<std::string>& files) {
  PinnedFiles() = files;
  ++Generation();
}

int FallbackFontsGeneration() {
  return Generation();
}

}  // namespace gdi
