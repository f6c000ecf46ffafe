// Outcomes of archive work. Errors are values; the command layer turns them into a result
// code and a short text for the caller's buffer.
#pragma once

#include <optional>
#include <utility>

namespace lha {

enum class Status {
  Ok,
  NotArchive,     // no member header where one must be
  BadHeader,      // a header that contradicts itself or the file
  UnknownMethod,  // a compression method this archiver does not decode
  BadData,        // compressed data that cannot be decoded
  CrcError,       // decoded data whose CRC differs from the header's
  NotFound,       // no member of that name
  IoError,        // the host refused a read, write or rename
  BufferTooSmall,
  BadCommand,
  DiskFull,       // a write refused for want of room (a full disk or a file-size limit)
  UnknownHeader,  // a member header of a level this archiver does not read
};

const char* StatusText(Status s);

// A value or the reason there is none.
template <typename T>
class Result {
 public:
  Result(T value) : m_value(std::move(value)) {}
  Result(Status error) : m_error(error) {}
  bool ok() const { return m_value.has_value(); }
  explicit operator bool() const { return ok(); }
  Status error() const { return m_error; }
  T& operator*() { return *m_value; }
  const T& operator*() const { return *m_value; }
  T* operator->() { return &*m_value; }
  const T* operator->() const { return &*m_value; }

 private:
  std::optional<T> m_value;
  Status m_error = Status::Ok;
};

}  // namespace lha
