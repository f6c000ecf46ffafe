// The platform's Windows-style interface as one include, for the system and the modules.
#pragma once

#include "platform/win/base/Sjis.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/profile/Profile.h"
#include "platform/win/user/MouseWheel.h"
#include "platform/win/user/WinUser.h"
