#include "platform/win/dlg/PlatformResources.h"

#include "platform/win/resource/ResourceRegistry.h"

namespace win::dlg {
namespace {

// The system font makes one dialog unit two pixels both ways.
constexpr const char* kTemplates = R"RES(
DIALOG 32514 20 20 180 70
  STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
  CONTROL STATIC 101 "" 8 6 164 10 SS_LEFT | SS_NOPREFIX
  CONTROL EDIT 102 "" 8 20 164 13 WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
  CONTROL BUTTON 1 "OK" 24 44 56 15 BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP
  CONTROL BUTTON 2 "キャンセル" 100 44 56 15 WS_TABSTOP
END
)RES";

}  // namespace

void RegisterPlatformResources() {
  static const bool registered =
      res::RegisterEmbeddedResources(kTemplates, "platform dialogs", res::Layer::Platform);
  (void)registered;
}

}  // namespace win::dlg
