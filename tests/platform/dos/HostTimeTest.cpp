// The host time of packed DOS words against the C library's own conversion, in zones with
// and without summer time, on the days the clocks change.
#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/dos/Attributes.h"

namespace {

// Restores TZ as it was.
class ZoneGuard {
 public:
  ZoneGuard() {
    if (const char* tz = getenv("TZ")) m_saved = tz;
  }
  ~ZoneGuard() {
    if (m_saved)
      setenv("TZ", m_saved->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ZoneGuard(const ZoneGuard&) = delete;
  ZoneGuard& operator=(const ZoneGuard&) = delete;

 private:
  std::optional<std::string> m_saved;
};

uint16_t Date(int year, int month, int day) {
  return static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}
uint16_t Time(int hour, int minute, int second) {
  return static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

time_t ByMktime(uint16_t date, uint16_t time) {
  struct tm tm {};
  tm.tm_year = (date >> 9) + 80;
  tm.tm_mon = ((date >> 5) & 0x0F) - 1;
  tm.tm_mday = date & 0x1F;
  tm.tm_hour = time >> 11;
  tm.tm_min = (time >> 5) & 0x3F;
  tm.tm_sec = (time & 0x1F) * 2;
  tm.tm_isdst = -1;
  return mktime(&tm);
}

struct Case {
  const char* what;
  uint16_t date, time;
};

TEST(HostTimeTest, AgreesWithTheLibraryInEveryZoneAndAroundEveryClockChange) {
  ZoneGuard guard;
  const char* zones[] = {"Asia/Tokyo",          "UTC",
                         "Europe/Berlin",       "America/New_York",
                         "Australia/Lord_Howe", "Australia/Sydney"};
  const Case cases[] = {
      {"winter", Date(2023, 1, 15), Time(12, 34, 56)},
      {"summer", Date(2023, 7, 15), Time(3, 0, 0)},
      {"Berlin's skipped hour", Date(2023, 3, 26), Time(2, 30, 0)},
      {"Berlin's hour twice", Date(2023, 10, 29), Time(2, 30, 0)},
      {"just before it", Date(2023, 10, 29), Time(1, 59, 58)},
      {"just after it", Date(2023, 10, 29), Time(3, 0, 0)},
      {"New York's skipped hour", Date(2023, 3, 12), Time(2, 15, 0)},
      {"New York's hour twice", Date(2023, 11, 5), Time(1, 45, 0)},
      {"Lord Howe's half hour skipped", Date(2023, 10, 1), Time(2, 10, 0)},
      {"Lord Howe's half hour twice", Date(2023, 4, 2), Time(1, 40, 0)},
      {"Sydney's hour twice", Date(2023, 4, 2), Time(2, 30, 0)},
      {"the first DOS day", Date(1980, 1, 1), Time(0, 0, 0)},
      {"the last DOS second", Date(2107, 12, 31), Time(23, 59, 58)},
      {"month 0, day 0", static_cast<uint16_t>(43 << 9), Time(10, 0, 0)},
      {"hour 31, minute 63, second 62", Date(2023, 6, 30), 0xFFFF},
  };
  for (const char* zone : zones) {
    setenv("TZ", zone, 1);
    for (const Case& c : cases)
      EXPECT_EQ(dos::HostTime(c.date, c.time), ByMktime(c.date, c.time)) << zone << ": " << c.what;
  }
}

TEST(HostTimeTest, AChangeOfTzIsFollowed) {
  ZoneGuard guard;
  setenv("TZ", "UTC", 1);
  const time_t utc = dos::HostTime(Date(2023, 7, 15), Time(12, 0, 0));
  setenv("TZ", "Asia/Tokyo", 1);
  EXPECT_EQ(dos::HostTime(Date(2023, 7, 15), Time(12, 0, 0)), utc - 9 * 3600);
  unsetenv("TZ");
  EXPECT_EQ(dos::HostTime(Date(2023, 7, 15), Time(12, 0, 0)),
            ByMktime(Date(2023, 7, 15), Time(12, 0, 0)));
}

}  // namespace
