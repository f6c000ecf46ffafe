// The display font: one font for the text of every pane, described by "Font", "FontHeight"
// and "FontWidth" and built once at setup; CM_DISPLAYFONT chooses another for the next start.
#pragma once

#include "platform/win/Windows.h"

// The stock system font's description with height -"FontHeight", width -"FontWidth" and
// face "Font" (up to 31 characters).
LOGFONT DisplayFontDescription();
HFONT BuildDisplayFont();

// CM_DISPLAYFONT: the platform's font dialog from the stored description; OK writes the three
// settings and says the choice counts from the next start.
void ChooseDisplayFont(HWND frame);
