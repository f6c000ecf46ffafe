// The DOS services the window system calls on (win::DosCalls), served by this layer.
#pragma once

namespace dos {

// Installs them; the program's start (and a test of the window system over DOS) calls it.
void InstallWindowSystemCalls();

}  // namespace dos
