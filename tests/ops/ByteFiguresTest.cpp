// The figures of the copy progress window's bar lines: sizes in their unit, the speed, the
// time left, and no total where the run does not know one.
#include <gtest/gtest.h>

#include "ops/ByteFigures.h"
#include "platform/win/base/Cp932.h"

namespace {

constexpr uint64_t kMB = 1ull << 20;

TEST(ByteFiguresTest, SizesTakeTheirUnitWithOneDecimal) {
  const struct {
    uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0B"},
      {1023, "1023B"},
      {1024, "1.0KB"},
      {1536 * 1024, "1.5MB"},
      {1048575, "1.0MB"},  // 1023.999KB would read "1024.0KB"
      {384 * kMB, "384.0MB"},
      {1ull << 30, "1.0GB"},
      {5000ull << 30, "5000.0GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(ByteSizeText(c.bytes), c.text) << c.bytes;
}

TEST(ByteFiguresTest, TheFiguresSayWhatIsKnownAndNoMore) {
  const struct {
    ByteProgress::Figures figures;
    const char* text;  // UTF-8
    double filled;     // -1: no bar
  } cases[] = {
      {{96 * kMB, 384 * kMB, 96.0 * kMB}, "96.0MB/384.0MB  96.0MB/s  残り 0:03", 0.25},
      // Rounded up: a second and a bit is two seconds.
      {{0, 100 * kMB + 1, 100.0 * kMB}, "0B/100.0MB  100.0MB/s  残り 0:02", 0},
      {{kMB, 3601 * kMB + kMB, 1.0 * kMB}, "1.0MB/3.5GB  1.0MB/s  残り 1:00:01", 1.0 / 3602},
      // Nothing measured yet, or far too slow to say: no time left.
      {{0, 384 * kMB, 0}, "0B/384.0MB  0B/s  残り --:--", 0},
      {{0, 1ull << 40, 1}, "0B/1024.0GB  1B/s  残り --:--", 0},
      {{384 * kMB, 384 * kMB, 50.0 * kMB}, "384.0MB/384.0MB  50.0MB/s  残り 0:00", 1},
      {{0, 0, 0}, "0B/0B  0B/s  残り 0:00", 1},
      // A total not known: the bytes done and the speed only.
      {{12 * kMB, std::nullopt, 2048}, "12.0MB  2.0KB/s  (総量未定)", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win::ToUtf8(ByteFiguresText(c.figures)), c.text);
    std::optional<double> filled = FilledPart(c.figures);
    if (c.filled < 0) {
      EXPECT_FALSE(filled) << c.text;
    } else {
      ASSERT_TRUE(filled) << c.text;
      EXPECT_DOUBLE_EQ(*filled, c.filled) << c.text;
    }
  }
}

TEST(ByteFiguresTest, TheLongestFiguresBelowTenHoursFitTheBar) {
  // The bar of a 381-pixel line after its 40-pixel label holds 40 half-width characters of
  // the system font; a Shift-JIS byte is one of them, a two-byte character two. The widest
  // figures: five-digit sizes, a speed of 999.9 of its unit (here 28.4) and 9:59:59 left.
  uint64_t done = 999 * kMB + 900 * 1024, total = (999ull << 30) + (900ull << 20);
  ByteProgress::Figures longest{done, total, static_cast<double>(total - done) / 35998.5};
  std::string text = ByteFiguresText(longest);
  EXPECT_EQ(win::ToUtf8(text), "999.9MB/999.9GB  28.4MB/s  残り 9:59:59");
  EXPECT_LE(text.size() + 1, 40u) << "with a speed of 999.9MB/s";
}

TEST(ByteFiguresTest, TheRunCountsEachFileOnceWhateverItsResult) {
  using Clock = ByteProgress::Clock;
  Clock::time_point t0{};
  ByteProgress p;
  p.StartRun(300, t0);
  p.StartFile(100, t0);
  p.Copied(60);
  EXPECT_EQ(p.Run(t0).done, 60u);
  // A new disk: the same file again from its beginning.
  p.RestartFile();
  p.Copied(100);
  p.EndFile();
  // Skipped (up to date) or renamed: no bytes copied, its bytes dealt with all the same.
  p.StartFile(200, t0);
  p.EndFile();
  p.EndFile();  // a second end changes nothing
  ByteProgress::Figures run = p.Run(t0 + std::chrono::seconds(2));
  EXPECT_EQ(run.done, 300u);
  EXPECT_EQ(*run.total, 300u);
  EXPECT_DOUBLE_EQ(run.bytesPerSecond, 150);
  EXPECT_EQ(p.File(t0).done, 200u);
}

}  // namespace
