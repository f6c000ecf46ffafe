#include <gtest/gtest.h>

#include "app/KeyBindings.h"
#include "platform/win/base/Cp932.h"

namespace {

void UseDefaults() {
  for (int screen = 0; screen < 2; ++screen)
    for (int i = 0; i < keys::TableSize(screen); ++i)
      keys::Table(screen)[i] = keys::DefaultOf(screen, i);
}

}  // namespace

TEST(KeyBindings, DefaultTablesByScreen) {
  UseDefaults();
  struct Case {
    int screen;
    KeyBinding key;
    UINT command;
  } cases[] = {
      {0, 'C', 109},
      {1, 'C', 109},
      {0, 'A', 0},
      {1, 'A', 117},
      {0, 'F', 107},
      {1, 'I', 132},
      {1, 'L', 125},
      {0, 'C' | kBindingShift, 0},
      {1, 'S' | kBindingCtrl, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keys::AssignedCommand(c.screen, c.key), c.command)
        << "screen " << c.screen << " key " << c.key;
  EXPECT_FALSE(keys::HasDuplicate(0));
  EXPECT_FALSE(keys::HasDuplicate(1));
}

TEST(KeyBindings, TheFirstOfTwoEqualBindingsIsPosted) {
  UseDefaults();
  keys::Table(1)[5] = 'C';  // view text now shares C with copy
  EXPECT_EQ(keys::AssignedCommand(1, 'C'), 109u);
  EXPECT_TRUE(keys::HasDuplicate(1));
  UseDefaults();
}

TEST(KeyBindings, KeyNamesAndTheirCodes) {
  EXPECT_EQ(win::ToUtf8(keys::KeyName(0)), "A)Ａ キー");
  EXPECT_EQ(win::ToUtf8(keys::KeyName(25)), "Z)Ｚ キー");
  EXPECT_EQ(win::ToUtf8(keys::KeyName(26)), "2)Ｆ２ キー");
  EXPECT_EQ(win::ToUtf8(keys::KeyName(33)), "9)Ｆ９ キー");
  for (int p = 0; p < keys::kKeyNames; ++p) EXPECT_EQ(keys::KeyPosition(keys::KeyCodeAt(p)), p);
  EXPECT_EQ(keys::KeyCodeAt(26), 113);  // F2
  EXPECT_EQ(keys::KeyCodeAt(33), 120);  // F9
}
