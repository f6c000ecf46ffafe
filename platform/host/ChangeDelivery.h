// Changes other programs made in the directories the window system watches: both backends
// wait on them beside their own input and hand them in on the program's own thread, where
// the window system turns them into posted messages.
#pragma once

#include <cstdint>

namespace host {

// The descriptor to wait on, -1 when the host gives none.
int HostChangeFd();
// Some directory is watched.
bool HostChangesWatched();
// Takes what arrived without blocking; true when something did.
bool DeliverHostChanges();
// Waits up to `ms` milliseconds of real time for changes and takes them when they come; the
// milliseconds that passed.
uint32_t WaitForHostChanges(uint32_t ms);

}  // namespace host
