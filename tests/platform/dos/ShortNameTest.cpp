#include "platform/dos/ShortName.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/dos/DirTable.h"
#include "platform/win/base/Cp932.h"

namespace {

std::map<std::string, std::string> DosNames(const std::vector<std::string>& hostNames) {
  std::vector<dos::HostEntry> entries;
  for (const auto& n : hostNames) entries.push_back(dos::HostEntry{n});
  auto table = dos::BuildDirTable("/x", std::move(entries));
  std::map<std::string, std::string> out;
  for (const auto& e : table->entries) out[std::string(e.host())] = win::ToUtf8(e.dos());
  return out;
}

TEST(ShortName, ValidNamesShowAsThemselvesInUpperCase) {
  struct Case {
    const char* host;
    const char* dos;  // "" for none
  } cases[] = {
      {"README.TXT", "README.TXT"},
      {"readme.txt", "README.TXT"},
      {"a", "A"},
      {"12345678.123", "12345678.123"},
      {"123456789", ""},             // too long
      {"a.b.c", ""},                 // a second dot
      {"my file", ""},               // a blank
      {"a+b", ""},                   // not a DOS character
      {".bashrc", ""},               // a leading dot
      {"x.", ""},                    // an empty extension is not a host name DOS can show
      {"日本語.txt", "日本語.TXT"},  // 6 bytes of CP932
      {"日本語文書.txt", ""},        // 10 bytes
      {"ｱｲｳ.txt", "ｱｲｳ.TXT"},        // half-width katakana are single bytes
      {"😀.txt", ""},                 // outside CP932
      {"\xE2\x80\x96", ""},          // U+2016 shares its CP932 code with U+2225: no round trip
  };
  for (const auto& c : cases) {
    auto shown = dos::ShownAsItself(c.host);
    EXPECT_EQ(shown ? win::ToUtf8(*shown) : "", c.dos) << c.host;
  }
}

TEST(ShortName, EveryOtherNameGetsAStableAliasWhateverTheReadOrder) {
  std::vector<std::string> names = {
      "My Documents.txt", "My Document.txt", "Readme.txt",     "README.TXT",
      "readme.TXT",       ".bashrc",         "😀.png",          "😀😀",
      "日本語文書.txt",   "MYDOCU~1.TXT",    "archive.tar.gz", "ok.c",
      "日本語ab文書.txt", "x日本語文書"};
  auto forward = DosNames(names);
  std::reverse(names.begin(), names.end());
  EXPECT_EQ(DosNames(names), forward);

  // The real MYDOCU~1.TXT keeps its name; the long names are numbered in their byte order.
  EXPECT_EQ(forward["MYDOCU~1.TXT"], "MYDOCU~1.TXT");
  EXPECT_EQ(forward["My Document.txt"], "MYDOCU~2.TXT");
  EXPECT_EQ(forward["My Documents.txt"], "MYDOCU~3.TXT");
  // Of case twins, the one already in upper case keeps the name.
  EXPECT_EQ(forward["README.TXT"], "README.TXT");
  EXPECT_EQ(forward["Readme.txt"], "README~1.TXT");
  EXPECT_EQ(forward["readme.TXT"], "README~2.TXT");
  EXPECT_EQ(forward[".bashrc"], "BASHRC~1");
  EXPECT_EQ(forward["😀.png"], "_~1.PNG");
  EXPECT_EQ(forward["😀😀"], "__~1");
  EXPECT_EQ(forward["日本語ab文書.txt"], "日本語~1.TXT");  // host bytes: 'a' sorts first
  EXPECT_EQ(forward["日本語文書.txt"], "日本語~2.TXT");
  EXPECT_EQ(forward["x日本語文書"], "X日本~1");  // cut on a character boundary
  EXPECT_EQ(forward["archive.tar.gz"], "ARCHIV~1.GZ");
  EXPECT_EQ(forward["ok.c"], "OK.C");
}

TEST(ShortName, NewNamesAreLowerCaseUnlessWrittenInMixedCase) {
  EXPECT_EQ(dos::DefaultHostName("NEW.TXT"), "new.txt");
  EXPECT_EQ(dos::DefaultHostName("MixEd.Txt"), "MixEd.Txt");
  EXPECT_EQ(dos::DefaultHostName(win::ToCp932("ア表X.TXT")), "ア表x.txt");
}

}  // namespace
