#include "platform/win/controls/ControlPaint.h"

#include "platform/win/controls/WinControls.h"

namespace win::ctl {

namespace {

void Span(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  if (right <= left || bottom <= top) return;
  RECT r{left, top, right, bottom};
  FillColor(dc, r, color);
}

// 12 x 12 circle outline and its dot, one string per row.
constexpr const char* kCircle[kRadioSize] = {
    "....XXXX....", "..XX....XX..", ".X........X.", ".X........X.", "X..........X", "X..........X",
    "X..........X", "X..........X", ".X........X.", ".X........X.", "..XX....XX..", "....XXXX....",
};
constexpr const char* kCircleInside[kRadioSize] = {
    "............", "....XXXX....", "..XXXXXXXX..", "..XXXXXXXX..", ".XXXXXXXXXX.", ".XXXXXXXXXX.",
    ".XXXXXXXXXX.", ".XXXXXXXXXX.", "..XXXXXXXX..", "..XXXXXXXX..", "....XXXX....", "............",
};
constexpr const char* kDot[kRadioSize] = {
    "............", "............", "............", ".....XX.....", "....XXXX....", "...XXXXXX...",
    "...XXXXXX...", "....XXXX....", ".....XX.....", "............", "............", "............",
};

void PaintPattern(HDC dc, int x, int y, const char* const* rows, COLORREF color) {
  for (int row = 0; row < kRadioSize; ++row) {
    for (int col = 0; col < kRadioSize; ++col) {
      if (rows[row][col] == 'X') SetPixel(dc, x + col, y + row, color);
    }
  }
}

}  // namespace

void FillColor(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(reinterpret_cast<HGDIOBJ>(brush));
}

void FillSysColor(HDC dc, const RECT& rect, int colorIndex) {
  FillRect(dc, &rect, GetSysColorBrush(colorIndex));
}

void FrameColor(HDC dc, const RECT& r, COLORREF color) {
  Span(dc, r.left, r.top, r.right, r.top + 1, color);
  Span(dc, r.left, r.bottom - 1, r.right, r.bottom, color);
  Span(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, color);
  Span(dc, r.right - 1, r.top + 1, r.right, r.bottom - 1, color);
}

void DrawRaisedFace(HDC dc, const RECT& r, bool pressed) {
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  Span(dc, r.left, r.top, r.right, r.bottom, face);
  if (pressed) {
    Span(dc, r.left, r.top, r.right, r.top + 1, shadow);
    Span(dc, r.left, r.top, r.left + 1, r.bottom, shadow);
    return;
  }
  // One pixel of light on the top and left, two of shadow on the bottom and right.
  Span(dc, r.left, r.top, r.right - 1, r.top + 1, light);
  Span(dc, r.left, r.top, r.left + 1, r.bottom - 1, light);
  Span(dc, r.left, r.bottom - 1, r.right, r.bottom, shadow);
  Span(dc, r.left + 1, r.bottom - 2, r.right, r.bottom - 1, shadow);
  Span(dc, r.right - 1, r.top, r.right, r.bottom, shadow);
  Span(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom, shadow);
}

RECT DrawPushButton(HDC dc, const RECT& r, bool pressed, bool isDefault) {
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  // The outer frame leaves the four corner pixels out, which rounds the button.
  Span(dc, r.left + 1, r.top, r.right - 1, r.top + 1, frame);
  Span(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom, frame);
  Span(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, frame);
  Span(dc, r.right - 1, r.top + 1, r.right, r.bottom - 1, frame);
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (isDefault) {
    FrameColor(dc, inner, frame);
    inner = RECT{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
  }
  DrawRaisedFace(dc, inner, pressed);
  return inner;
}

void DrawCheckSquare(HDC dc, int x, int y, int state, bool pressed) {
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  RECT box{x, y, x + kCheckBoxSize, y + kCheckBoxSize};
  FillSysColor(dc, box, COLOR_WINDOW);
  FrameColor(dc, box, frame);
  if (pressed)
    FrameColor(dc, RECT{x + 1, y + 1, x + kCheckBoxSize - 1, y + kCheckBoxSize - 1}, frame);
  if (state == BST_INDETERMINATE) {
    FillSysColor(dc, RECT{x + 2, y + 2, x + kCheckBoxSize - 2, y + kCheckBoxSize - 2},
                 COLOR_BTNSHADOW);
  } else if (state == BST_CHECKED) {
    // The X from corner to corner inside the frame.
    for (int i = 1; i < kCheckBoxSize - 1; ++i) {
      SetPixel(dc, x + i, y + i, frame);
      SetPixel(dc, x + kCheckBoxSize - 1 - i, y + i, frame);
    }
  }
}

void DrawRadioCircle(HDC dc, int x, int y, bool checked, bool pressed) {
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  PaintPattern(dc, x, y, kCircleInside, GetSysColor(COLOR_WINDOW));
  PaintPattern(dc, x, y, kCircle, frame);
  if (pressed) {
    // A second ring just inside the first.
    for (int row = 1; row < kRadioSize - 1; ++row) {
      for (int col = 1; col < kRadioSize - 1; ++col) {
        if (kCircleInside[row][col] == 'X' &&
            (kCircleInside[row - 1][col] != 'X' || kCircleInside[row + 1][col] != 'X' ||
             kCircleInside[row][col - 1] != 'X' || kCircleInside[row][col + 1] != 'X')) {
          SetPixel(dc, x + col, y + row, frame);
        }
      }
    }
  }
  if (checked) PaintPattern(dc, x, y, kDot, frame);
}

void DrawArrowGlyph(HDC dc, int cx, int cy, Arrow direction, COLORREF color) {
  constexpr int kHalf = 3;  // the triangle's rows: 7, 5, 3, 1 pixels
  for (int i = 0; i <= kHalf; ++i) {
    int half = kHalf - i;
    switch (direction) {
      case Arrow::Down:
        Span(dc, cx - half, cy - 1 + i, cx + half + 1, cy + i, color);
        break;
      case Arrow::Up:
        Span(dc, cx - half, cy + 1 - i, cx + half + 1, cy + 2 - i, color);
        break;
      case Arrow::Right:
        Span(dc, cx - 1 + i, cy - half, cx + i, cy + half + 1, color);
        break;
      case Arrow::Left:
        Span(dc, cx + 1 - i, cy - half, cx + 2 - i, cy + half + 1, color);
        break;
    }
  }
}

void DrawArrowButton(HDC dc, const RECT& r, Arrow direction, bool pressed, bool comboBar) {
  DrawRaisedFace(dc, r, pressed);
  int cx = (r.left + r.right - 1) / 2 + (pressed ? 1 : 0);
  int cy = (r.top + r.bottom - 1) / 2 + (pressed ? 1 : 0);
  COLORREF glyph = GetSysColor(COLOR_BTNTEXT);
  if (comboBar) {
    DrawArrowGlyph(dc, cx, cy - 1, direction, glyph);
    Span(dc, cx - 3, cy + 4, cx + 4, cy + 5, glyph);
  } else {
    DrawArrowGlyph(dc, cx, cy, direction, glyph);
  }
}

}  // namespace win::ctl
