#include "samples/SampleTexts.h"

#include <cstdio>

#include "platform/win/base/Cp932.h"

namespace sample {
namespace {

// Lines that show what the text path must get right: half-width katakana, full-width
// characters, and two characters whose second byte is a backslash (表 95 5C, ソ 83 5C).
constexpr const char* kFixedLines[] = {
    "NUV for Windows Sample",
    "ﾌｧｲﾙ  (half-width katakana)",
    "日本語の表示",
    "表示 ソフト  C:\\表\\ソ.TXT",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789",
    "abcdefghijklmnopqrstuvwxyz !\"#$%&'()*+,-./",
    "ｱｲｳｴｵ ｶｷｸｹｺ ﾊﾟﾋﾟﾌﾟ ｰ｢｣",
    "漢字と かな と ｶﾅ の混在した行",
};

constexpr int kLineCount = 60;

std::vector<std::string> BuildLines() {
  std::vector<std::string> lines;
  for (const char* text : kFixedLines) lines.push_back(win::ToCp932(text));
  for (int n = static_cast<int>(lines.size()) + 1; n <= kLineCount; ++n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d: 行 %d の表示 ﾃｷｽﾄ line %d", n, n, n);
    lines.push_back(win::ToCp932(buf));
  }
  return lines;
}

}  // namespace

const std::string& FrameTitle() {
  static const std::string title = win::ToCp932("NUV for Windows Sample");
  return title;
}

const std::vector<std::string>& ViewLines() {
  static const std::vector<std::string> lines = BuildLines();
  return lines;
}

}  // namespace sample
