// The network driver: the library named by "network.drv" in SYSTEM.INI's [boot] section. Its
// export WNetConnectDialog connects a drive letter to a network location.
#pragma once

#include "platform/win/base/WinTypes.h"

namespace netdrv {

inline constexpr const char* kModuleName = "NUVWNET.DRV";
inline constexpr WORD kConnectDialogTemplate = 32600;

// Results of the network functions.
inline constexpr WORD WN_SUCCESS = 0x0000;
inline constexpr WORD WN_NOT_SUPPORTED = 0x0001;
inline constexpr WORD WN_CANCELLED = 0x000C;

// type 1 (a drive): the connection dialog, modal to `owner`. WN_SUCCESS when a drive was
// connected, WN_CANCELLED when the user cancelled.
WORD WNetConnectDialog(HWND owner, WORD type);

// Makes the driver loadable by its file name (and registers its dialog template).
void RegisterModule();

}  // namespace netdrv
