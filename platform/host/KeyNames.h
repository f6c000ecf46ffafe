// Key names of automation scripts ("Ctrl+Shift+F2") and the text a key types.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/base/WinTypes.h"

namespace host {

// Shift, Ctrl and Alt as a set of bits.
enum Modifier : unsigned {
  kNoModifier = 0,
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
};

struct KeyChord {
  UINT vk = 0;
  unsigned modifiers = kNoModifier;

  bool operator==(const KeyChord&) const = default;
};

// The virtual key of a bare name ("A", "F12", "PageUp", "Shift"), compared without case.
std::optional<UINT> VirtualKeyFromName(std::string_view name);

// "Ctrl+Shift+F2" -> {VK_F2, kCtrl | kShift}. Prefixes in any order; a bare "Shift" is the key.
std::optional<KeyChord> ParseKeyChord(std::string_view text);

// The modifier bit a virtual key stands for (VK_SHIFT -> kShift), or kNoModifier.
unsigned ModifierOfKey(UINT vk);

// The character text (UTF-8) a US keyboard types for `vk` with `modifiers` held: letters,
// digits, space and keypad '*'. Keys whose character the window system makes itself from the
// key (Enter, Escape, Backspace, Tab, Ctrl+letter) give an empty text, as does Alt+key (the
// host types nothing there either).
std::string TextOfKey(UINT vk, unsigned modifiers);

}  // namespace host
