// The open-file dialog as the launch dialogs use it to pick a program.
#pragma once

#include "platform/win/Windows.h"

// The filter pairs of the program browse dialogs: programs, then every file.
const char* ProgramBrowseFilter();

// Browses for an existing program, starting from the text of edit `editId` (read into a
// buffer of `bytes` bytes), and puts the chosen path into that edit.
void BrowseProgramInto(HWND dialog, int editId, int bytes);
