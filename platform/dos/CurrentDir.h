// The current drive and each drive's current directory, as DOS keeps them. At first use they
// come from the host working directory: the drive whose directory holds it, and the DOS path
// of it below that drive's root.
#pragma once

#include <string>
#include <vector>

namespace dos {

// 0 is A: here; the run-time forms below count from 1.
int CurrentDrive();
const std::vector<std::string>& CurrentParts(int drive);
void SetCurrentParts(int drive, std::vector<std::string> parts);
// Whether `parts` of `drive` is, or lies above, the current directory of that drive.
bool IsCurrentDirectory(int drive, const std::vector<std::string>& parts);
void ResetCurrentDirectories();

unsigned _getdrive();     // 1 is A:
int _chdrive(int drive);  // 0, or -1 when the drive does not exist
void _dos_getdrive(unsigned* drive);
void _dos_setdrive(unsigned drive, unsigned* drives);  // `drives`: letters in all (26)
// Change the current directory of the path's drive (not the current drive). 0 or -1.
int _chdir(const char* path);
// "C:\SUB\DIR" of the current drive / of `drive` (0 current, 1 A:); nullptr when it does not
// fit or the drive does not exist.
char* _getcwd(char* buffer, int size);
char* _getdcwd(int drive, char* buffer, int size);

}  // namespace dos
