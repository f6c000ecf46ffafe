// The platform's own dialog templates: the input dialog 32514 and the common dialogs.
#pragma once

namespace win::dlg {

// Control ids of the input dialog (template 32514).
inline constexpr int kInputPromptId = 101;
inline constexpr int kInputEditId = 102;

// Registers the templates with the resource loader (once).
void RegisterPlatformResources();

}  // namespace win::dlg
