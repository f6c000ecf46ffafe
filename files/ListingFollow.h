// The file screen following what other programs do in its directory: the listing read again
// as the rescan does, with the cursor on the file it was on and the marks on the files
// still there.
#pragma once

class TFileWindow;

// Reads `files` again now, keeping its place.
void RereadKeepingPlace(TFileWindow& files);
