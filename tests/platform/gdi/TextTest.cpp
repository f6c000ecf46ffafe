#include <algorithm>
#include <cstring>
#include <string>

#include "GdiFixture.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/gdi/FontList.h"

namespace {

LOGFONT Face(const char* name, int height, int width = 0) {
  LOGFONT lf{};
  lf.lfHeight = static_cast<SHORT>(height);
  lf.lfWidth = static_cast<SHORT>(width);
  std::strncpy(lf.lfFaceName, name, LF_FACESIZE - 1);
  return lf;
}

int Extent(HDC dc, const std::string& s) {
  return LOWORD(GetTextExtent(dc, s.data(), static_cast<int>(s.size())));
}

TEST_F(GdiTest, SystemFontCellsAreEightBySixteen) {
  EXPECT_EQ(GetTextExtent(dc, "O", 1), MAKELONG(8, 16));
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent, 14);
  EXPECT_EQ(tm.tmDescent, 2);
  EXPECT_EQ(tm.tmAveCharWidth, 8);
  EXPECT_EQ(tm.tmMaxCharWidth, 16);
  EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
  char face[LF_FACESIZE];
  EXPECT_EQ(GetTextFace(dc, sizeof face, face), 6);
  EXPECT_STREQ(face, "System");
  EXPECT_EQ(GetTextFace(dc, 4, face), 3);  // cut to the buffer
  EXPECT_STREQ(face, "Sys");
}

TEST_F(GdiTest, WidthsFollowTheByteCountOfEachCharacter) {
  struct Case {
    const char* utf8;
    int width;
  } cases[] = {
      {"A", 8},     {"日", 16},   {"表ソ", 32},  // second bytes are 0x5C
      {"ﾌｧｲﾙ", 32}, {"A日b", 32}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Extent(dc, win::ToCp932(c.utf8)), c.width) << c.utf8;
  // A lead byte cut off at the end of the text counts as one byte.
  EXPECT_EQ(Extent(dc, "A\x95"), 16);
}

TEST_F(GdiTest, DoubleByteCharacterWithBackslashTrailIsOneGlyph) {
  Make(40, 16);
  std::string hyou = "\x95\x5C";  // 表
  TextOut(dc, 0, 0, hyou.data(), 2);
  ASSERT_EQ(sink.runs.size(), 1u);
  EXPECT_EQ(sink.runs[0].text, hyou);
  EXPECT_EQ(sink.runs[0].bounds.right, 16);
  gdi::Surface drawn = surface;
  Make(40, 16);
  TextOut(dc, 0, 0, "\x95", 1);
  TextOut(dc, 8, 0, "\\", 1);
  EXPECT_NE(drawn.pixels, surface.pixels);
  // The whole glyph lies in its 16-pixel cell.
  int inkedInCell = 0, inkedOutside = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (drawn.at(x, y) != 0xFFFFFF) (x < 16 ? inkedInCell : inkedOutside)++;
    }
  }
  EXPECT_GT(inkedInCell, 20);
  EXPECT_EQ(inkedOutside, 0);
}

TEST_F(GdiTest, FontRequestsMapToFacesAndSizes) {
  struct Case {
    LOGFONT lf;
    const char* face;
    int charW, charH;
  } cases[] = {
      // The display font's default request gets the crisp 16-pixel system bitmap.
      {Face("System", -12, -8), "System", 8, 16},
      {Face("", 0), "System", 8, 16},
      {Face("IPAGothic", -16), "IPAGothic", 8, 17},
      {Face("IPAGothic", -12), "IPAGothic", 6, 13},
      {Face("IPAGothic", -12, -8), "IPAGothic", 8, 13},
      {Face("IPAGothic", 13), "IPAGothic", 6, 13},  // positive: the whole cell
      {Face("No Such Face", -12), "IPAGothic", 6, 13},
      // Far above the bitmap's size, the system face is an outline gothic.
      {Face("System", -24), "System", 12, 25},
  };
  for (const Case& c : cases) {
    HFONT font = CreateFontIndirect(&c.lf);
    ASSERT_NE(font, nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFace(dc, sizeof face, face);
    DWORD o = GetTextExtent(dc, "O", 1);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_STREQ(face, c.face) << c.lf.lfFaceName << " " << c.lf.lfHeight;
    EXPECT_EQ(LOWORD(o), c.charW) << c.lf.lfFaceName << " " << c.lf.lfHeight;
    EXPECT_EQ(HIWORD(o), c.charH) << c.lf.lfFaceName << " " << c.lf.lfHeight;
    EXPECT_EQ(tm.tmHeight, c.charH);
    EXPECT_EQ(Extent(dc, win::ToCp932("日")), 2 * c.charW);
    SelectObject(dc, old);
    DeleteObject(font);
  }
}

TEST_F(GdiTest, BoldItalicAndUnderlinedFacesKeepTheirCells) {
  Make(40, 16);
  LOGFONT lf{};
  GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  lf.lfUnderline = 1;
  HFONT font = CreateFontIndirect(&lf);
  SelectObject(dc, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmUnderlined, 1);
  EXPECT_EQ(GetTextExtent(dc, "O", 1), MAKELONG(8, 16));
  TextOut(dc, 0, 0, "ll", 2);
  int plain = 0;
  for (int x = 0; x < 16; ++x) plain += surface.at(x, 15) == 0;
  EXPECT_EQ(plain, 16);  // the underline runs under both cells, on the bottom row
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);

  lf.lfItalic = 1;
  HFONT italic = CreateFontIndirect(&lf);
  SelectObject(dc, italic);
  GetTextMetrics(dc, &tm);
  EXPECT_EQ(tm.tmItalic, 1);
  EXPECT_EQ(tm.tmOverhang, 3);  // the slant of 16 rows; advances stay 8 and 16
  EXPECT_EQ(GetTextExtent(dc, "O", 1), MAKELONG(8, 16));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(italic);
}

