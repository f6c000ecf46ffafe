// Global memory inside the window system: emptied at shutdown.
#pragma once

namespace win {

void ResetGlobalMemory();

}  // namespace win
