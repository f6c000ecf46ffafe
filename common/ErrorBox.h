// Errors are shown, never logged: the error sound, then a message box with an OK button and
// the caption "エラー" (`kStrErrorCaption`).
#pragma once

#include <string>

#include "common/StringIds.h"
#include "platform/win/Windows.h"

// A string-table text by number, in a buffer of 100 characters.
std::string LoadText(UINT id);

void ShowError(HWND owner, UINT stringId);
void ShowErrorText(HWND owner, const std::string& sjisText);
