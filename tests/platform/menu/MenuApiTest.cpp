#include <gtest/gtest.h>

#include <string>

#include "platform/win/menu/WinMenu.h"
#include "platform/win/resource/ResourceRegistry.h"

namespace {

std::string Labels(HMENU menu) {
  std::string out;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char buf[64];
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) {
      out += "-|";
      continue;
    }
    GetMenuString(menu, static_cast<UINT>(i), buf, sizeof buf, MF_BYPOSITION);
    out += std::string(buf) + "|";
  }
  return out;
}

UINT AsId(HMENU popup) {
  return IndexFromHandle(popup);
}

TEST(MenuApi, InsertMenuByCommandAndPositionWithSeparators) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 101, "open");
  AppendMenu(file, MF_STRING, 109, "copy");
  AppendMenu(bar, MF_POPUP, AsId(file), "file");
  AppendMenu(bar, MF_STRING, 24340, "exit");

  // By command: found inside the popup, inserted before it.
  ASSERT_TRUE(InsertMenu(bar, 109, MF_BYCOMMAND | MF_STRING, 150, "net"));
  ASSERT_TRUE(InsertMenu(bar, 109, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr));
  EXPECT_EQ(Labels(file), "open|net|-|copy|");
  // By position: 0 is the front; -1 and past the end append.
  ASSERT_TRUE(InsertMenu(file, 0, MF_BYPOSITION | MF_STRING, 100, "first"));
  ASSERT_TRUE(InsertMenu(file, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 199, "last"));
  ASSERT_TRUE(InsertMenu(file, 99, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
  EXPECT_EQ(Labels(file), "first|open|net|-|copy|last|-|");
  EXPECT_EQ(Labels(bar), "file|exit|");
  // A command that is nowhere, and a bad handle.
  EXPECT_FALSE(InsertMenu(bar, 777, MF_BYCOMMAND, 1, "x"));
  EXPECT_FALSE(InsertMenu(nullptr, 0, MF_BYPOSITION, 1, "x"));
  EXPECT_EQ(GetMenuItemID(file, 3), 0u);  // a separator
  EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));
  EXPECT_EQ(GetSubMenu(bar, 0), file);
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(IsMenu(file));  // its popups go with it
  EXPECT_FALSE(IsMenu(bar));
}

TEST(MenuApi, ItemStatesCheckEnableModifyDelete) {
  HMENU m = CreatePopupMenu();
  AppendMenu(m, MF_STRING, 1, "a");
  AppendMenu(m, MF_STRING | MF_GRAYED, 2, "b");
  EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
  EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(EnableMenuItem(m, 2, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(GetMenuState(m, 2, MF_BYCOMMAND), 0u);
  EXPECT_EQ(CheckMenuItem(m, 9, MF_CHECKED), static_cast<UINT>(-1));
  EXPECT_TRUE(ModifyMenu(m, 0, MF_BYPOSITION | MF_STRING, 5, "c"));
  EXPECT_EQ(GetMenuItemID(m, 0), 5u);
  EXPECT_TRUE(DeleteMenu(m, 5, MF_BYCOMMAND));
  EXPECT_EQ(Labels(m), "b|");
  EXPECT_FALSE(DeleteMenu(m, 5, MF_BYCOMMAND));
  // GetMenuString cuts on a character boundary: "表示" is four bytes.
  AppendMenu(m, MF_STRING, 6, "\x95\x5C\x8E\xA6");
  char buf[4];
  EXPECT_EQ(GetMenuString(m, 6, buf, sizeof buf, MF_BYCOMMAND), 2);
  DestroyMenu(m);
}

TEST(MenuApi, LoadMenuBuildsPopupsFromTheResource) {
  win::res::AddResources(
      "MENU 26 POPUP \"a\" MENUITEM \"x\" 1 MENUITEM SEPARATOR POPUP \"sub\" MENUITEM \"y\" 2 "
      "GRAYED END END MENUITEM \"z\" 3 END",
      "m");
  HMENU m = LoadMenu(nullptr, MAKEINTRESOURCE(26));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(GetMenuItemCount(m), 2);
  HMENU a = GetSubMenu(m, 0);
  EXPECT_EQ(Labels(a), "x|-|sub|");
  EXPECT_EQ(GetMenuState(m, 2, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(LoadMenu(nullptr, MAKEINTRESOURCE(27)), nullptr);
  DestroyMenu(m);
  win::res::RemoveResources(win::res::Layer::Program);
}

}  // namespace
