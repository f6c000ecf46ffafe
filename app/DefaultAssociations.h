// The associations of a first WIN.INI: text files with the mapped editor, and common documents
// with the desktop's opener when it is installed. The program hands the text to the platform,
// which writes it when it makes the file.
#pragma once

#include <string>

std::string DefaultWinIni();
