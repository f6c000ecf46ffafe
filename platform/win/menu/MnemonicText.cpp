#include "platform/win/menu/MnemonicText.h"

#include "platform/win/base/Sjis.h"
#include "platform/win/gdi/WinGdi.h"

namespace win {

namespace {
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
}  // namespace

char MnemonicLetter(std::string_view label) {
  for (size_t i = 0; i < label.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(label[i]);
    if (IsDBCSLeadByte(b)) {
      ++i;
      continue;
    }
    if (label[i] == kMnemonicStart && i + 1 < label.size()) {
      char c = label[i + 1];
      if (static_cast<unsigned char>(c) < 0x80 && c > ' ') return Upper(c);
    }
  }
  return 0;
}

bool MatchesMnemonic(std::string_view label, unsigned ch) {
  char letter = MnemonicLetter(label);
  return letter != 0 && ch < 0x80 && Upper(static_cast<char>(ch)) == letter;
}

std::string ShownLabel(std::string_view label, size_t* letterAt) {
  std::string shown;
  shown.reserve(label.size());
  if (letterAt) *letterAt = std::string::npos;
  for (size_t i = 0; i < label.size(); ++i) {
    char c = label[i];
    if (IsDBCSLeadByte(c) && i + 1 < label.size()) {
      shown += c;
      shown += label[++i];
      continue;
    }
    if (c == kMnemonicStart) {
      if (letterAt && *letterAt == std::string::npos) *letterAt = shown.size();
      continue;
    }
    if (c == kMnemonicEnd) continue;
    shown += c;
  }
  return shown;
}

SIZE MeasureMnemonicText(HDC dc, std::string_view label) {
  std::string shown = ShownLabel(label);
  SIZE size{0, 0};
  GetTextExtentPoint(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
  if (shown.empty()) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    size.cy = tm.tmHeight;
  }
  return size;
}

SIZE DrawMnemonicText(HDC dc, int x, int y, std::string_view label) {
  size_t letterAt = std::string::npos;
  std::string shown = ShownLabel(label, &letterAt);
  SIZE size{0, 0};
  GetTextExtentPoint(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
  TextOut(dc, x, y, shown.c_str(), static_cast<int>(shown.size()));
  if (letterAt != std::string::npos && letterAt < shown.size()) {
    SIZE before{0, 0};
    SIZE letter{0, 0};
    GetTextExtentPoint(dc, shown.c_str(), static_cast<int>(letterAt), &before);
    int letterLen = IsDBCSLeadByte(shown[letterAt]) ? 2 : 1;
    GetTextExtentPoint(dc, shown.c_str() + letterAt, letterLen, &letter);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // Just under the baseline, as the classic underline sits.
    int uy = y + tm.tmAscent + 1;
    if (uy >= y + size.cy) uy = y + size.cy - 1;
    HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(dc));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, x + before.cx, uy);
    LineTo(dc, x + before.cx + letter.cx, uy);
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  return size;
}

}  // namespace win
