#include "modules/lha/OutputWindow.h"

#include <algorithm>
#include <cstring>

#include "modules/lha/Crc16.h"

namespace lha {
namespace {
constexpr size_t kChunk = size_t{1} << 18;
}

OutputWindow::OutputWindow(size_t dictionary, uint64_t total, ByteSink sink)
    : m_buf(dictionary + kChunk + kSlack, ' '),
      m_dictionary(dictionary),
      m_total(total),
      m_sink(std::move(sink)) {
  m_start = m_pos = m_buf.data() + dictionary;
  m_limit = m_buf.data() + dictionary + kChunk;
}

bool OutputWindow::Flush() {
  size_t n = static_cast<size_t>(m_pos - m_start);
  uint64_t left = m_total - m_flushed;
  size_t send = static_cast<size_t>(std::min<uint64_t>(n, left));
  if (send) {
    m_crc = UpdateCrc16(m_crc, m_start, send);
    if (!m_sink(m_start, send)) return false;
  }
  m_flushed += send;
  std::memmove(m_buf.data(), m_pos - m_dictionary, m_dictionary);
  m_start = m_pos = m_buf.data() + m_dictionary;
  return true;
}

bool OutputWindow::Finish() {
  return Flush();
}

}  // namespace lha
