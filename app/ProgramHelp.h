// What the program prints for --help: the usage line, what it does, each option and the
// environment. The program hands it to the platform's start.
#pragma once

const char* ProgramHelpText();
