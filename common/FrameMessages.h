// The frame's private messages, by which it sequences its own work.
#pragma once

#include "platform/win/Windows.h"

constexpr UINT WM_SELECTDRIVE = 0x68;  // wParam: drive number + 1
constexpr UINT WM_BUILDTREE = 0x401;
constexpr UINT WM_DIRCHANGED = 0x402;
constexpr UINT WM_FILEMODE = 0x403;
constexpr UINT WM_DROPCOPY = 0x404;
constexpr UINT WM_DROPDONE = 0x405;
// Another program changed a watched directory (wParam: the watch, common/DirectoryWatch.h);
// posted to the window that watches it.
constexpr UINT WM_DISKCHANGED = 0x410;
