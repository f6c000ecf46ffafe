#include "platform/win/controls/MnemonicText.h"

#include <cctype>

namespace win {

LabelText ParseLabel(std::string_view label) {
  LabelText out;
  out.shown.reserve(label.size());
  for (size_t i = 0; i < label.size(); ++i) {
    char c = label[i];
    if (IsDBCSLeadByte(c) && i + 1 < label.size()) {
      out.shown += c;
      out.shown += label[++i];
      continue;
    }
    if (c == kMnemonicOpen) {
      if (out.mnemonicIndex < 0 && i + 1 < label.size() && label[i + 1] != kMnemonicClose) {
        out.mnemonicIndex = static_cast<int>(out.shown.size());
        out.mnemonic = static_cast<char>(std::toupper(static_cast<unsigned char>(label[i + 1])));
      }
      continue;
    }
    if (c == kMnemonicClose) continue;
    out.shown += c;
  }
  return out;
}

char LabelMnemonic(std::string_view label) {
  return ParseLabel(label).mnemonic;
}

SIZE MeasureLabel(HDC dc, const LabelText& label) {
  SIZE size{0, 0};
  GetTextExtentPoint(dc, label.shown.data(), static_cast<int>(label.shown.size()), &size);
  if (label.shown.empty()) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    size.cy = tm.tmHeight;
  }
  return size;
}

void DrawLabel(HDC dc, int x, int y, const LabelText& label) {
  TextOut(dc, x, y, label.shown.data(), static_cast<int>(label.shown.size()));
  if (label.mnemonicIndex < 0) return;
  SIZE before{0, 0};
  SIZE letter{0, 0};
  GetTextExtentPoint(dc, label.shown.data(), label.mnemonicIndex, &before);
  GetTextExtentPoint(dc, label.shown.data() + label.mnemonicIndex, 1, &letter);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(dc));
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(pen));
  int underline = y + tm.tmAscent + 1;
  MoveTo(dc, x + before.cx, underline);
  LineTo(dc, x + before.cx + letter.cx, underline);
  SelectObject(dc, old);
  DeleteObject(reinterpret_cast<HGDIOBJ>(pen));
}

}  // namespace win
