// Errors are shown, never logged: the error sound, then a message box with an OK button and
// the caption "エラー" (string 4).
#pragma once

#include <string>

#include "platform/win/Windows.h"

// String 61 "ディレクトリ名が長すぎます": how a path too long for the path buffers is reported.
constexpr UINT kStrPathTooLong = 61;

// A string-table text by number, in a buffer of 100 characters.
std::string LoadText(UINT id);

void ShowError(HWND owner, UINT stringId);
void ShowErrorText(HWND owner, const std::string& sjisText);