TEST_F(GdiTest, FontListOffersSystemAndJapaneseFaces) {
  std::vector<std::string> faces = gdi::ListFontFaces();
  EXPECT_NE(std::find(faces.begin(), faces.end(), "System"), faces.end());
  EXPECT_NE(std::find(faces.begin(), faces.end(), "IPAGothic"), faces.end());
  EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
}

// What is drawn stays inside what is measured, in every face and size.
TEST_F(GdiTest, DrawnTextStaysInsideItsMeasuredCell) {
  LOGFONT slanted = Face("System", 16);
  slanted.lfItalic = 1;
  slanted.lfWeight = FW_BOLD;
  const LOGFONT fonts[] = {Face("System", 16),         Face("IPAGothic", -12),
                           Face("IPAGothic", -12, -8), Face("IPAGothic", -20),
                           Face("IPAPGothic", -14),    slanted};
  // Bytes CP932 leaves undefined (0x80, 0xA0, 0xFD) draw the replacement character.
  std::string text = win::ToCp932("Wjg|日本ｸﾞ表") + "\x80\xA0\xFD";
  for (const LOGFONT& lf : fonts) {
    Make(200, 40);
    HFONT font = CreateFontIndirect(&lf);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 10, 10, text.data(), static_cast<int>(text.size()));
    SIZE size{};
    GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);  // a slanted face may reach past the extent by its overhang
    int outside = 0, inside = 0;
    for (int y = 0; y < surface.height; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        if (surface.at(x, y) == 0xFFFFFF) continue;
        bool in = x >= 10 && x < 10 + size.cx + tm.tmOverhang + 1 && y >= 10 && y < 10 + size.cy;
        (in ? inside : outside)++;
      }
    }
    EXPECT_EQ(outside, 0) << lf.lfFaceName << " " << lf.lfHeight;
    EXPECT_GT(inside, 50) << lf.lfFaceName << " " << lf.lfHeight;
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }
}

// Any bytes at all (lone lead bytes, control bytes, a lead byte at the very end) are drawn
// and measured alike, and a run's reported cell is as wide as its measured extent.
TEST_F(GdiTest, ArbitraryBytesAreMeasuredAsTheyAreDrawn) {
  Make(1200, 60);
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0xFF;
  };
  for (int round = 0; round < 300; ++round) {
    std::string text(next() % 40, '\0');
    for (char& c : text) c = static_cast<char>(next());
    int len = static_cast<int>(text.size());
    sink.runs.clear();
    TextOut(dc, 0, 0, text.data(), len);
    int width = LOWORD(GetTextExtent(dc, text.data(), len));
    if (len > 0) {
      ASSERT_EQ(sink.runs.size(), 1u);
      EXPECT_EQ(sink.runs[0].bounds.right - sink.runs[0].bounds.left, width);
    }
    RECT box{0, 20, 37, 60};
    DrawText(dc, text.data(), len, &box, DT_WORDBREAK | DT_EXPANDTABS);
    TabbedTextOut(dc, 0, 40, text.data(), len, 0, nullptr, 0);
  }
}

