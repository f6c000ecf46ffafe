#include "files/ViewerLines.h"

#include "platform/win/base/Sjis.h"

namespace {

bool IsTrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

}  // namespace

ViewerLine BuildViewerLine(const unsigned char* bytes, int count) {
  ViewerLine line;
  int i = 0;
  while (i < count && i <= kViewerLastPos) {
    unsigned char b = bytes[i];
    if (IsDBCSLeadByte(b)) {
      // Kept whole, also at the last position. A lead byte without a trail byte after it
      // (a zero, a control byte, the end of the file) is no character: the file is not text
      // from here on, and a zero taken into the line would cut the text shown.
      if (i + 1 >= count || !IsTrailByte(bytes[i + 1])) {
        line.stop = true;
        break;
      }
      line.text.append(reinterpret_cast<const char*>(bytes + i), 2);
      i += 2;
    } else if (b == 0x1A) {
      line.stop = true;
      break;
    } else if (b == 0x0D || b == 0x0A) {
      // Files here end their lines with LF alone, older ones with CR alone or CR LF: each
      // is one line end.
      ++i;
      if (b == 0x0D && i < count && bytes[i] == 0x0A) ++i;
      break;
    } else if ((b >= 0x20 && b <= 0x7E) || b == 0x09 || b == 0x0B || b == 0x0C ||
               (b >= 0xA0 && b <= 0xDF)) {
      line.text += static_cast<char>(b);
      ++i;
    } else {
      line.stop = true;
      break;
    }
  }
  line.consumed = i;
  return line;
}
