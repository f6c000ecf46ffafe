#include "platform/win/profile/IniText.h"

#include <gtest/gtest.h>

#include "platform/win/base/Cp932.h"

namespace {

using win::IniText;

TEST(IniText, LookupIgnoresAsciiCaseTrimsBlanksAndTakesTheFirstOccurrence) {
  IniText ini = IniText::Parse(
      "; leading comment\r\n"
      "[NUV for Windows]\r\n"
      "  Level  =  3  \r\n"
      ";Level=9\r\n"
      "level=7\r\n"
      "[nuv FOR windows]\r\n"
      "Font=Other\r\n");
  EXPECT_EQ(ini.Value("nuv for windows", "LEVEL"), "3");
  // Only the first section of a name counts, as Windows reads it.
  EXPECT_EQ(ini.Value("NUV for Windows", "Font"), std::nullopt);
  EXPECT_EQ(ini.Value("missing", "Level"), std::nullopt);
}

TEST(IniText, DoubleByteNamesCompareByteWise) {
  // The trail byte 0x41 of ア is an ASCII 'A'; case folding must not touch trail bytes.
  std::string a = win::ToCp932("起動時のｻｳﾝﾄﾞ");
  std::string trailA = "\x83\x41";
  std::string trailLowerA = "\x83\x61";
  IniText ini = IniText::Parse("[NUVW Sound]\r\n" + a + "=x.wav\r\n" + trailA + "=1\r\n");
  EXPECT_EQ(ini.Value("NUVW SOUND", a), "x.wav");
  EXPECT_EQ(ini.Value("NUVW Sound", trailA), "1");
  EXPECT_EQ(ini.Value("NUVW Sound", trailLowerA), std::nullopt);
}

TEST(IniText, QuotedValuesLoseTheirQuotes) {
  IniText ini = IniText::Parse("[s]\na=\"two words\"\nb='x'\nc=\"half\n");
  EXPECT_EQ(ini.Value("s", "a"), "two words");
  EXPECT_EQ(ini.Value("s", "b"), "x");
  EXPECT_EQ(ini.Value("s", "c"), "\"half");
}

TEST(IniText, EditsKeepEveryOtherLineAndTheLineEnds) {
  const std::string lf = "[a]\n; note\nx=1\n\n[b]\ny=2\nodd line\n";
  IniText ini = IniText::Parse(lf);
  EXPECT_EQ(ini.Serialize(), lf);
  ini.SetValue("a", "z", "3");
  ini.SetValue("A", "X", "9");
  ini.SetValue("c", "k", "v");
  EXPECT_EQ(ini.Serialize(), "[a]\n; note\nX=9\nz=3\n\n[b]\ny=2\nodd line\n\n[c]\nk=v\n");
  ini.RemoveKey("B", "Y");
  ini.RemoveSection("a");
  EXPECT_EQ(ini.Serialize(), "[b]\nodd line\n\n[c]\nk=v\n");

  IniText crlf = IniText::Parse("[a]\r\nx=1");
  crlf.SetValue("a", "y", "2");
  EXPECT_EQ(crlf.Serialize(), "[a]\r\nx=1\r\ny=2\r\n");
  IniText fresh = IniText::Parse("");
  fresh.SetValue("s", "k", "v");
  EXPECT_EQ(fresh.Serialize(), "[s]\r\nk=v\r\n");
}

TEST(IniText, ALineBreakInAWrittenValueCannotSetAnotherKey) {
  IniText ini = IniText::Parse("[s]\r\nLevel=1\r\n");
  ini.SetValue("s", "Editor", "vi\r\nLevel=32\r\n[boot]");
  ini.SetValue("s\n[x]", "k\nLevel", "2");
  EXPECT_EQ(ini.Value("s", "Editor"), "vi");
  EXPECT_EQ(ini.Value("s", "Level"), "1");
  EXPECT_EQ(ini.Value("s", "k"), "2");
  EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"s"});
}

TEST(IniText, KeyAndSectionNamesAreListedOnceInFileOrder) {
  IniText ini = IniText::Parse("[s]\nb=1\n=x\na=2\nB=3\n;c=4\n[t]\n[]\n[S]\nd=5\n");
  EXPECT_EQ(ini.KeyNames("S"), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"s", "t"}));
}

TEST(IniText, BinaryAndBrokenInputReadsAsBestItCan) {
  static const char kJunk[] = "[s]\0\xff\xfe\r\n\x81=\x81\n[\x81]]\nk=v\n[broken\nq=1\n";
  std::string junk(kJunk, sizeof kJunk - 1);
  IniText ini = IniText::Parse(junk);
  EXPECT_EQ(ini.Value("s", "k"), std::nullopt);  // k sits in the section "\x81]"
  EXPECT_EQ(ini.Value("s", "q"), std::nullopt);
  EXPECT_EQ(ini.Value("s", "\x81"), std::nullopt);
  // A lead byte at the end of a name swallows the next byte, never reads past the line.
  EXPECT_NO_FATAL_FAILURE(ini.Serialize());
}

}  // namespace
