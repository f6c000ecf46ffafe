// One line of the file list: background, cursor outline, name, extension, size or <DIR>,
// date, time and attribute letters at their character columns.
#pragma once

#include "files/FileEntry.h"
#include "files/HostNameList.h"
#include "platform/win/Windows.h"

struct FileLineStyle {
  HBRUSH windowBrush;
  HBRUSH highlightBrush;
  COLORREF windowText;
  COLORREF highlightText;
  HPEN cursorPen;  // 1-pixel dotted black
  int right;       // client right edge
  // The long-name view: the listing's host names, and the move of the columns after the
  // name (FileColumns.h). Null in the classic view.
  const HostNameList* hostNames = nullptr;
  int shift = 0;
};

// Draws the record at logical y; the display font is selected.
void PaintFileLine(HDC dc, const FileEntry& e, int y, const FileLineStyle& style);
