// The assigned command keys: a table per screen (6 for the tree, 13 for the file screen),
// each in a slot of 15 words, tree slot first, read at frame setup and edited in place by the
// key assignment dialog.
#pragma once

#include <string>

#include "platform/win/Windows.h"

// A virtual key code ("A".."Z", F2..F9) with Shift (0x100) and Ctrl (0x200).
using KeyBinding = WORD;
inline constexpr KeyBinding kBindingShift = 0x100;
inline constexpr KeyBinding kBindingCtrl = 0x200;

namespace keys {

inline constexpr int kSlotWords = 15;
inline constexpr int kKeyNames = 34;

struct BindingSlots {
  KeyBinding slot[2][kSlotWords];  // [0] tree, [1] file screen
};
static_assert(sizeof(BindingSlots) == 60);

BindingSlots& ProgramBindings();

// By screen: 0 tree, 1 file screen.
int TableSize(int screen);
KeyBinding* Table(int screen);
UINT CommandOf(int screen, int i);
KeyBinding DefaultOf(int screen, int i);
const std::string& CommandName(int screen, int i);  // Shift-JIS
const char* Section(int screen);

// Integer keys "Command1".. of each table's section, with the defaults.
void LoadKeyBindings();
// Writes every binding of one table.
void SaveKeyBindings(int screen);
// The command of the first binding equal to `binding`, or 0.
UINT AssignedCommand(int screen, KeyBinding binding);
// Two different commands of the table with the same binding.
bool HasDuplicate(int screen);

// The key list of the dialog: "A)Ａ キー" .. "Z)Ｚ キー", "2)Ｆ２ キー" .. "9)Ｆ９ キー".
const std::string& KeyName(int position);  // Shift-JIS
int KeyCodeAt(int position);
int KeyPosition(int code);

}  // namespace keys
