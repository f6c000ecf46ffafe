#include "platform/win/gdi/FontMapper.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include <cstring>
#include <map>
#include <optional>

#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/gdi/InstalledFonts.h"

namespace gdi {
namespace {

// The system font: Unifont's 8 x 16 bitmap strike (ascent 14), one picture per character.
constexpr const char* kSystemFontFile = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
constexpr const char* kSystemFace = "System";
constexpr const char* kFallbackFamily = "IPAGothic";
// The system font exists in one size only. As the mapper does for a raster face, every
// requested height below this one gets the 16-pixel bitmap (so the display font's default
// request, height -12 width -8, draws crisp 8 x 16 cells); from here on an outline Japanese
// gothic at the requested size is nearer and is used instead, still reported as "System".
constexpr int kSystemLargestBitmapRequest = 23;
constexpr int kDefaultPixels = 16;

std::string& SystemFontFile() {
  static std::string file = kSystemFontFile;
  return file;
}

bool SameFamily(const char* a, const char* b) {
  return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a),
                            reinterpret_cast<const FcChar8*>(b)) == 0;
}

// The file of the installed family named `utf8`, or nothing when no family has that name.
std::optional<std::pair<std::string, int>> FindFamily(const std::string& utf8, bool exact) {
  FcConfig* config = InstalledFonts();
  if (!config) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str()));
  if (!exact) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<std::pair<std::string, int>> found;
  bool named = !exact;
  FcChar8* family = nullptr;
  for (int n = 0; exact && FcPatternGetString(match, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
    if (SameFamily(reinterpret_cast<const char*>(family), utf8.c_str())) named = true;
  }
  FcChar8* file = nullptr;
  int index = 0;
  if (named && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found.emplace(reinterpret_cast<const char*>(file), index);
  }
  FcPatternDestroy(match);
  return found;
}

std::string FaceNameOf(const LOGFONT& lf) {
  size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
  return std::string(lf.lfFaceName,
                     win::CutToCharBoundary(std::string_view(lf.lfFaceName, n), LF_FACESIZE - 1));
}

bool IsSystemFace(const std::string& face) {
  return face.empty() || SameFamily(face.c_str(), kSystemFace);
}

// Requests that end in the same face at the same size share one FontFace and its glyphs.
std::shared_ptr<FontFace> OpenShared(const FaceSource& source) {
  static std::map<std::string, std::shared_ptr<FontFace>> faces;
  std::string key = source.path + '\0' + std::to_string(source.index) + ',' +
                    std::to_string(source.bitmapStrike) + ',' + std::to_string(source.yPixels) +
                    ',' + std::to_string(source.xPixels) + ',' + std::to_string(source.underline) +
                    std::to_string(source.strikeOut) + std::to_string(source.bold) +
                    std::to_string(source.italic) + '\0' + source.faceName;
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  std::shared_ptr<FontFace> face = FontFace::Open(source);
  if (face) faces.emplace(key, face);
  return face;
}

// Step 1: sizes an outline face so that its em (negative height) or its cell (positive
// height) is the requested height. Step 2: widens or narrows it to the requested width.
std::shared_ptr<FontFace> OpenOutlineSized(FaceSource source, const LOGFONT& lf) {
  int h = lf.lfHeight;
  source.yPixels = h < 0 ? -h : h > 0 ? h : kDefaultPixels;
  std::shared_ptr<FontFace> face = OpenShared(source);
  if (!face) return nullptr;
  if (h > 0 && face->metrics().height > h) {
    for (int y = source.yPixels - 1; y >= 1; --y) {
      source.yPixels = y;
      std::shared_ptr<FontFace> smaller = OpenShared(source);
      if (!smaller) break;
      face = smaller;
      if (face->metrics().height <= h) break;
    }
  }
  int w = lf.lfWidth < 0 ? -lf.lfWidth : lf.lfWidth;
  int ave = face->metrics().aveCharWidth;
  if (w > 0 && ave > 0 && ave != w) {
    source.xPixels = std::max(1, (source.yPixels * w + ave / 2) / ave);
    if (std::shared_ptr<FontFace> wide = OpenShared(source)) face = wide;
  }
  return face;
}

