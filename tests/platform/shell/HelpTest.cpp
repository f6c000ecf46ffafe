#include "platform/win/shell/Help.h"

#include <gtest/gtest.h>

#include "platform/win/base/Cp932.h"
#include "platform/win/shell/HelpFile.h"
#include "platform/win/user/WinUser.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class HelpTest : public testkit::HeadlessFixture {};

std::string Caption(HWND w) {
  char buf[128] = {};
  GetWindowText(w, buf, sizeof buf);
  return win::ToUtf8(buf);
}

}  // namespace

TEST(HelpFileFormat, TopicsParagraphsAndLinks) {
  win::HelpFile f = win::ParseHelpFile(
      "# comment\ntitle: T\n== contents 目次\nfirst line\njoined [[keys|キー]] end\n\n"
      "- item one\n- item [[B.HLP#x|other]]\n== keys キー\ntext\n");
  ASSERT_EQ(f.topics.size(), 2u);
  EXPECT_EQ(f.title, "T");
  EXPECT_EQ(f.topics[0].heading, win::ToCp932("目次"));
  ASSERT_EQ(f.topics[0].paragraphs.size(), 3u);
  const auto& first = f.topics[0].paragraphs[0].spans;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].text, "first line joined ");
  EXPECT_EQ(first[1].target, "keys");
  EXPECT_EQ(first[1].text, win::ToCp932("キー"));
  EXPECT_TRUE(f.topics[0].paragraphs[2].item);
  EXPECT_EQ(f.topics[0].paragraphs[2].spans[0].text, "item ");
  EXPECT_EQ(f.topics[0].paragraphs[2].spans[1].target, "B.HLP#x");
  EXPECT_NE(f.Find("keys"), nullptr);
  EXPECT_EQ(f.Find("none"), nullptr);
}

TEST(HelpFileFormat, EveryShippedFileParsesAndItsLinksResolve) {
  for (const char* name : {"NUVW.HLP", "NUVW2.HLP", "NUVW3.HLP", "NUVW4.HLP", "WINHELP.HLP"}) {
    auto f = win::LoadHelpFile(name);
    ASSERT_TRUE(f) << name;
    EXPECT_GE(f->topics.size(), 2u) << name;
    for (const auto& t : f->topics)
      for (const auto& p : t.paragraphs)
        for (const auto& s : p.spans) {
          if (s.target.empty()) continue;
          size_t hash = s.target.find('#');
          if (hash == std::string::npos) {
            EXPECT_NE(f->Find(s.target), nullptr) << name << " " << s.target;
          } else {
            auto other = win::LoadHelpFile(s.target.substr(0, hash));
            ASSERT_TRUE(other) << s.target;
            EXPECT_NE(other->Find(s.target.substr(hash + 1)), nullptr) << s.target;
          }
        }
  }
}

TEST_F(HelpTest, OpensAtTheContentsFollowsLinksGoesBackAndQuits) {
  EXPECT_FALSE(WinHelp(nullptr, "MISSING.HLP", HELP_CONTENTS, 0));
  ASSERT_TRUE(WinHelp(nullptr, "C:\\WINDOWS\\NUVW.HLP", HELP_CONTENTS, 0));
  Idle();
  HWND help = win::HelpWindowOf("NUVW.HLP");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(Caption(help), "NUV for Windows ヘルプ - ツリー画面");
  EXPECT_NE(Dump().find("\"目次\""), std::string::npos);
  Screenshot(::testing::TempDir() + "help-contents.png");

  Key("Tab");  // the first link: the screen topic
  Key("Enter");
  EXPECT_NE(Dump().find("\"ツリー画面の見方\""), std::string::npos);
  Key("Backspace");
  EXPECT_NE(Dump().find("\"目次\""), std::string::npos);

  // Opening again brings the same window forward.
  ASSERT_TRUE(WinHelp(nullptr, "NUVW.HLP", HELP_INDEX, 0));
  EXPECT_EQ(win::HelpWindowOf("NUVW.HLP"), help);
  ASSERT_TRUE(WinHelp(nullptr, "NUVW.HLP", HELP_HELPONHELP, 0));
  EXPECT_NE(win::HelpWindowOf("WINHELP.HLP"), nullptr);

  WinHelp(nullptr, "NUVW.HLP", HELP_QUIT, 0);
  Idle();
  EXPECT_FALSE(IsWindow(help));
  EXPECT_EQ(win::HelpWindowOf("NUVW.HLP"), nullptr);
  Key("Escape");  // closes the help-on-help window, which is active
  EXPECT_EQ(win::HelpWindowOf("WINHELP.HLP"), nullptr);
}

TEST_F(HelpTest, MouseFollowsALinkAndTheCloseButtonCloses) {
  ASSERT_TRUE(WinHelp(nullptr, "NUVW2.HLP", HELP_CONTENTS, 0));
  Idle();
  HWND help = win::HelpWindowOf("NUVW2.HLP");
  RECT wr;
  GetWindowRect(help, &wr);
  POINT origin{0, 0};
  ClientToScreen(help, &origin);
  // The first link stands on the fourth line of the contents (heading, blank, paragraph).
  std::string dump = Dump();
  size_t at = dump.find("\"ファイル画面の見方\"");
  ASSERT_NE(at, std::string::npos);
  size_t lineStart = dump.rfind("text ", at);
  int x = 0, y = 0;
  ASSERT_EQ(sscanf(dump.c_str() + lineStart, "text %d %d", &x, &y), 2);
  Click(origin.x + x + 4, origin.y + y + 4);
  EXPECT_NE(Dump().find("\"状態行にはファイルの数"), std::string::npos);
  Click(origin.x + 8 + 2 * (88 + 6) + 10, origin.y + 10);  // the close button
  EXPECT_FALSE(IsWindow(help));
}
