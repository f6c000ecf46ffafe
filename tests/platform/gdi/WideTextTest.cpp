// The wide-character text calls: UTF-8 host names drawn with each character's own glyph.
#include <sys/stat.h>

#include <string>

#include "GdiFixture.h"
#include "platform/win/gdi/FallbackFonts.h"
#include "platform/win/gdi/WideText.h"

namespace {

constexpr const char* kEmoji = "\xF0\x9F\x98\x80";  // U+1F600
constexpr const char* kUnassigned = "\xCD\xB8";     // U+0378
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class WideTextTest : public GdiTest {
 protected:
  // The base SetUp comes first because it makes the DC. The fallback list is set outside the
  // fixture, so emptying it before each test keeps a font given in one test out of the next.
  void SetUp() override {
    GdiTest::SetUp();
    gdi::SetFallbackFontFiles({});  // no font stands in unless a test says so
  }
  static bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  // The length handed over is in bytes, not characters: "é" is one cell of 8 pixels but counts as
  // 2. The extent packs the width in its low word and the height in its high word.
  int Width(const std::string& utf8) {
    return LOWORD(GetTextExtentW(dc, utf8.data(), static_cast<int>(utf8.size())));
  }
};

TEST_F(WideTextTest, EachCharacterTakesItsGlyphsOwnCell) {
  struct Case {
    const char* utf8;
    int width;
  };
  // Cells are 8 or 16 pixels wide, so "café.txt" is 8 characters of 8, or 64. The literal before
  // "A" is split because \x97A would be read as one longer hex escape; its cut sequence takes 8
  // and the A another 8.
  const Case cases[] = {
      {"e", 8},
      {"\xC3\xA9", 8},                   // é
      {"\xED\x95\x9C\xEA\xB8\x80", 32},  // 한글
      {"\xE6\x97\xA5", 16},              // 日
      {"caf\xC3\xA9.txt", 64},
      {kEmoji, 16},      // no font: a box two cells wide
      {kUnassigned, 8},  // no font: a box one cell wide
      {"\xFF", 8},       // a stray byte reads as U+FFFD
      {"\xE6\x97", 8},   // so does a cut sequence, once
      {"\xE6\x97"
       "A",
       16},
      {"\t", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(Width(c.utf8), c.width) << c.utf8;
  EXPECT_EQ(GetTextExtentW(dc, "\xE6\x97\xA5", -1), MAKELONG(16, 16));
}

TEST_F(WideTextTest, AsciiDrawsAndReportsAsTextOutDoes) {
  // Same pixels and the same cell under every background mode, colour and clip.
  struct Case {
    int bkMode;
    bool clipped;
  };
  for (Case c : {Case{TRANSPARENT, false}, Case{OPAQUE, false}, Case{OPAQUE, true}}) {
    SetBkMode(dc, c.bkMode);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    // The text cell runs from (1, 2) to (17, 18), so this rectangle cuts it on the left, the right
    // and the bottom.
    RECT cut{2, 0, 13, 12};
    ExtTextOut(dc, 1, 2, c.clipped ? ETO_CLIPPED : 0, &cut, "Ab", 2, nullptr);
    Rows classic = Picture(0, 0, 32, 24);
    RECT classicBounds = sink.runs.back().bounds;
    // Make gives a new DC on a white surface, so modes and colours have to be set again. The sink
    // is kept, which is why two runs are counted below.
    Make(32, 24);
    SetBkMode(dc, c.bkMode);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    ExtTextOutW(dc, 1, 2, c.clipped ? ETO_CLIPPED : 0, &cut, "Ab", 2);
    EXPECT_EQ(Picture(0, 0, 32, 24), classic) << c.bkMode << c.clipped;
    ASSERT_EQ(sink.runs.size(), 2u);
    EXPECT_EQ(sink.runs.back().text, "Ab");
    EXPECT_TRUE(Same(sink.runs.back().bounds, classicBounds));
    // The text is reported before the paint that follows it, so it is the last event but one.
    EXPECT_EQ(sink.events[sink.events.size() - 2], "wide text");
    // Assigning in place empties the records while the DC's pointer to the sink stays good;
    // without it the next round would count more than two runs.
    sink = RecordingSink{};
    Make(32, 24);
  }
}

TEST_F(WideTextTest, RunsReachTheSinkInValidUtf8) {
  Make(200, 24);
  std::string name = std::string("\xED\x95\x9C caf\xC3\xA9 ") + kEmoji + "\xFF";
  TextOutW(dc, 3, 4, name.c_str(), -1);
  ASSERT_EQ(sink.runs.size(), 1u);
  EXPECT_EQ(sink.runs[0].text, std::string("\xED\x95\x9C caf\xC3\xA9 ") + kEmoji + "\xEF\xBF\xBD");
  // The widths are 한 16, a space 8, "café" 32, a space 8, the emoji 16 and the replaced byte 8: 88
  // pixels, from x = 3 to 91.
  RECT cell{3, 4, 3 + 16 + 8 + 32 + 8 + 16 + 8, 20};
  EXPECT_TRUE(Same(sink.runs[0].bounds, cell));
}

TEST_F(WideTextTest, ACharacterNoFontHasIsABoxNotAnUnderscore) {
  TextOutW(dc, 0, 0, kUnassigned, -1);
  Rows box = Picture(0, 0, 8, 16);
  EXPECT_EQ(box, (Rows{"........", "........", "........", ".######.", ".#....#.", ".#....#.",
                       ".#....#.", ".#....#.", ".#....#.", ".#....#.", ".#....#.", ".#....#.",
                       ".#....#.", ".######.", "........", "........"}));
  Make(32, 24);
  TextOut(dc, 0, 0, "_", 1);
  EXPECT_NE(Picture(0, 0, 8, 16), box);
  Make(32, 24);
  TextOutW(dc, 0, 0, kEmoji, -1);
  // Row 3 is the top edge of the box, here 14 pixels across two cells with a blank column at each
  // side.
  EXPECT_EQ(Picture(0, 0, 16, 16)[3], ".##############.");
}

TEST_F(WideTextTest, AnInstalledFontDrawsWhatTheSystemFontLacks) {
  struct stat st {};
  if (stat(kFallbackFile, &st) != 0) GTEST_SKIP() << kFallbackFile << " is not installed";
  gdi::SetFallbackFontFiles({kFallbackFile});
  TextOutW(dc, 0, 0, kEmoji, -1);
  EXPECT_EQ(Width(kEmoji), 16);
  Rows face = Picture(0, 0, 16, 16);
  EXPECT_NE(face[3], ".##############.");
  // A blank cell would also differ from the box, so some ink is asked for too.
  EXPECT_GT(Inked(), 20);
  // The picture stays in its cell.
  for (const std::string& row : Picture(16, 0, 16, 24)) EXPECT_EQ(row, std::string(16, '.'));
  for (const std::string& row : Picture(0, 16, 16, 8)) EXPECT_EQ(row, std::string(16, '.'));
}

TEST_F(WideTextTest, CutToAColumnEndsInAnEllipsis) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語: 48 px
  struct Case {
    std::string text;
    int width;
    std::string cut;
  };
  // The ellipsis takes 8 pixels. At 47, two characters and the ellipsis make 40 and fit; at 39
  // they do not, so one character stays, for 24. Nine letters of "Report number 1.txt" and the
  // ellipsis fill 80 exactly. Text that fits is still returned with its stray bytes replaced.
  const Case cases[] = {
      {japanese, 48, japanese},
      {japanese, 47, "\xE6\x97\xA5\xE6\x9C\xAC" + ellipsis},
      {japanese, 39, "\xE6\x97\xA5" + ellipsis},  // never half a character
      {"Report number 1.txt", 80, "Report nu" + ellipsis},
      {std::string("a") + kEmoji + "b", 24, "a" + ellipsis},
      {"abc", 8, ellipsis},
      {"abc", 7, ""},
      {"ab\xFF", 40, "ab\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gdi::CutTextToWidth(dc, c.text, c.width), c.cut) << c.text << " " << c.width;
    if (!c.cut.empty()) {
      EXPECT_LE(Width(c.cut), c.width) << c.text;
    }
  }
}

}  // namespace
