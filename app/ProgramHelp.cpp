#include "app/ProgramHelp.h"

const char* ProgramHelpText() {
  return "usage: nuvw [--headless] [--script FILE] [--scale N] [DRIVE-LETTER: | DIRECTORY]\n"
         "A two-screen file manager. Starts on the drive letter, or on the drive that holds\n"
         "DIRECTORY with that directory current; else where it was started.\n"
         "\n"
         "  --headless     run without a display: a 1024x768 screen in memory\n"
         "  --script FILE  run the automation script FILE once the program is idle\n"
         "  --scale N      enlarge every pixel N times (1 to 8)\n"
         "  --version      print the version and exit\n"
         "  -h, --help     print this help and exit\n"
         "\n"
         "Environment:\n"
         "  NUVW_WINDIR    the settings directory (VELDIX.INI, WIN.INI, SYSTEM.INI);\n"
         "                 default $XDG_CONFIG_HOME/nuvw or ~/.config/nuvw\n"
         "  NUVW_SCALE     the scale when --scale is not given\n"
         "  NUVW_DATADIR   the data folder (help files); default beside the program\n"
         "The drive map is the section [Drives] of SYSTEM.INI. See nuvw(1).\n";
}
