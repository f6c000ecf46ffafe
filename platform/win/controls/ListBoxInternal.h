// Private messages between the combo box and its drop-down list box.
#pragma once

#include "platform/win/base/Sjis.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/user/MouseWheel.h"
#include "platform/win/user/WinUser.h"

namespace win::ctl {

// wParam: the window that receives the list's notifications (LBN_ codes as WM_COMMAND),
// whatever the list's own styles say.
inline constexpr UINT kLbSetNotifyTarget = 0x01C0;
// The item under a client point (lParam as in mouse messages), or LB_ERR.
inline constexpr UINT kLbItemFromPoint = 0x01C1;

}  // namespace win::ctl
