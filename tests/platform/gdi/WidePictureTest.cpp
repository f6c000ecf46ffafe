// A picture of host names drawn by the wide-character calls, against its reference: drawn
// with the tests' copy of the system font and no fallback font, so it follows no package.
#include <gtest/gtest.h>

#include <string>

#include "platform/win/gdi/DcTarget.h"
#include "platform/win/gdi/FallbackFonts.h"
#include "platform/win/gdi/FontMapper.h"
#include "platform/win/gdi/WideText.h"
#include "platform/win/gdi/WinGdi.h"
#include "tests/support/ScreenReference.h"

namespace {

TEST(WidePictureTest, AccentsHangulIdeographsEmojiAndAnUnassignedCodePoint) {
  gdi::SetSystemFontFile(NUVW_PINNED_SYSTEM_FONT);
  gdi::SetFallbackFontFiles({});
  gdi::Surface surface;
  surface.resize(232, 40, 0xFFFFFF);
  HDC dc = gdi::CreateTargetDC(gdi::DcTarget{&surface, {0, 0}, {0, 0, 232, 40}, nullptr});
  const std::string names[] = {
      "caf\xC3\xA9 \xED\x95\x9C\xEA\xB8\x80 \xE6\x97\xA5\xE6\x9C\xAC "  // café 한글 日本
      "\xF0\x9F\x98\x80 \xCD\xB8|",                                     // 😀, U+0378
      "Report number 1.txt",
  };
  TextOutW(dc, 4, 2, names[0].c_str(), -1);
  // The second name cut to a column, on a coloured opaque background.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(0, 0, 128));
  SetTextColor(dc, RGB(255, 255, 255));
  std::string cut = gdi::CutTextToWidth(dc, names[1], 100);
  TextOutW(dc, 4, 22, cut.c_str(), -1);
  DeleteDC(dc);
  const std::string path = testkit::CheckedShotPath("wide-text.png");
  ASSERT_TRUE(gdi::WritePng(surface, path.c_str()));
  EXPECT_TRUE(testkit::MatchesReference(path, "wide-text"));
}

}  // namespace
