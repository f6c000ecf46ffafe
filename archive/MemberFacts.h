// What the question before replacing shows of an archive member: its original size and its
// date and time, read back from the listing's columns.
#pragma once

#include "archive/ArchiveMember.h"
#include "ops/ReplaceQuestion.h"

FileFacts MemberFacts(const ArchiveMember& m);
