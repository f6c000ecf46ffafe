#include "platform/win/base/FileText.h"

#include <gtest/gtest.h>

#include "platform/win/base/Cp932.h"

namespace {

TEST(FileText, TellsUtf8TextFromShiftJisAsciiAndBinaries) {
  struct Case {
    const char* what;
    std::string head;
    bool whole;
    bool utf8;
  } cases[] = {
      {"Japanese UTF-8", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\n", true, true},
      {"byte-order mark, ASCII after it",
       "\xEF\xBB\xBF"
       "abc",
       true, true},
      {"plain ASCII", "hello\r\nworld\r\n", true, false},
      {"Shift-JIS", win::ToCp932("日本語のテキスト\r\n"), true, false},
      {"half-width katakana in Shift-JIS", "\xB1\xB2\xB3", true, false},
      {"an executable's header",
       std::string("\x7F"
                   "ELF\x02\x01\x01\x00\x00\xF0\x3E",
                   11),
       true, false},
      {"a character cut at the end of a partial head", "abc\xE6\x97\xA5\xE6\x97", false, true},
      {"the same cut at the end of the whole file", "abc\xE6\x97\xA5\xE6\x97", true, false},
      {"an overlong form",
       "\xC0\xAF"
       "abc",
       true, false},
      {"an encoded surrogate", "\xED\xA0\x80", true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(win::LooksLikeUtf8(c.head, c.whole), c.utf8) << c.what;
}

TEST(FileText, ConvertsToShiftJisWithOneReplacementPerCharacter) {
  size_t used = 0;
  // Japanese, half-width katakana, a character outside Shift-JIS (U+1F600) and a stray byte.
  std::string in = "\xE6\x97\xA5\xE6\x9C\xAC \xEF\xBD\xB1 \xF0\x9F\x98\x80 \xFF!";
  EXPECT_EQ(win::Utf8TextToCp932(in, true, &used), win::ToCp932("日本 ｱ ? ?!"));
  EXPECT_EQ(used, in.size());

  // A chunk that ends inside a character stops before it, so the next chunk completes it.
  std::string cut = "ab\xE6\x97";
  EXPECT_EQ(win::Utf8TextToCp932(cut, false, &used), "ab");
  EXPECT_EQ(used, 2u);
  // At the end of the file the cut character is one replacement.
  EXPECT_EQ(win::Utf8TextToCp932(cut, true, &used), "ab?");
  EXPECT_EQ(used, cut.size());
}

// Which reading a file's head gets. EUC-JP bytes are written out: the test has no converter
// of its own to make them.
TEST(FileText, GuessesTheEncodingOfAFilesText) {
  using win::TextEncoding;
  const std::string eucNihongo = "\xC6\xFC\xCB\xDC\xB8\xEC";               // 日本語
  const std::string eucKana = "\xA4\xA2\xA4\xA4\xA4\xA6\xA4\xA8\xA4\xAA";  // あいうえお
  struct Case {
    const char* what;
    std::string head;
    bool whole;
    TextEncoding encoding;
  } cases[] = {
      {"pure ASCII", "plain text\n", true, TextEncoding::ShiftJis},
      {"Shift-JIS", win::ToCp932("日本語のテキスト\n"), true, TextEncoding::ShiftJis},
      {"UTF-8 Japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n", true, TextEncoding::Utf8},
      {"UTF-8 with a byte-order mark, ASCII after it",
       "\xEF\xBB\xBF"
       "abc",
       true, TextEncoding::Utf8},
      {"UTF-8 with a character outside Shift-JIS",
       "\xE7\xB5\xB5\xE6\x96\x87\xE5\xAD\x97\xF0\x9F\x98\x80", true, TextEncoding::Utf8},
      {"EUC-JP kanji", eucNihongo + "\n", true, TextEncoding::EucJp},
      {"EUC-JP kana, also valid Shift-JIS", eucKana + "\n", true, TextEncoding::EucJp},
      {"EUC-JP half-width katakana and a cut character at the head's end",
       "\x8E\xB1" + eucNihongo + "\xA4", false, TextEncoding::EucJp},
      {"half-width katakana that is valid UTF-8 and EUC-JP too", "\xCF\xB2\xC3\xBD", true,
       TextEncoding::ShiftJis},
      {"the same after ASCII", "memo: \xCF\xB2\xC3\xBD\r\n", true, TextEncoding::ShiftJis},
      {"an executable's header",
       std::string("\x7F"
                   "ELF\x02\x01\x01\x00\x00\xF0\x3E",
                   11),
       true, TextEncoding::ShiftJis},
  };
  for (const Case& c : cases)
    EXPECT_EQ(win::GuessTextEncoding(c.head, c.whole), c.encoding) << c.what;
}

TEST(FileText, ConvertsEucJpAcrossChunksWithOneReplacementPerCharacter) {
  size_t used = 0;
  // 日本 (JIS X 0208), ｱ (half-width), 丂 (JIS X 0212: not in Shift-JIS), ① (vendor row).
  std::string in = "\xC6\xFC\xCB\xDC \x8E\xB1 \x8F\xB0\xA1 \xAD\xA1!";
  EXPECT_EQ(win::EucJpTextToCp932(in, true, &used), win::ToCp932("日本 ｱ ? ①!"));
  EXPECT_EQ(used, in.size());
  std::string cut = "ab\xC6";
  EXPECT_EQ(win::EucJpTextToCp932(cut, false, &used), "ab");
  EXPECT_EQ(used, 2u);
  EXPECT_EQ(win::EucJpTextToCp932(cut, true, &used), "ab?");
  EXPECT_EQ(used, cut.size());
}

}  // namespace
