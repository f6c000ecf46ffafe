// The error the last common dialog left for CommDlgExtendedError.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win::dlg {
void SetCommDlgError(DWORD error);
}  // namespace win::dlg
