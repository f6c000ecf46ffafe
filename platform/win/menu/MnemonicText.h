// Labels with a mnemonic, as menus, buttons and static texts carry them: the bytes 0x1E, a
// Latin letter, 0x1F. The marks are not shown; the letter is underlined.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/base/WinTypes.h"

namespace win {

inline constexpr char kMnemonicStart = '\x1E';
inline constexpr char kMnemonicEnd = '\x1F';

// The label's mnemonic letter in upper case, or 0 when it has none.
char MnemonicLetter(std::string_view label);
// Whether `ch` (a typed character or a virtual key of a letter or digit) selects the label.
bool MatchesMnemonic(std::string_view label, unsigned ch);

// The label as shown: marks removed. `letterAt` receives the byte offset of the letter in the
// shown text (or npos).
std::string ShownLabel(std::string_view label, size_t* letterAt = nullptr);

// Draws the label at (x, y) in the DC's current font and colours, the letter underlined, as
// one text run. Returns its extent.
SIZE DrawMnemonicText(HDC dc, int x, int y, std::string_view label);
SIZE MeasureMnemonicText(HDC dc, std::string_view label);

}  // namespace win
