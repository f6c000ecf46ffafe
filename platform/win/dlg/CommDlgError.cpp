#include "platform/win/dlg/CommDlgError.h"

#include "platform/win/dlg/CommDlg.h"

namespace {
DWORD g_error = 0;  // one program-wide value, as COMMDLG keeps it
}

namespace win::dlg {
void SetCommDlgError(DWORD error) {
  g_error = error;
}
}  // namespace win::dlg

DWORD CommDlgExtendedError() {
  return g_error;
}