std::shared_ptr<FontFace> OpenSystemBitmap(FaceSource source) {
  source.path = SystemFontFile();
  source.bitmapStrike = true;
  source.faceName = kSystemFace;
  return OpenShared(source);
}

std::shared_ptr<FontFace> OpenFallback(FaceSource source, const LOGFONT& lf) {
  if (auto file = FindFamily(kFallbackFamily, false)) {
    source.path = file->first;
    source.index = file->second;
    if (source.faceName.empty()) source.faceName = kFallbackFamily;
    if (auto face = OpenOutlineSized(source, lf)) return face;
  }
  return OpenSystemBitmap(source);
}

std::shared_ptr<FontFace> Realise(const LOGFONT& lf, const std::string& face) {
  FaceSource source;
  source.underline = lf.lfUnderline != 0;
  source.strikeOut = lf.lfStrikeOut != 0;
  source.bold = lf.lfWeight >= 600;
  source.italic = lf.lfItalic != 0;
  if (IsSystemFace(face)) {
    int h = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (h <= kSystemLargestBitmapRequest) {
      if (auto f = OpenSystemBitmap(source)) return f;
    }
    source.faceName = kSystemFace;
    if (h > kSystemLargestBitmapRequest) return OpenFallback(source, lf);
    // No bitmap file: the gothic sized to the system font's 8 x 16 cell stands in.
    LOGFONT cell = lf;
    cell.lfHeight = 16;
    cell.lfWidth = 8;
    return OpenFallback(source, cell);
  }
  std::string utf8 = win::ToUtf8(face);
  if (auto file = FindFamily(utf8, true)) {
    source.path = file->first;
    source.index = file->second;
    source.faceName = face;
    if (auto f = OpenOutlineSized(source, lf)) return f;
  }
  // An unknown face: a Japanese gothic stands in, and says so through GetTextFace.
  return OpenFallback(source, lf);
}

}  // namespace

FcConfig* InstalledFonts() {
  static FcConfig* config = FcInitLoadConfigAndFonts();
  return config;
}

std::shared_ptr<FontFace> MapLogFont(const LOGFONT& lf) {
  static std::map<std::string, std::shared_ptr<FontFace>> cache;
  std::string face = FaceNameOf(lf);
  std::string key = AnsiUpperString(face) + '\0' + std::to_string(lf.lfHeight) + ',' +
                    std::to_string(lf.lfWidth) + ',' + std::to_string(lf.lfUnderline ? 1 : 0) +
                    std::to_string(lf.lfStrikeOut ? 1 : 0) +
                    std::to_string(lf.lfWeight >= 600 ? 1 : 0) +
                    std::to_string(lf.lfItalic ? 1 : 0);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::shared_ptr<FontFace> realised = Realise(lf, face);
  cache.emplace(key, realised);
  return realised;
}

void SetSystemFontFile(const std::string& path) {
  SystemFontFile() = path;
}

LOGFONT SystemLogFont() {
  LOGFONT lf{};
  lf.lfHeight = 16;
  lf.lfWidth = 8;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  std::strcpy(lf.lfFaceName, kSystemFace);
  return lf;
}

std::vector<std::string> ListFontFaces() {
  std::vector<std::string> names{kSystemFace};
  FcConfig* config = InstalledFonts();
  if (!config) return names;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    auto sjis = win::Utf8ToCp932(reinterpret_cast<const char*>(family), true);
    if (sjis && !sjis->empty() && sjis->size() < LF_FACESIZE) names.push_back(*sjis);
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace gdi

// fontconfig loses a few hundred bytes while it parses the system's configuration files;
// leak checking in every program that draws text would otherwise report it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