TEST_F(GdiTest, BackgroundModeDecidesWhetherTheCellIsFilled) {
  Make(20, 16);
  SetBkColor(dc, RGB(255, 0, 0));
  TextOut(dc, 0, 0, " ", 1);
  EXPECT_EQ(surface.at(0, 0), 0xFF0000u);
  EXPECT_EQ(surface.at(7, 15), 0xFF0000u);
  EXPECT_EQ(surface.at(8, 0), 0xFFFFFFu);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 8, 0, " ", 1);
  EXPECT_EQ(surface.at(8, 0), 0xFFFFFFu);
}

TEST_F(GdiTest, TextAlignmentAndCurrentPosition) {
  Make(100, 40);
  struct Case {
    UINT align;
    int x, y;
    int runX, runY;
  } cases[] = {
      {TA_LEFT | TA_TOP, 50, 20, 50, 20}, {TA_RIGHT, 50, 20, 34, 20},   {TA_CENTER, 50, 20, 42, 20},
      {TA_BOTTOM, 50, 20, 50, 4},         {TA_BASELINE, 50, 20, 50, 6},
  };
  for (const Case& c : cases) {
    sink.runs.clear();
    SetTextAlign(dc, c.align);
    TextOut(dc, c.x, c.y, "ab", 2);
    ASSERT_EQ(sink.runs.size(), 1u);
    EXPECT_EQ(sink.runs[0].x, c.runX) << c.align;
    EXPECT_EQ(sink.runs[0].y, c.runY) << c.align;
  }
  sink.runs.clear();
  SetTextAlign(dc, TA_UPDATECP);
  MoveTo(dc, 3, 4);
  TextOut(dc, 0, 0, "ab", 2);
  TextOut(dc, 0, 0, "c", 1);
  ASSERT_EQ(sink.runs.size(), 2u);
  EXPECT_EQ(sink.runs[1].x, 19);
  EXPECT_EQ(sink.runs[1].y, 4);
  EXPECT_EQ(LOWORD(GetCurrentPosition(dc)), 27);
}

TEST_F(GdiTest, ExtTextOutFillsAndClipsToItsRectangle) {
  Make(40, 20);
  SetBkColor(dc, RGB(0, 255, 0));
  SetBkMode(dc, TRANSPARENT);
  RECT r{2, 2, 12, 18};
  ExtTextOut(dc, 2, 2, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWW", 4, nullptr);
  for (int y = 0; y < 20; ++y) {
    for (int x = 12; x < 40; ++x) ASSERT_EQ(surface.at(x, y), 0xFFFFFFu) << x << "," << y;
  }
  EXPECT_EQ(surface.at(2, 17), 0x00FF00u);
  EXPECT_EQ(surface.at(11, 2), 0x00FF00u);
  // An empty text with ETO_OPAQUE only fills.
  RECT all{0, 0, 40, 20};
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);
  EXPECT_EQ(surface.at(39, 19), 0x00FF00u);
}

std::vector<std::string> RunTexts(const RecordingSink& sink) {
  std::vector<std::string> texts;
  for (const RecordedRun& r : sink.runs) texts.push_back(win::ToUtf8(r.text));
  return texts;
}

TEST_F(GdiTest, DrawTextAlignsInItsRectangle) {
  Make(100, 60);
  struct Case {
    UINT format;
    int x, y;
  } cases[] = {
      {DT_LEFT | DT_SINGLELINE, 10, 10},
      {DT_CENTER | DT_SINGLELINE, 38, 10},
      {DT_RIGHT | DT_SINGLELINE, 66, 10},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 38, 27},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 66, 44},
  };
  RECT r{10, 10, 90, 60};
  for (const Case& c : cases) {
    sink.runs.clear();
    EXPECT_EQ(DrawText(dc, "abc", -1, &r, c.format), 16);
    ASSERT_EQ(sink.runs.size(), 1u);
    EXPECT_EQ(sink.runs[0].x, c.x) << c.format;
    EXPECT_EQ(sink.runs[0].y, c.y) << c.format;
  }
}

