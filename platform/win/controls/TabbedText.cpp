#include "platform/win/controls/TabbedText.h"

namespace win::ctl {

void TabStops::Set(const int* dialogUnits, int count, int aveCharWidth) {
  m_units.clear();
  for (int i = 0; dialogUnits && i < count; ++i) m_units.push_back(dialogUnits[i]);
  m_aveCharWidth = aveCharWidth > 0 ? aveCharWidth : 8;
  Recompute();
}

void TabStops::SetAveCharWidth(int aveCharWidth) {
  m_aveCharWidth = aveCharWidth > 0 ? aveCharWidth : 8;
  Recompute();
}

void TabStops::Recompute() {
  auto toPixels = [this](int units) { return units * m_aveCharWidth / 4; };
  m_pixels.clear();
  m_interval = toPixels(32);
  if (m_units.size() == 1) {
    if (m_units[0] > 0) m_interval = toPixels(m_units[0]);
  } else {
    for (int u : m_units) m_pixels.push_back(toPixels(u));
  }
  if (m_interval <= 0) m_interval = 1;
}

int TabStops::Next(int x) const {
  for (int stop : m_pixels) {
    if (stop > x) return stop;
  }
  if (!m_pixels.empty()) return x + m_aveCharWidth;  // past the last stop: one blank
  return (x / m_interval + 1) * m_interval;
}

void CharWidths::Reset(HDC dc) {
  m_dc = dc;
  m_single.fill(-1);
  m_double.clear();
  TEXTMETRIC tm{};
  if (dc && GetTextMetrics(dc, &tm)) {
    m_height = tm.tmHeight;
    m_ave = tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 8;
  }
}

int CharWidths::At(std::string_view text, size_t pos, size_t* bytes) {
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (IsDBCSLeadByte(c) && pos + 1 < text.size()) {
    *bytes = 2;
    unsigned key = (c << 8) | static_cast<unsigned char>(text[pos + 1]);
    auto it = m_double.find(key);
    if (it != m_double.end()) return it->second;
    SIZE size{m_ave * 2, m_height};
    if (m_dc) GetTextExtentPoint(m_dc, text.data() + pos, 2, &size);
    m_double.emplace(key, size.cx);
    return size.cx;
  }
  *bytes = 1;
  if (m_single[c] < 0) {
    SIZE size{m_ave, m_height};
    if (m_dc) GetTextExtentPoint(m_dc, text.data() + pos, 1, &size);
    m_single[c] = size.cx;
  }
  return m_single[c];
}

int TabbedWidth(CharWidths& widths, const TabStops& stops, std::string_view text) {
  int x = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\t') {
      x = stops.Next(x);
      ++i;
      continue;
    }
    size_t bytes = 1;
    x += widths.At(text, i, &bytes);
    i += bytes;
  }
  return x;
}

size_t TabbedOffsetAt(CharWidths& widths, const TabStops& stops, std::string_view text, int x) {
  int left = 0;
  for (size_t i = 0; i < text.size();) {
    size_t bytes = 1;
    int right = text[i] == '\t' ? stops.Next(left) : left + widths.At(text, i, &bytes);
    if (x < (left + right + 1) / 2) return i;
    left = right;
    i += bytes;
  }
  return text.size();
}

int TabbedXOf(CharWidths& widths, const TabStops& stops, std::string_view text, size_t pos) {
  if (pos > text.size()) pos = text.size();
  return TabbedWidth(widths, stops, text.substr(0, pos));
}

void DrawTabbed(HDC dc, int x, int y, std::string_view text, CharWidths& widths,
                const TabStops& stops, size_t from, size_t to) {
  if (to > text.size()) to = text.size();
  int cursor = 0;
  size_t pieceStart = 0;
  int pieceX = 0;
  auto flush = [&](size_t end) {
    size_t a = pieceStart < from ? from : pieceStart;
    if (end <= a) return;
    int ax = pieceX;
    // Advance to the first byte drawn (pieces are measured from their start).
    for (size_t i = pieceStart; i < a;) {
      size_t bytes = 1;
      ax += widths.At(text, i, &bytes);
      i += bytes;
    }
    TextOut(dc, x + ax, y, text.data() + a, static_cast<int>(end - a));
  };
  for (size_t i = 0; i < to;) {
    if (text[i] == '\t') {
      flush(i);
      cursor = stops.Next(cursor);
      ++i;
      pieceStart = i;
      pieceX = cursor;
      continue;
    }
    size_t bytes = 1;
    cursor += widths.At(text, i, &bytes);
    i += bytes;
  }
  flush(to);
}

}  // namespace win::ctl
