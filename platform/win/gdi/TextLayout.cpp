#include "platform/win/gdi/TextLayout.h"

#include "platform/win/gdi/FontFace.h"
#include "platform/win/gdi/WinGdi.h"

namespace gdi {
namespace {

constexpr int kTabColumns = 8;

std::vector<std::string_view> SplitLineEnds(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    int bytes = 1;
    NextChar(text, i, &bytes);
    if (bytes == 1 && (text[i] == '\r' || text[i] == '\n')) {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
      i = start;
      continue;
    }
    i += bytes;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string ExpandTabs(std::string_view line) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    int bytes = 1;
    NextChar(line, i, &bytes);
    if (bytes == 1 && line[i] == '\t') {
      do out += ' ';
      while (out.size() % kTabColumns != 0);
    } else {
      out.append(line.substr(i, bytes));
    }
    i += bytes;
  }
  return out;
}

// Where the line starting at `start` ends (exclusive) when it may be `maxWidth` wide.
size_t BreakLine(FontFace& font, std::string_view s, size_t start, int maxWidth) {
  int width = 0;
  size_t lastBreak = start;  // a position the line may end at, start: none yet
  bool prevDouble = false;
  for (size_t i = start; i < s.size();) {
    int bytes = 1;
    uint16_t code = NextChar(s, i, &bytes);
    bool isDouble = bytes == 2;
    if (i > start && (isDouble || prevDouble)) lastBreak = i;
    if (bytes == 1 && s[i] == ' ') {
      i += 1;
      width += font.Advance(code, 1);
      lastBreak = i;
      prevDouble = false;
      continue;
    }
    int advance = font.Advance(code, bytes);
    if (width + advance > maxWidth && i > start) return lastBreak > start ? lastBreak : i;
    width += advance;
    prevDouble = isDouble;
    i += bytes;
  }
  return s.size();
}

std::string_view TrimTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string StripPrefix(std::string_view text, int* marked) {
  *marked = -1;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    int bytes = 1;
    NextChar(text, i, &bytes);
    if (bytes == 1 && text[i] == '&' && i + 1 < text.size()) {
      if (text[i + 1] != '&') *marked = static_cast<int>(out.size());
      ++i;
      NextChar(text, i, &bytes);
    }
    out.append(text.substr(i, bytes));
    i += bytes;
  }
  return out;
}

std::vector<LaidOutLine> LayOutText(FontFace& font, std::string_view text, UINT format,
                                    int maxWidth) {
  int marked = -1;
  std::string shown = (format & DT_NOPREFIX) ? std::string(text) : StripPrefix(text, &marked);
  std::vector<LaidOutLine> lines;
  std::vector<std::string_view> pieces;
  if (format & DT_SINGLELINE) {
    pieces.push_back(shown);
  } else {
    pieces = SplitLineEnds(shown);
  }
  for (std::string_view piece : pieces) {
    int pieceMark = -1;
    if (marked >= 0) {
      size_t at = static_cast<size_t>(piece.data() - shown.data());
      if (static_cast<size_t>(marked) >= at && static_cast<size_t>(marked) < at + piece.size()) {
        pieceMark = marked - static_cast<int>(at);
      }
    }
    std::string line = (format & DT_EXPANDTABS) ? ExpandTabs(piece) : std::string(piece);
    bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    size_t start = 0;
    do {
      size_t end = wrap ? BreakLine(font, line, start, maxWidth) : line.size();
      std::string_view part(line.data() + start, end - start);
      if (wrap) part = TrimTrailingBlanks(part);
      LaidOutLine out{std::string(part), font.TextWidth(part), -1};
      if (pieceMark >= static_cast<int>(start) &&
          pieceMark < static_cast<int>(start + part.size())) {
        out.underline = pieceMark - static_cast<int>(start);
      }
      lines.push_back(std::move(out));
      start = end;
      // A wrapped line's next line starts at its first non-blank.
      while (wrap && start < line.size() && line[start] == ' ') ++start;
    } while (start < line.size());
  }
  return lines;
}

}  // namespace gdi
