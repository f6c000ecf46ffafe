// Labels with a mnemonic written as 0x1E, a Latin letter, 0x1F ("(<1E>F<1F>ﾌ)"): the marks
// are not shown and the letter is underlined. Menus and the dialog manager use these too.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/base/Sjis.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/user/MouseWheel.h"
#include "platform/win/user/WinUser.h"

namespace win {

inline constexpr char kMnemonicOpen = 0x1E;
inline constexpr char kMnemonicClose = 0x1F;

struct LabelText {
  std::string shown;       // the text without the marks
  int mnemonicIndex = -1;  // byte offset of the underlined letter in `shown`, or -1
  char mnemonic = 0;       // the letter in upper case, or 0
};

// Splits a label into what is shown and its mnemonic (double-byte characters kept whole).
LabelText ParseLabel(std::string_view label);

// The upper-case mnemonic letter of a label, or 0.
char LabelMnemonic(std::string_view label);

// Draws the label at (x, y) with the DC's font and colours and underlines its mnemonic.
void DrawLabel(HDC dc, int x, int y, const LabelText& label);

// Width and height of the shown text.
SIZE MeasureLabel(HDC dc, const LabelText& label);

}  // namespace win
