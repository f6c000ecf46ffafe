#include "files/FileColumns.h"

#include <algorithm>

#include "common/ProgramValues.h"

namespace {

// Attr, four characters at 52, and one blank after them.
constexpr int kClassicColumns = 57;
// "<DIR>" begins at 19; the name stops a blank before it.
constexpr int kDirColumn = 19;

}  // namespace

int LongViewShift(int listWidth) {
  const int w = Metrics().CharW;
  return w > 0 ? std::max(0, listWidth / w - kClassicColumns) * w : 0;
}

int LongNameColumnWidth(int shift) {
  return (kDirColumn - 2) * Metrics().CharW + shift;
}
