// The check of a drive the user chose, with its messages: a letter A..Z, a drive that is
// connected, not a network drive where one is refused, and a root that can be reached.
#pragma once

#include "common/DriveTable.h"
#include "platform/win/Windows.h"

// "A".."Z" and "a".."z" give 0..25; anything else -1.
int DriveFromLetter(char letter);

// The drive number, or -1 after the error sound and the message saying why.
int CheckDrive(HWND owner, const DriveTable& drives, char letter, int refuseNetwork);