TEST_F(GdiTest, DrawTextBreaksJapaneseAndLatinTextIntoLines) {
  Make(200, 120);
  struct Case {
    const char* utf8;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 64, {"one two", "three"}},
      {"ファイルをコピーします", 80, {"ファイルを", "コピーしま", "す"}},
      {"表示表示表示", 40, {"表示", "表示", "表示"}},
      {"copy ファイル", 72, {"copy ファ", "イル"}},
      {"abcdefghijkl", 40, {"abcde", "fghij", "kl"}},  // too long: cut between letters
      {"first\r\nsecond\nthird", 200, {"first", "second", "third"}},
  };
  for (const Case& c : cases) {
    sink.runs.clear();
    std::string text = win::ToCp932(c.utf8);
    RECT r{0, 0, c.width, 120};
    int height = DrawText(dc, text.data(), static_cast<int>(text.size()), &r, DT_WORDBREAK);
    EXPECT_EQ(RunTexts(sink), c.lines) << c.utf8;
    EXPECT_EQ(height, 16 * static_cast<int>(c.lines.size())) << c.utf8;
  }
}

TEST_F(GdiTest, DrawTextExpandsTabsAndExtTextOutTakesGivenAdvances) {
  Make(200, 40);
  RECT r{0, 0, 200, 40};
  DrawText(dc, "ab\tc", -1, &r, DT_EXPANDTABS | DT_SINGLELINE);
  ASSERT_EQ(sink.runs.size(), 1u);
  EXPECT_EQ(sink.runs[0].text, "ab      c");
  sink.runs.clear();
  // Advances are per byte; a double-byte character moves by the sum of its two.
  const int dx[] = {10, 10, 4, 20, 6};
  std::string text = "ab" + win::ToCp932("日") + "c";
  ExtTextOut(dc, 0, 20, 0, nullptr, text.data(), static_cast<UINT>(text.size()), dx);
  ASSERT_EQ(sink.runs.size(), 1u);
  EXPECT_EQ(sink.runs[0].bounds.right, 50);
}

TEST_F(GdiTest, TabbedTextStopsAtTheGivenPositions) {
  Make(300, 20);
  struct Case {
    std::vector<int> stops;
    int width;
  } cases[] = {
      // "ab" <tab> "c" <tab> "d"
      {{}, 128 + 8},       // a stop every 8 average widths
      {{20}, 40 + 8},      // a stop every 20 pixels
      {{30, 50}, 50 + 8},  // the listed stops
      {{4, 8}, 40 + 8},    // past the last stop a tab is a blank
  };
  for (const Case& c : cases) {
    const int* stops = c.stops.empty() ? nullptr : c.stops.data();
    int n = static_cast<int>(c.stops.size());
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(dc, "ab\tc\td", -1, n, stops)), c.width) << n;
  }
  sink.runs.clear();
  const int stops[] = {30, 50};
  TabbedTextOut(dc, 10, 0, "ab\tc\td", -1, 2, stops, 10);
  ASSERT_EQ(sink.runs.size(), 3u);
  EXPECT_EQ(sink.runs[1].x, 40);
  EXPECT_EQ(sink.runs[2].x, 60);
  int widths[3] = {};
  ASSERT_TRUE(GetCharWidth(dc, 'a', 'c', widths));
  EXPECT_EQ(widths[2], 8);
  ASSERT_TRUE(GetCharWidth(dc, 0x93FA, 0x93FA, widths));  // 日
  EXPECT_EQ(widths[0], 16);
}

TEST_F(GdiTest, DrawTextCalcRectMeasuresWithoutDrawing) {
  std::string text = win::ToCp932("ファイルをコピーします");
  RECT r{5, 5, 85, 5};
  EXPECT_EQ(DrawText(dc, text.data(), -1, &r, DT_WORDBREAK | DT_CALCRECT), 48);
  EXPECT_EQ(r.right, 85);
  EXPECT_EQ(r.bottom, 53);
  RECT one{0, 0, 0, 0};
  DrawText(dc, "abc", 3, &one, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(one.right, 24);
  EXPECT_EQ(one.bottom, 16);
  EXPECT_EQ(Inked(), 0);
  EXPECT_TRUE(sink.runs.empty());
}

TEST_F(GdiTest, DrawTextPrefixUnderlinesTheMarkedLetter) {
  Make(60, 20);
  RECT r{0, 0, 60, 20};
  DrawText(dc, "&Open && go", -1, &r, DT_SINGLELINE);
  ASSERT_EQ(sink.runs.size(), 1u);
  EXPECT_EQ(sink.runs[0].text, "Open & go");
  // The underline sits under the first cell only, below the baseline.
  EXPECT_EQ(surface.at(0, 15), 0x000000u);
  EXPECT_EQ(surface.at(7, 15), 0x000000u);
  EXPECT_EQ(surface.at(8, 15), 0xFFFFFFu);
  sink.runs.clear();
  DrawText(dc, "&Open", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(sink.runs[0].text, "&Open");
}

}  // namespace
