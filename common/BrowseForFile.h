// The open-file dialog as every command that asks for a file uses it.
#pragma once

#include "platform/win/Windows.h"

// `text`: a buffer of 80 bytes holding the initial file name (its directory part is the
// initial directory); `filter`: description/pattern pairs, each zero-ended, then a zero; the
// first pair is preselected. With `mustExist` 1 the path and the file must exist. Returns 1
// with the chosen full path in `text`, or 0.
int BrowseForFile(HWND owner, LPSTR text, LPCSTR title, LPCSTR filter, int mustExist);
