#include "platform/dos/DosError.h"

namespace dos {
namespace {
unsigned g_lastError = 0;
}

unsigned LastError() {
  return g_lastError;
}

unsigned Fail(unsigned code) {
  g_lastError = code;
  return code;
}

}  // namespace dos
