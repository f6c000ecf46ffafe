#include "platform/win/resource/ResourceParser.h"

#include <gtest/gtest.h>

#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/menu/WinMenu.h"

namespace {

using win::res::ParseResources;

constexpr const char* kSample = R"RES(
# A bit of everything.
STRINGTABLE
  4 "エラー"
  5, "tab\there \"q\" \\"
END

MENU 1
  POPUP "ファイル(<1E>F<1F>ﾌ)"
    MENUITEM "コピー(<1E>C<1F>ｺ)\tIns" 109
    MENUITEM SEPARATOR
    MENUITEM "終了" 24340 GRAYED CHECKED
  END
  MENUITEM "ヘルプ" 200 HELP
END

ACCELERATORS 5
  VK_INSERT 109
  VK_DELETE 113 SHIFT
  VK_ESCAPE 120 CONTROL ALT
  VK_F1 300
  0x2F 301 VIRTKEY
  VK_MULTIPLY 302
  "^C" 303
  "a" 304
END

DIALOG 32514 20, 30, 180, 62
  STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
  CAPTION "入力"
  FONT 12 "System"
  CONTROL STATIC -1 "名前(\x1eN\x1f)" 10 4 160 10 SS_LEFT
  CONTROL EDIT 101 "" 10 20 160 12 WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL
  CONTROL BUTTON 2 "" 0 0 0 0 BS_OWNERDRAW | NOT WS_VISIBLE
END

BITMAP 200
  PALETTE "." 0xC0C0C0 "X" 0x000080
  "X.X"
  ".X."
END

CURSOR "Hand"
  PALETTE " " NONE "o" 0xFFFFFF
  HOTSPOT 1 0
  " o"
  "oo"
END
)RES";

TEST(ResourceParser, ReadsEveryKindWithShiftJisTexts) {
  win::res::ParseResult r = ParseResources(kSample, "sample");
  ASSERT_TRUE(r.ok()) << r.error;
  const auto& set = r.set;

  ASSERT_EQ(set.strings.size(), 2u);
  EXPECT_EQ(set.strings[0].id, 4u);
  EXPECT_EQ(set.strings[0].text, "\x83\x47\x83\x89\x81\x5B");  // エラー
  EXPECT_EQ(set.strings[1].text, "tab\there \"q\" \\");

  ASSERT_EQ(set.menus.size(), 1u);
  const auto& bar = set.menus[0];
  EXPECT_EQ(bar.name.id, 1);
  ASSERT_EQ(bar.items.size(), 2u);
  const auto& file = bar.items[0];
  EXPECT_EQ(file.flags, static_cast<UINT>(MF_POPUP));
  // (<1E>F<1F>ﾌ): the mnemonic bytes, then the half-width katakana as one byte.
  EXPECT_EQ(file.text,
            "\x83\x74\x83\x40\x83\x43\x83\x8B(\x1E"
            "F\x1F\xCC)");
  ASSERT_EQ(file.items.size(), 3u);
  EXPECT_EQ(file.items[0].id, 109u);
  EXPECT_NE(file.items[0].text.find('\t'), std::string::npos);
  EXPECT_EQ(file.items[1].flags, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(file.items[2].flags, static_cast<UINT>(MF_GRAYED | MF_CHECKED));
  EXPECT_EQ(bar.items[1].flags, static_cast<UINT>(MF_HELP));

  ASSERT_EQ(set.accelerators.size(), 1u);
  struct Want {
    BYTE flags;
    WORD key;
    WORD cmd;
  };
  const Want want[] = {{FVIRTKEY, VK_INSERT, 109},
                       {FVIRTKEY | FSHIFT, VK_DELETE, 113},
                       {FVIRTKEY | FCONTROL | FALT, VK_ESCAPE, 120},
                       {FVIRTKEY, VK_F1, 300},
                       {FVIRTKEY, 0x2F, 301},
                       {FVIRTKEY, VK_MULTIPLY, 302},
                       {0, 3, 303},
                       {0, 'a', 304}};
  const auto& entries = set.accelerators[0].entries;
  ASSERT_EQ(entries.size(), std::size(want));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].flags, want[i].flags) << i;
    EXPECT_EQ(entries[i].key, want[i].key) << i;
    EXPECT_EQ(entries[i].cmd, want[i].cmd) << i;
  }

  ASSERT_EQ(set.dialogs.size(), 1u);
  const auto& dlg = set.dialogs[0];
  EXPECT_EQ(dlg.name.id, 32514);
  EXPECT_EQ(dlg.x, 20);
  EXPECT_EQ(dlg.cy, 62);
  EXPECT_EQ(dlg.style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | DS_MODALFRAME));
  EXPECT_EQ(dlg.fontPoints, 12);
  EXPECT_EQ(dlg.fontFace, "System");
  ASSERT_EQ(dlg.items.size(), 3u);
  EXPECT_EQ(dlg.items[0].id, -1);
  EXPECT_TRUE(dlg.items[0].text.ends_with("(\x1EN\x1F)"));
  EXPECT_EQ(dlg.items[1].className, "EDIT");
  EXPECT_EQ(dlg.items[1].style,
            static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL));
  EXPECT_EQ(dlg.items[2].style, static_cast<DWORD>(WS_CHILD | BS_OWNERDRAW));

  ASSERT_EQ(set.images.size(), 2u);
  const auto& bmp = set.images[0];
  EXPECT_EQ(bmp.width, 3);
  EXPECT_EQ(bmp.height, 2);
  EXPECT_EQ(bmp.pixels[0], 0x000080u);
  EXPECT_EQ(bmp.pixels[1], 0xC0C0C0u);
  const auto& cur = set.images[1];
  EXPECT_EQ(cur.kind, win::res::ImageTemplate::Kind::Cursor);
  EXPECT_EQ(cur.name.name, "Hand");
  EXPECT_EQ(cur.hotspot.x, 1);
  EXPECT_TRUE(cur.transparent[0]);
  EXPECT_FALSE(cur.transparent[1]);
}

TEST(ResourceParser, ReportsTheLineOfEachError) {
  struct Case {
    const char* text;
    int line;
    const char* fragment;
  };
  const Case cases[] = {
      {"STRINGTABLE\n 1 \"open\nEND", 2, "not closed"},
      {"DIALOG 1 0 0 10 10\n STYLE WS_POPUP | WS_NOSUCH\nEND", 2, "WS_NOSUCH"},
      {"STRINGTABLE\n 1 \"\xF0\x9F\x98\x80\"\nEND", 2, "Shift-JIS"},
      {"MENU 1\n MENUITEM \"a\"\nEND", 3, "command"},
      {"ACCELERATORS 1\n VK_NOPE 1\nEND", 2, "VK_NOPE"},
      {"BITMAP 1\n PALETTE \".\" 0\n \"..\"\n \".\"\nEND", 4, "same width"},
      {"BITMAP 1\n PALETTE \".\" 0\n \".x\"\nEND", 3, "'x'"},
      {"\n\nTOOLBAR 1", 3, "TOOLBAR"},
      {"STRINGTABLE\n 1 \"\\xE3\"\nEND", 2, "escape"},
      {"MENU 0\nEND", 1, "resource number"},
  };
  for (const Case& c : cases) {
    win::res::ParseResult r = ParseResources(c.text, "f.resource");
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_NE(r.error.find("f.resource:" + std::to_string(c.line) + ":"), std::string::npos)
        << r.error;
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    EXPECT_TRUE(r.set.strings.empty() && r.set.menus.empty());
  }
}

}  // namespace
