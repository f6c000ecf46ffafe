#include "platform/win/controls/EditText.h"

#include <algorithm>

#include "platform/win/base/Sjis.h"

namespace win::ctl {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

EditText::EditText(bool multiline) : m_multiline(multiline) {}

size_t EditText::LineStart(int line) const {
  if (line < 0) return 0;
  if (line >= LineCount()) return m_lineStarts.back();
  return m_lineStarts[static_cast<size_t>(line)];
}

size_t EditText::LineEnd(int line) const {
  if (line < 0) line = 0;
  if (line + 1 >= LineCount()) return m_text.size();
  return m_lineStarts[static_cast<size_t>(line) + 1] - 2;
}

int EditText::LineOf(size_t pos) const {
  auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), pos);
  return static_cast<int>(it - m_lineStarts.begin()) - 1;
}

std::string_view EditText::LineText(int line) const {
  size_t start = LineStart(line);
  return std::string_view(m_text).substr(start, LineEnd(line) - start);
}

size_t EditText::Snap(size_t pos) const {
  if (pos >= m_text.size()) return m_text.size();
  int line = LineOf(pos);
  size_t end = LineEnd(line);
  if (pos > end) return end;  // between CR and LF
  // A line start is a character boundary: CR and LF are never trail bytes.
  size_t p = LineStart(line);
  while (p < pos) {
    size_t step = IsDBCSLeadByte(m_text[p]) && p + 1 < end ? 2 : 1;
    if (p + step > pos) break;
    p += step;
  }
  return p;
}

size_t EditText::Next(size_t pos) const {
  pos = Snap(pos);
  if (pos >= m_text.size()) return m_text.size();
  int line = LineOf(pos);
  size_t end = LineEnd(line);
  if (pos == end) return LineStart(line + 1);
  return IsDBCSLeadByte(m_text[pos]) && pos + 1 < end ? pos + 2 : pos + 1;
}

size_t EditText::Prev(size_t pos) const {
  pos = Snap(pos);
  if (pos == 0) return 0;
  int line = LineOf(pos);
  size_t start = LineStart(line);
  if (pos == start) return LineEnd(line - 1);
  size_t p = start;
  size_t last = start;
  while (p < pos) {
    last = p;
    p += IsDBCSLeadByte(m_text[p]) && p + 1 < LineEnd(line) ? 2 : 1;
  }
  return last;
}

size_t EditText::WordStart(size_t pos) const {
  pos = Snap(pos);
  while (pos > 0) {
    size_t prev = Prev(pos);
    if (!IsBlank(m_text[prev])) break;
    pos = prev;
  }
  while (pos > 0) {
    size_t prev = Prev(pos);
    if (IsBlank(m_text[prev])) break;
    pos = prev;
  }
  return pos;
}

size_t EditText::WordEnd(size_t pos) const {
  pos = Snap(pos);
  while (pos < m_text.size() && !IsBlank(m_text[pos])) pos = Next(pos);
  while (pos < m_text.size() && IsBlank(m_text[pos])) pos = Next(pos);
  return pos;
}

EditText::LineChange EditText::Replace(size_t from, size_t to, std::string_view insert) {
  if (from > to) std::swap(from, to);
  from = Snap(from);
  to = Snap(to);
  // 1. The lines that hold the replaced range (and the one before, whose CR LF may pair
  //    with new text) are split again; later line starts only shift.
  int first = LineOf(from);
  if (first > 0) --first;
  int last = LineOf(to);
  m_text.replace(from, to - from, insert);

  std::vector<size_t> starts(m_lineStarts.begin(), m_lineStarts.begin() + first + 1);
  if (m_multiline) {
    size_t scanEnd = from + insert.size();
    for (size_t p = starts.back(); p < scanEnd && p + 1 < m_text.size(); ++p) {
      if (m_text[p] == '\r' && m_text[p + 1] == '\n') starts.push_back(p + 2);
    }
  }
  int added = static_cast<int>(starts.size()) - first;
  // 2. Old line starts past the replaced range keep their CR LF and move by the size change.
  auto keep = std::lower_bound(m_lineStarts.begin(), m_lineStarts.end(), to + 2);
  ptrdiff_t delta = static_cast<ptrdiff_t>(insert.size()) - static_cast<ptrdiff_t>(to - from);
  for (; keep != m_lineStarts.end(); ++keep) {
    size_t moved = static_cast<size_t>(static_cast<ptrdiff_t>(*keep) + delta);
    if (moved > starts.back()) starts.push_back(moved);
  }
  m_lineStarts.swap(starts);
  return LineChange{first, last - first + 1, added};
}

EditText::LineChange EditText::SetText(std::string_view text) {
  int oldLines = LineCount();
  m_text.assign(text);
  m_lineStarts.assign(1, 0);
  if (m_multiline) {
    for (size_t p = 0; p + 1 < m_text.size(); ++p) {
      if (m_text[p] == '\r' && m_text[p + 1] == '\n') m_lineStarts.push_back(p + 2);
    }
  }
  return LineChange{0, oldLines, LineCount()};
}

}  // namespace win::ctl
