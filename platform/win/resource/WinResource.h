// Resource loading with Windows 3.1 semantics: strings, bitmaps (menus, accelerators and
// dialog templates are loaded by the menu and dialog code from the same resources).
#pragma once

#include "platform/win/base/WinTypes.h"

// Copies string `id` into `buffer`, cut to `size` - 1 bytes on a character boundary, and
// returns its length in bytes; 0 (and an empty buffer) when there is no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);

// A new bitmap from a BITMAP resource, or null.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
