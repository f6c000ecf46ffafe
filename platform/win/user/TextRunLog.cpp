#include "platform/win/user/TextRunLog.h"

#include <algorithm>

namespace win {

bool CoversRun(const RECT& area, const RECT& run) {
  int runHeight = run.bottom - run.top;
  int runWidth = run.right - run.left;
  if (runHeight <= 0 || runWidth <= 0) return false;
  int left = std::max(area.left, run.left);
  int right = std::min(area.right, run.right);
  int top = std::max(area.top, run.top);
  int bottom = std::min(area.bottom, run.bottom);
  if (left >= right || top >= bottom) return false;
  int midX = run.left + runWidth / 2;
  int midY = run.top + runHeight / 2;
  bool coversMiddle =
      midX >= area.left && midX < area.right && midY >= area.top && midY < area.bottom;
  return coversMiddle && (bottom - top) * 2 >= runHeight;
}

void TextRunLog::TextRun(int x, int y, std::string_view sjis, const RECT& bounds) {
  Forget(bounds);
  m_runs.push_back({x, y, std::string(sjis), bounds, false, std::string()});
  m_lastWasText = true;
}

void TextRunLog::WideTextRun(int x, int y, std::string_view utf8, const RECT& bounds) {
  Forget(bounds);
  m_runs.push_back({x, y, std::string(), bounds, true, std::string(utf8)});
  m_lastWasText = true;
}

void TextRunLog::Painted(const RECT& bounds) {
  // GDI may report a run's own cell right after the run: that must not erase it.
  if (m_lastWasText && !m_runs.empty()) {
    const RECT& last = m_runs.back().bounds;
    if (last.left == bounds.left && last.top == bounds.top && last.right == bounds.right &&
        last.bottom == bounds.bottom) {
      m_lastWasText = false;
      return;
    }
  }
  m_lastWasText = false;
  Forget(bounds);
}

void TextRunLog::Forget(const RECT& area) {
  std::erase_if(m_runs, [&](const win::TextRun& r) { return CoversRun(area, r.bounds); });
}

void TextRunLog::ForgetTouching(const RECT& area) {
  std::erase_if(m_runs, [&](const win::TextRun& r) {
    return r.bounds.left < area.right && area.left < r.bounds.right && r.bounds.top < area.bottom &&
           area.top < r.bounds.bottom;
  });
  m_lastWasText = false;
}

void TextRunLog::Clear() {
  m_runs.clear();
  m_lastWasText = false;
}

void TextRunLog::Scroll(int dx, int dy, const RECT& from, const RECT& keep) {
  auto middleIn = [](const win::TextRun& r, const RECT& area) {
    int midX = (r.bounds.left + r.bounds.right) / 2;
    int midY = (r.bounds.top + r.bounds.bottom) / 2;
    return midX >= area.left && midX < area.right && midY >= area.top && midY < area.bottom;
  };
  std::vector<win::TextRun> kept;
  kept.reserve(m_runs.size());
  for (win::TextRun& r : m_runs) {
    if (!middleIn(r, from)) {
      kept.push_back(std::move(r));  // outside the scrolled area: its pixels stayed
      continue;
    }
    r.x += dx;
    r.y += dy;
    r.bounds.left += dx;
    r.bounds.right += dx;
    r.bounds.top += dy;
    r.bounds.bottom += dy;
    if (middleIn(r, keep)) kept.push_back(std::move(r));
  }
  m_runs = std::move(kept);
  m_lastWasText = false;
}

}  // namespace win
