// One line of the file list: background, cursor outline, name, extension, size or <DIR>,
// date, time and attribute letters at their character columns.
#pragma once

#include "files/FileEntry.h"
#include "platform/win/Windows.h"

struct FileLineStyle {
  HBRUSH windowBrush;
  HBRUSH highlightBrush;
  COLORREF windowText;
  COLORREF highlightText;
  HPEN cursorPen;  // 1-pixel dotted black
  int right;       // client right edge
};

// Draws the record at logical y; the display font is selected.
void PaintFileLine(HDC dc, const FileEntry& e, int y, const FileLineStyle& style);
