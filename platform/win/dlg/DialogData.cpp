#include "platform/win/dlg/DialogData.h"

namespace win::dlg {
namespace {
constexpr char kProp[] = "NuvwDialog";
}

DialogData* FindDialogData(HWND dialog) {
  if (dialog == nullptr || !IsWindow(dialog)) return nullptr;
  return static_cast<DialogData*>(GetProp(dialog, kProp));
}

void AttachDialogData(HWND dialog, DialogData* data) {
  SetProp(dialog, kProp, data);
}

void FreeDialogData(HWND dialog) {
  auto* data = static_cast<DialogData*>(RemoveProp(dialog, kProp));
  if (data == nullptr) return;
  if (data->ownsFont && data->font) DeleteObject(data->font);
  delete data;
}

}  // namespace win::dlg
