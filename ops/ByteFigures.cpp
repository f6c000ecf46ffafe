#include "ops/ByteFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/win/base/Cp932.h"

namespace {

constexpr double kLongestLeft = 100.0 * 3600;  // past 99 hours a time left says nothing

}  // namespace

std::string ByteSizeText(uint64_t bytes) {
  static const char* const kUnits[] = {"KB", "MB", "GB"};
  if (bytes < 1024) return std::to_string(bytes) + "B";
  double value = static_cast<double>(bytes) / 1024;
  int unit = 0;
  // 1023.95 MB would be shown as "1024.0 MB": that is the next unit's 1.0.
  while (value >= 1023.95 && unit < 2) {
    value /= 1024;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%s", value, kUnits[unit]);
  return text;
}

std::string TimeLeftText(const ByteProgress::Figures& f) {
  if (!f.total) return "";
  if (f.done >= *f.total) return "0:00";
  if (f.bytesPerSecond <= 0) return "";
  double seconds = std::ceil(static_cast<double>(*f.total - f.done) / f.bytesPerSecond);
  if (seconds >= kLongestLeft) return "";
  long s = static_cast<long>(seconds);
  char text[32];
  if (s < 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::string ByteFiguresText(const ByteProgress::Figures& f) {
  std::string speed = ByteSizeText(static_cast<uint64_t>(f.bytesPerSecond)) + "/s";
  if (!f.total) return ByteSizeText(f.done) + "  " + speed + "  " + win::ToCp932("(総量未定)");
  std::string left = TimeLeftText(f);
  return ByteSizeText(f.done) + "/" + ByteSizeText(*f.total) + "  " + speed + "  " +
         win::ToCp932("残り ") + (left.empty() ? "--:--" : left);
}

std::optional<double> FilledPart(const ByteProgress::Figures& f) {
  if (!f.total) return std::nullopt;
  if (*f.total == 0) return 1.0;
  return static_cast<double>(std::min(f.done, *f.total)) / static_cast<double>(*f.total);
}
