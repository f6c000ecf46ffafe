// How the viewer turns a file into lines: each line from its own 200-byte window at the
// line's offset, looking at positions 0 to 128, ending at a line end (CR LF, LF or CR) and
// stopping at the first byte that cannot belong to a Shift-JIS text file.
#pragma once

#include <string>

inline constexpr int kViewerWindow = 200;   // bytes read for one line
inline constexpr int kViewerLastPos = 128;  // the last position a line looks at

struct ViewerLine {
  std::string text;   // the bytes taken, without a line end
  int consumed = 0;   // bytes taken or consumed: the next line starts this far on
  bool stop = false;  // an end-of-file mark or a byte that is not text ended the reading
};

// One line from the `count` bytes read at its offset.
ViewerLine BuildViewerLine(const unsigned char* bytes, int count);
