#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/resource/ResourceRegistry.h"
#include "platform/win/resource/WinResource.h"

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const std::string* text = win::res::FindString(id);
  if (text == nullptr) {
    buffer[0] = '\0';
    return 0;
  }
  size_t n = win::CutToCharBoundary(*text, static_cast<size_t>(size - 1));
  std::memcpy(buffer, text->data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}
