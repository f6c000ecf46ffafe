// The network connection: the driver named by "network.drv" in SYSTEM.INI's [boot] section,
// loaded by name once per run, and its WNetConnectDialog, found by name. The program links
// against no network interface.
#pragma once

#include "platform/win/Windows.h"

// Loads the driver on the first call (the handle is kept in the program values and freed by
// the frame at exit); true when one is loaded.
bool LoadNetworkDriver();

// Inserts item 160 and a separator before the exit item of the first popup of `menu`, when a
// driver is loaded.
void InstallNetworkItem(HMENU menu);

// Command 160's call: the driver's connection dialog for a drive (type 1), modal to `owner`.
// False when there is no driver or it has no such export.
bool RunNetworkConnectDialog(HWND owner);
