// Runs LhaCommand the way the system does: the command line written into the buffer that
// receives the output. Bytes past the buffer's size are watched for stray writes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "modules/lha/LhaCommand.h"

namespace lhatest {

struct CommandOutput {
  int rc;
  std::string text;
};

inline CommandOutput RunCommand(const std::string& line, size_t size = 6960) {
  constexpr size_t kGuard = 64;
  std::vector<char> buf(size + kGuard, '\x5A');
  size_t given = std::min(line.size(), size - 1);
  line.copy(buf.data(), given);
  buf[given] = '\0';
  lha::HostPathResolver paths;
  int rc = lha::RunLhaCommand(paths, buf.data(), buf.data(), static_cast<WORD>(size));
  for (size_t i = size; i < buf.size(); ++i) EXPECT_EQ(buf[i], '\x5A') << "write past the buffer";
  size_t n = strnlen(buf.data(), size);
  EXPECT_LT(n, size) << "output not terminated within the buffer";
  return {rc, std::string(buf.data(), n)};
}

// The listing read as the system reads it: the count from the last 58 bytes, member lines
// from 151 bytes after the first "Name", columns at fixed offsets.
struct SystemRecord {
  std::string name, unpacked, packed, ratio, date, time;
};
struct SystemListing {
  long count = 0;
  std::vector<SystemRecord> records;
};

inline SystemListing ParseAsSystem(const std::string& text) {
  SystemListing l;
  if (text.size() < 58) return l;
  size_t p = text.size() - 58;
  while (p < text.size() && text[p] == ' ') ++p;
  std::string word = text.substr(p, 10);
  word = word.substr(0, word.find(' '));
  l.count = std::strtol(word.c_str(), nullptr, 10);
  size_t name = text.find("Name");
  if (name == std::string::npos) return l;
  size_t line = name + 151;
  long shown = std::min<long>(l.count, 100);
  for (long i = 0; i < shown && line + 59 <= text.size(); ++i, line += 76) {
    auto col = [&](size_t at, size_t n) { return text.substr(line + at, n); };
    l.records.push_back({col(0, 14), col(16, 8), col(26, 8), col(35, 6), col(42, 8), col(51, 8)});
  }
  return l;
}

}  // namespace lhatest
