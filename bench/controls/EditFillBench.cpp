// A multi-line edit with both scroll bars (the text viewer's) filled with 600 lines of 130
// characters, then scrolled to the end and painted. The edit keeps at most 65,535 bytes, so
// the later lines are cut off, as the viewer's are.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/controls/BenchPlatform.h"
#include "platform/win/Windows.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr int kLines = 600;

// 130 characters: 120 half-width (a tab among them) and 10 full-width.
std::string Line(int n) {
  std::string line = win::ToCp932("日本語の表示とﾌｧｲﾙ一覧");  // 10 full, 4 half
  line += "\t";
  std::string number = std::to_string(n);
  while (line.size() < 140 - number.size()) line += static_cast<char>('a' + line.size() % 26);
  line += number;
  return line + "\r\n";
}

class EditFixture {
 public:
  EditFixture() {
    edit_ = CreateWindow("EDIT", "",
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                             ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL,
                         8, 8, 600, 400, bench::BenchWindow(), nullptr, nullptr, nullptr);
    SendMessage(edit_, EM_LIMITTEXT, 65535, 0);
    int stop = 16;
    SendMessage(edit_, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    for (int i = 0; i < kLines; ++i) lines_.push_back(Line(i));
    for (const std::string& l : lines_) whole_ += l;
  }
  HWND Edit() const { return edit_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::string& Whole() const { return whole_; }

 private:
  HWND edit_ = nullptr;
  std::vector<std::string> lines_;
  std::string whole_;
};

EditFixture& P() {
  static EditFixture fixture;
  return fixture;
}

void ScrollToEndAndPaint(HWND edit) {
  SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  SendMessage(edit, WM_KEYDOWN, VK_END, 0);
  SendMessage(edit, EM_SCROLLCARET, 0, 0);
  UpdateWindow(edit);
}

void BM_EditReplaceSel600Lines(benchmark::State& state) {
  HWND edit = P().Edit();
  for (auto _ : state) {
    state.PauseTiming();
    SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    UpdateWindow(edit);
    state.ResumeTiming();
    for (const std::string& line : P().Lines()) {
      SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
    }
    ScrollToEndAndPaint(edit);
  }
  state.counters["bytes"] = static_cast<double>(GetWindowTextLength(edit));
  state.counters["lines"] = static_cast<double>(SendMessage(edit, EM_GETLINECOUNT, 0, 0));
}
BENCHMARK(BM_EditReplaceSel600Lines)->Unit(benchmark::kMillisecond);

void BM_EditSetText600Lines(benchmark::State& state) {
  HWND edit = P().Edit();
  for (auto _ : state) {
    SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(P().Whole().c_str()));
    ScrollToEndAndPaint(edit);
  }
  state.counters["bytes"] = static_cast<double>(GetWindowTextLength(edit));
}
BENCHMARK(BM_EditSetText600Lines)->Unit(benchmark::kMillisecond);

// One keystroke each way in the full edit, painted: no re-layout of the whole text.
void BM_EditTypeIntoFullText(benchmark::State& state) {
  HWND edit = P().Edit();
  SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(P().Whole().c_str()));
  SendMessage(edit, EM_LIMITTEXT, 65535, 0);
  SendMessage(edit, EM_SETSEL, 30000, 30000);
  for (auto _ : state) {
    // The text is full: delete a character, then type one.
    SendMessage(edit, WM_CHAR, VK_BACK, 0);
    SendMessage(edit, WM_CHAR, 'x', 0);
    UpdateWindow(edit);
  }
}
BENCHMARK(BM_EditTypeIntoFullText)->Unit(benchmark::kMicrosecond);

}  // namespace
