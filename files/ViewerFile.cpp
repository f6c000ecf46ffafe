#include "files/ViewerFile.h"

#include <algorithm>

#include "platform/dos/Dos.h"

namespace {

constexpr int kProbeBytes = 65536;  // the head that tells the text's encoding
constexpr int kChunkBytes = 65536;  // raw bytes converted at a time

}  // namespace

int RuntimeErrno(unsigned dosError) {
  switch (dosError) {
    case 0:
      return 0;
    case 2:
    case 3:
    case 15:
    case 18:
      return 2;  // ENOENT
    case 4:
      return 24;  // EMFILE
    case 6:
      return 9;  // EBADF
    case 8:
      return 12;  // ENOMEM
    case 80:
      return 17;  // EEXIST
    default:
      return 13;  // EACCES: access denied, sharing and lock violations
  }
}

int ViewerFile::Open(const char* path) {
  unsigned err = dos::_dos_open(path, dos::OPEN_READ | dos::SH_DENYWR, &m_handle);
  if (err) {
    m_handle = -1;
    return RuntimeErrno(err);
  }
  std::string head(kProbeBytes, '\0');
  int got = 0;
  if (ReadRaw(0, head.data(), kProbeBytes, &got) == 0 && got > 0) {
    std::string_view h(head.data(), static_cast<size_t>(got));
    m_encoding = win::GuessTextEncoding(h, got < kProbeBytes);
    bool mark = h.substr(0, 3) == "\xEF\xBB\xBF";
    if (m_encoding == win::TextEncoding::Utf8 && mark) m_rawOffset = 3;  // the mark is no text
  }
  return 0;
}

int ViewerFile::ReadRaw(long offset, char* buffer, int count, int* read) {
  *read = 0;
  long at = 0;
  unsigned err = dos::_dos_seek(m_handle, offset, 0, &at);
  if (err) return RuntimeErrno(err);
  unsigned got = 0;
  err = dos::_dos_read(m_handle, buffer, static_cast<unsigned>(count), &got);
  if (err) return RuntimeErrno(err);
  *read = static_cast<int>(got);
  return 0;
}

int ViewerFile::ConvertUpTo(size_t end) {
  std::string chunk;
  while (m_text.size() < end && !m_rawDone) {
    chunk.resize(kChunkBytes);
    int got = 0;
    if (int err = ReadRaw(m_rawOffset, chunk.data(), kChunkBytes, &got)) return err;
    m_rawOffset += got;
    m_rawDone = got < kChunkBytes;
    m_pending.append(chunk.data(), static_cast<size_t>(got));
    size_t used = 0;
    m_text += m_encoding == win::TextEncoding::EucJp
                  ? win::EucJpTextToCp932(m_pending, m_rawDone, &used)
                  : win::Utf8TextToCp932(m_pending, m_rawDone, &used);
    m_pending.erase(0, used);
  }
  return 0;
}

int ViewerFile::ReadAt(long offset, char* buffer, int count, int* read) {
  if (m_encoding == win::TextEncoding::ShiftJis) return ReadRaw(offset, buffer, count, read);
  *read = 0;
  size_t from = static_cast<size_t>(offset);
  if (int err = ConvertUpTo(from + static_cast<size_t>(count))) return err;
  if (from >= m_text.size()) return 0;
  size_t n = std::min(m_text.size() - from, static_cast<size_t>(count));
  m_text.copy(buffer, n, from);
  *read = static_cast<int>(n);
  return 0;
}

int ViewerFile::Close() {
  if (m_handle < 0) return 0;
  unsigned err = dos::_dos_close(m_handle);
  m_handle = -1;
  return RuntimeErrno(err);
}
