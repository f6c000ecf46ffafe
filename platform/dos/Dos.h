// The DOS services of the platform in one include, for the system and the modules.
#pragma once

#include "platform/dos/CopyTarget.h"
#include "platform/dos/CurrentDir.h"
#include "platform/dos/DirectoryFiles.h"
#include "platform/dos/DosError.h"
#include "platform/dos/DosTypes.h"
#include "platform/dos/Drives.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/Files.h"
#include "platform/dos/Find.h"
#include "platform/dos/HardLinks.h"
#include "platform/dos/LongNames.h"
#include "platform/dos/Mounts.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/Trash.h"
