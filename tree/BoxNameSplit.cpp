#include "tree/BoxNameSplit.h"

#include "platform/win/base/Sjis.h"
#include "platform/win/base/Utf8.h"
#include "platform/win/gdi/WideText.h"
#include "platform/win/gdi/WinGdi.h"

BoxLines SplitBoxName(std::string_view name) {
  size_t cut = name.size() < 8 ? name.size() : 8;
  // A lead byte in the 8th place would leave its trail byte on the second line.
  if (cut == 8) {
    size_t i = 0;
    while (i < 8) i += IsDBCSLeadByte(name[i]) ? 2 : 1;
    if (i > 8) cut = 7;
  }
  return {name.substr(0, cut), name.substr(cut)};
}

LongBoxLines SplitLongBoxName(HDC dc, std::string_view utf8, int width) {
  size_t fits = 0, afterBlank = 0, at = 0;
  int used = 0;
  while (at < utf8.size()) {
    size_t next = at;
    char32_t c = win::NextCodePoint(utf8, &next);
    used += LOWORD(GetTextExtentW(dc, utf8.data() + at, static_cast<int>(next - at)));
    if (used > width) break;
    at = fits = next;
    if (c == U' ') afterBlank = next;
  }
  // A word that does not end on the first line goes whole to the second; the blanks where
  // the lines break are drawn on neither.
  size_t cut = fits < utf8.size() && afterBlank > 0 ? afterBlank : fits;
  std::string_view first = utf8.substr(0, cut), rest = utf8.substr(cut);
  if (!rest.empty()) {
    while (!first.empty() && first.back() == ' ') first.remove_suffix(1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  return {std::string(first), gdi::CutTextToWidth(dc, rest, width)};
}
