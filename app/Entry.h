// The entry routine: the show command from the stored window state, then the application.
#pragma once

#include "platform/win/Windows.h"

int NuvwMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow);
