// The two routines the program imports from VELDIX.DLL by ordinal, reached through the
// module's handle as a Windows program reaches its DLLs.
#pragma once

#include "platform/win/Windows.h"

void DllDrawBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y, SHORT width, SHORT height);
void DllPutBitmap(HDC dc, HBITMAP bitmap, SHORT x, SHORT y);
// Releases the library at exit.
void FreeVeldix();
