// The columns of the file list and its header. The long-name view gives the name one column
// and moves Size, Date, Time and Attr right, whole characters at a time, so that they end at
// the list's right edge as they end at the 57th character in the classic view.
#pragma once

// The move of those columns for a list `listWidth` pixels wide (0 in the classic view).
int LongViewShift(int listWidth);
// The width of the long-name view's name column, from the first character on.
int LongNameColumnWidth(int shift);
