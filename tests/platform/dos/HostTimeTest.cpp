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

// A local clock reading, as the packed words hold it (fields out of range included).
struct Clock {
  int year, month, day, hour, minute, second;
  uint16_t Date() const { return static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day); }
  uint16_t Time() const {
    return static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
  }
  time_t ByMktime() const {
    struct tm tm {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return mktime(&tm);
  }
  time_t ByHostTime() const { return dos::HostTime(Date(), Time()); }
};

struct Case {
  const char* what;
  Clock clock;
};

TEST(HostTimeTest, AgreesWithTheLibraryInEveryZoneAndAroundEveryClockChange) {
  ZoneGuard guard;
  const char* zones[] = {"Asia/Tokyo",          "UTC",
                         "Europe/Berlin",       "America/New_York",
                         "Australia/Lord_Howe", "Australia/Sydney"};
  const Case cases[] = {
      {"winter", {2023, 1, 15, 12, 34, 56}},
      {"summer", {2023, 7, 15, 3, 0, 0}},
      {"Berlin's skipped hour", {2023, 3, 26, 2, 30, 0}},
      {"Berlin's hour twice", {2023, 10, 29, 2, 30, 0}},
      {"just before it", {2023, 10, 29, 1, 59, 58}},
      {"just after it", {2023, 10, 29, 3, 0, 0}},
      {"New York's skipped hour", {2023, 3, 12, 2, 15, 0}},
      {"New York's hour twice", {2023, 11, 5, 1, 45, 0}},
      {"Lord Howe's half hour skipped", {2023, 10, 1, 2, 10, 0}},
      {"Lord Howe's half hour twice", {2023, 4, 2, 1, 40, 0}},
      {"Sydney's hour twice", {2023, 4, 2, 2, 30, 0}},
      {"the first DOS day", {1980, 1, 1, 0, 0, 0}},
      {"the last DOS second", {2107, 12, 31, 23, 59, 58}},
      {"month 0, day 0", {2023, 0, 0, 10, 0, 0}},
      {"hour 31, minute 63, second 62", {2023, 6, 30, 31, 63, 62}},
  };
  for (const char* zone : zones) {
    setenv("TZ", zone, 1);
    for (const Case& c : cases)
      EXPECT_EQ(c.clock.ByHostTime(), c.clock.ByMktime()) << zone << ": " << c.what;
  }
}

TEST(HostTimeTest, AChangeOfTzIsFollowed) {
  ZoneGuard guard;
  const Clock noon{2023, 7, 15, 12, 0, 0};
  setenv("TZ", "UTC", 1);
  const time_t utc = noon.ByHostTime();
  setenv("TZ", "Asia/Tokyo", 1);
  EXPECT_EQ(noon.ByHostTime(), utc - 9 * 3600);
  unsetenv("TZ");
  EXPECT_EQ(noon.ByHostTime(), noon.ByMktime());
}

}  // namespace
