// The text runs one window drew and that are still on its surface, in drawing order. GDI
// reports every run and every painted area through gdi::DrawSink; a run that later drawing
// covers is dropped, so the list says what a person would read on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/DcTarget.h"

namespace win {

struct TextRun {
  int x = 0;
  int y = 0;
  std::string sjis;  // empty for a wide run
  RECT bounds{0, 0, 0, 0};
  bool wide = false;  // drawn by a wide-character call: the text is `utf8`
  std::string utf8;
};

class TextRunLog : public gdi::DrawSink {
 public:
  void TextRun(int x, int y, std::string_view sjis, const RECT& bounds) override;
  void WideTextRun(int x, int y, std::string_view utf8, const RECT& bounds) override;
  void Painted(const RECT& bounds) override;

  // Drops every run that drawing over `area` hides (see CoversRun).
  void Forget(const RECT& area);
  // Drops every run that touches the area at all (the start of a paint: what the window
  // draws there now replaces it, even where clipping cuts a run).
  void ForgetTouching(const RECT& area);
  void Clear();
  // Moves the runs inside `from` by (dx, dy) as their pixels moved; the moved ones that do not
  // land inside `keep` are dropped. `keep` lies inside `from`; runs outside `from` stay.
  void Scroll(int dx, int dy, const RECT& from, const RECT& keep);
  const std::vector<win::TextRun>& Runs() const { return m_runs; }

 private:
  std::vector<win::TextRun> m_runs;
  bool m_lastWasText = false;
};

// True when drawing over `area` hides the run: it covers the run's middle and at least half
// its height, so a thin line (a focus frame, an underline) leaves the text readable.
bool CoversRun(const RECT& area, const RECT& run);

}  // namespace win
