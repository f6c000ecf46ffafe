// The program-wide values, one set per process, fixed at frame construction and setup.
#pragma once

#include "platform/win/Windows.h"

struct DisplayMetrics {
  int CharW = 8;    // width of "O" in the display font
  int CharH = 16;   // height of "O" in the display font
  int BoxW = 72;    // 9 x CharW, plus 1 when odd
  int LevelH = 80;  // 5 x CharH, plus 1 when odd
  int SysCharW = 8;
  int SysCharH = 16;
};

struct ProgramValues {
  DisplayMetrics metrics;
  int Buffer = 800;  // capacity of a drive's tree; the file list holds 2 x Buffer + 1 records
  HMENU TreeContextMenu = nullptr;
  HMENU FileContextMenu = nullptr;
  HCURSOR DragCursors[3] = {nullptr, nullptr, nullptr};  // resources 209, 210, 212
  HINSTANCE NetworkDriver = nullptr;                     // null when none is loaded
};

// The one set of program-wide values.
ProgramValues& Program();
inline const DisplayMetrics& Metrics() {
  return Program().metrics;
}

// Derives BoxW and LevelH from the measured CharW and CharH.
void SetDisplayMetrics(int charW, int charH, int sysCharW, int sysCharH);
