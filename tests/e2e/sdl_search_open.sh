#!/bin/bash
# The program on the SDL2 backend under Xvfb: a file search typed with real keys, and a real
# double click on a result line opens the file screen in its directory with the cursor on that
# file (Enter then marks it: the status line counts its bytes alone).
#   sdl_search_open.sh NUVW-BINARY OUTPUT-DIR        (exit 77: skipped, a tool is missing)
set -u
BIN=$1
OUT=$2
TITLE='NUV for Windows'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool

rm -rf "$OUT"
drive_c 0
mkdir -p "$OUT/c/ALPHA"
head -c 5 /dev/zero >"$OUT/c/ALPHA/X1.TXT"
head -c 1234 /dev/zero >"$OUT/c/ALPHA/X2.TXT"
head -c 7 /dev/zero >"$OUT/c/ALPHA/X3.TXT"

start_xvfb
dumping_script
cd "$OUT/c" && start_program "$BIN"

WID=$(focus_window "^$TITLE\$")
[ -n "$WID" ] || fail "cannot focus a window titled '$TITLE'"
poll 'has "text [0-9]* [0-9]* \"ALPHA\""' 100 || fail "no tree in the dump"

xdotool key --delay 40 f
poll 'has "caption=\"ファイル検索\""' 100 || fail "no pattern dialog after F"
xdotool type --delay 40 'X*.TXT'
xdotool key --delay 40 Return
poll 'has "3 個のファイルが見つかりました"' 100 || fail "no count of three files"
xdotool key --delay 40 Return
poll 'has "\"    X2.TXT\""' 100 || fail "no result list"

# Line 2 of the list ("    X2.TXT"): rows of 16 pixels inside the list's border.
rect=$(sed -n 's/.*class="LISTBOX" id=12 rect=\([0-9,]*\) visible=1.*/\1/p' "$OUT/dump.txt")
IFS=, read -r l t r b <<<"$rect"
[ -n "$b" ] || fail "no visible result list"
xdotool mousemove --window "$WID" $((l + 40)) $((t + 1 + 2 * 16 + 8)) click --repeat 2 --delay 80 1 ||
  fail "xdotool could not double-click"
poll 'has "class=\"NUV for Windows FILE\" id=0 rect=[0-9,]* visible=1"' 100 ||
  fail "no file screen after the double click"
has '"C:\\\\ALPHA"' || fail "the file screen does not show C:\\ALPHA"

xdotool key --delay 40 Return
poll 'has "1,234"' 50 || fail "Enter did not mark X2.TXT alone: the cursor is elsewhere"
echo "ok"
