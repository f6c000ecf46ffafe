// The bytes of a copy run, of the file under way and of the whole run, and the time they
// took: what the progress window's bars, speeds and times left are made of.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

class ByteProgress {
 public:
  using Clock = std::chrono::steady_clock;

  // Bytes done of bytes to do, and the speed since the start; `total` is empty where the
  // run counts its files as it walks them.
  struct Figures {
    uint64_t done = 0;
    std::optional<uint64_t> total;
    double bytesPerSecond = 0;
  };

  // A new run of `total` bytes, or of a total not known before the walk.
  void StartRun(std::optional<uint64_t> total, Clock::time_point now = Clock::now());
  void StartFile(uint64_t size, Clock::time_point now = Clock::now());
  void Copied(uint64_t bytes) { m_fileDone += bytes; }
  // The same file again from its beginning (a new disk in the drive).
  void RestartFile() { m_fileDone = 0; }
  // The file's result is in: copied, moved or skipped, its bytes are dealt with.
  void EndFile();

  Figures File(Clock::time_point now = Clock::now()) const;
  Figures Run(Clock::time_point now = Clock::now()) const;

 private:
  std::optional<uint64_t> m_runTotal;
  uint64_t m_runEnded = 0;  // the bytes of the files whose result is in
  Clock::time_point m_runStart{};
  uint64_t m_fileSize = 0;
  uint64_t m_fileDone = 0;
  bool m_inFile = false;
  Clock::time_point m_fileStart{};
};
