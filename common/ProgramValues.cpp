#include "common/ProgramValues.h"

ProgramValues& Program() {
  static ProgramValues values;
  return values;
}

void SetDisplayMetrics(int charW, int charH, int sysCharW, int sysCharH) {
  DisplayMetrics& m = Program().metrics;
  m.CharW = charW;
  m.CharH = charH;
  m.BoxW = 9 * charW + ((9 * charW) % 2);
  m.LevelH = 5 * charH + ((5 * charH) % 2);
  m.SysCharW = sysCharW;
  m.SysCharH = sysCharH;
}
