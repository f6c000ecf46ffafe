#include <gtest/gtest.h>

#include "platform/host/KeyNames.h"
#include "platform/win/user/WinUser.h"

namespace host {
namespace {

TEST(TextOfKey, WhatAUsKeyboardTypes) {
  struct Case {
    UINT vk;
    unsigned mods;
    std::string text;
  };
  const Case cases[] = {
      {'A', kNoModifier, "a"},
      {'A', kShift, "A"},
      {'Z', kShift, "Z"},
      {'1', kNoModifier, "1"},
      {'1', kShift, "!"},
      {'0', kShift, ")"},
      {VK_SPACE, kNoModifier, " "},
      {VK_SPACE, kShift, " "},
      {VK_MULTIPLY, kNoModifier, "*"},
      {'1', kCtrl, ""},
      {'A', kAlt, ""},
      {'A', kCtrl | kAlt, ""},
      // The window system makes these characters itself from the key.
      {'A', kCtrl, ""},
      {'Z', kCtrl | kShift, ""},
      {VK_RETURN, kNoModifier, ""},
      {VK_ESCAPE, kNoModifier, ""},
      {VK_BACK, kNoModifier, ""},
      {VK_TAB, kNoModifier, ""},
      {VK_F1, kNoModifier, ""},
      {VK_DOWN, kShift, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextOfKey(c.vk, c.mods), c.text) << c.vk << " " << c.mods;
  }
}

TEST(ParseKeyChord, ModifierNamesAreKeysWhenAlone) {
  EXPECT_EQ(ParseKeyChord("Shift"), (KeyChord{VK_SHIFT, kNoModifier}));
  EXPECT_EQ(ParseKeyChord("Ctrl+Alt"), (KeyChord{VK_MENU, kCtrl}));
  EXPECT_EQ(ModifierOfKey(VK_CONTROL), kCtrl);
  EXPECT_EQ(ModifierOfKey('A'), kNoModifier);
  EXPECT_FALSE(ParseKeyChord(""));
  EXPECT_FALSE(ParseKeyChord("+A"));
}

}  // namespace
}  // namespace host
