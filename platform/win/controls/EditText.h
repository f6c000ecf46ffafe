// The text of an edit control: Shift-JIS bytes with a line index kept up to date piece by
// piece (a multi-line edit of 65,535 bytes must not re-split all its text per keystroke).
// Lines end with CR LF; a position is a byte offset that never falls inside a double-byte
// character or between the CR and LF of a line end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win::ctl {

class EditText {
 public:
  explicit EditText(bool multiline = false);

  // Lines first..first+removed-1 of the old text became first..first+added-1.
  struct LineChange {
    int first = 0;
    int removed = 0;
    int added = 0;
  };

  const std::string& Text() const { return m_text; }
  size_t Size() const { return m_text.size(); }
  bool Multiline() const { return m_multiline; }

  int LineCount() const { return static_cast<int>(m_lineStarts.size()); }
  size_t LineStart(int line) const;
  size_t LineEnd(int line) const;  // before the line's CR LF
  int LineOf(size_t pos) const;
  std::string_view LineText(int line) const;

  // Replaces [from, to) with `insert` (positions are snapped to character boundaries first).
  LineChange Replace(size_t from, size_t to, std::string_view insert);
  LineChange SetText(std::string_view text);

  // Character steps: a double-byte character and a CR LF are one step.
  size_t Next(size_t pos) const;
  size_t Prev(size_t pos) const;
  // The character boundary at or before `pos`.
  size_t Snap(size_t pos) const;
  // Word boundaries for Ctrl+arrows and double clicks (blanks separate words).
  size_t WordStart(size_t pos) const;
  size_t WordEnd(size_t pos) const;

 private:
  bool m_multiline;
  std::string m_text;
  std::vector<size_t> m_lineStarts{0};
};

}  // namespace win::ctl
