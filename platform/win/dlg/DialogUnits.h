// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace win::dlg {

// The average width and the height of `font` (null: the system font), measured as Windows
// does: the extent of the 52 Latin letters divided by 52, rounded.
SIZE MeasureBaseUnits(HFONT font);
RECT DialogUnitsToPixels(const RECT& du, SIZE baseUnits);

}  // namespace win::dlg
