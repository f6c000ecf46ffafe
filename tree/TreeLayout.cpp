// The horizontal tree's geometry: each level a row LevelH below the previous, a first child
// straight under its parent, every later sibling or cousin in a new column, then each parent
// centred over its children.
#include <algorithm>

#include "common/ProgramValues.h"
#include "tree/DriveTree.h"

void DriveTree::Layout() {
  LockedBlock<TreeEntry> records = Records();
  if (!records) return;
  int count = Count();
  m_maxX[m_drive] = 0;
  m_maxY[m_drive] = 0;
  if (count > 0) {
    LayoutColumns(records.get(), count);
    LayoutCentreParents(records.get(), count);
  }
}

void DriveTree::LayoutColumns(TreeEntry* records, int count) {
  const DisplayMetrics& m = Metrics();
  const int32_t step = 2 * m.CharW + m.BoxW;
  records[0].X = 10;
  records[0].Y = 10;
  int32_t column = 10;
  int previous = 0;
  for (int i = 1; i < count && records[i].Level != kEndLevel; ++i) {
    int level = records[i].Level;
    if (level <= previous) column += step;
    previous = level;
    const int32_t y = m.LevelH * level + 10;
    records[i].X = column;
    records[i].Y = y;
    // Values, not references: the record's fields are unaligned.
    m_maxX[m_drive] = std::max<LONG>(m_maxX[m_drive], column);
    m_maxY[m_drive] = std::max<LONG>(m_maxY[m_drive], y);
  }
}

void DriveTree::LayoutCentreParents(TreeEntry* records, int count) {
  const DisplayMetrics& m = Metrics();
  int last = count - 1;
  while (last > 0 && records[last].Level == kEndLevel) --last;
  for (int i = last; i >= 0; --i) {
    int level = records[i].Level;
    bool any = false;
    int32_t mn = 0, mx = 0;
    for (int j = i + 1; j < count && records[j].Level > level && records[j].Level != kEndLevel;
         ++j) {
      if (records[j].Level != level + 1) continue;
      const int32_t x = records[j].X;
      mn = any ? std::min(mn, x) : x;
      mx = any ? std::max(mx, x) : x;
      any = true;
    }
    // The box is centred on its children's span; the box is BoxW + 3 wide, its text 4.5
    // characters either side of the centre.
    if (any) records[i].X = (mn + mx + m.BoxW + 1) / 2 - (4 * m.CharW + m.CharW / 2);
  }
  if (records[0].X == 10) records[0].X = m_maxX[m_drive] / 2 + 10;
}
