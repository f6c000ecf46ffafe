#include "platform/win/controls/ClipboardText.h"

#include "platform/win/user/Backend.h"

namespace win::ctl {

void PutClipboardText(std::string_view sjis) {
  if (Backend* backend = GetBackend()) backend->SetClipboardText(std::string(sjis));
}

std::string GetClipboardText() {
  Backend* backend = GetBackend();
  return backend ? backend->GetClipboardText() : std::string();
}

}  // namespace win::ctl
