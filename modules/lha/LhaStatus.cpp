#include "modules/lha/LhaStatus.h"

namespace lha {

const char* StatusText(Status s) {
  switch (s) {
    case Status::Ok:
      return "OK";
    case Status::NotArchive:
      return "not an LZH archive";
    case Status::BadHeader:
      return "bad member header";
    case Status::UnknownMethod:
      return "unknown compression method";
    case Status::BadData:
      return "corrupt compressed data";
    case Status::CrcError:
      return "CRC error";
    case Status::NotFound:
      return "member not found";
    case Status::IoError:
      return "I/O error";
    case Status::BufferTooSmall:
      return "buffer too small";
    case Status::BadCommand:
      return "bad command line";
    case Status::DiskFull:
      return "disk full or file too large";
    case Status::UnknownHeader:
      return "unknown header level";
  }
  return "error";
}

}  // namespace lha
