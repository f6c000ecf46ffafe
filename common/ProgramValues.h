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

// The capacity when the settings file names none ("Buffer"): room for the trees and the
// directories of a Linux host (3,000 files in /usr/bin, tens of thousands of directories
// under /usr), where 800 cut both. A stored value still wins.
constexpr int kDefaultBuffer = 30000;

struct ProgramValues {
  DisplayMetrics metrics;
  // Capacity of a drive's tree; the file list holds 2 x Buffer + 1 records.
  int Buffer = kDefaultBuffer;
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
