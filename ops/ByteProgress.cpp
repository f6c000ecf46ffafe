#include "ops/ByteProgress.h"

#include <algorithm>

namespace {

double PerSecond(uint64_t bytes, ByteProgress::Clock::duration spent) {
  double seconds = std::chrono::duration<double>(spent).count();
  return seconds > 0 ? static_cast<double>(bytes) / seconds : 0;
}

}  // namespace

void ByteProgress::StartRun(std::optional<uint64_t> total, Clock::time_point now) {
  *this = ByteProgress();
  m_runTotal = total;
  m_runStart = now;
  m_fileStart = now;
}

void ByteProgress::StartFile(uint64_t size, Clock::time_point now) {
  m_fileSize = size;
  m_fileDone = 0;
  m_inFile = true;
  m_fileStart = now;
}

void ByteProgress::EndFile() {
  if (!m_inFile) return;
  m_inFile = false;
  m_runEnded += m_fileSize;
  m_fileDone = m_fileSize;
}

ByteProgress::Figures ByteProgress::File(Clock::time_point now) const {
  // A file that grew while it was copied has its copied bytes as its size.
  return {m_fileDone, std::max(m_fileSize, m_fileDone), PerSecond(m_fileDone, now - m_fileStart)};
}

ByteProgress::Figures ByteProgress::Run(Clock::time_point now) const {
  uint64_t done = m_runEnded + (m_inFile ? m_fileDone : 0);
  std::optional<uint64_t> total = m_runTotal;
  if (total) total = std::max(*total, done);
  return {done, total, PerSecond(done, now - m_runStart)};
}
