#!/bin/bash
# The program on the SDL2 backend under Xvfb, on the real clock, while another process works
# on its drive: a directory made and removed shows in the tree, a file made and renamed in the
# pane under it, and, on the file screen (Enter typed with xdotool), a file made and removed
# in the listing, each without a rescan.
#   sdl_follow_disk.sh NUVW-BINARY OUTPUT-DIR        (exit 77: skipped, a tool is missing)
set -u
BIN=$1
OUT=$2
TITLE='NUV for Windows'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool import

rm -rf "$OUT"
drive_c 0
printf 'Level=2\r\n' >>"$OUT/windows/VELDIX.INI"
mkdir -p "$OUT/c/A"
printf kept >"$OUT/c/KEEP.TXT"

start_xvfb
# Dumps four times a second for two and a half minutes: long enough for a loaded machine.
{
  for _ in $(seq 600); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
} >"$OUT/script.txt"
cd "$OUT/c" && start_program "$BIN"

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
# Each change gets half a minute: the program follows within half a second, the machine may
# be slow to show it.
poll 'has "\"KEEP.TXT\""' 300 || fail "the pane never showed KEEP.TXT"

mkdir "$OUT/c/NEWDIR"
poll 'has "\"NEWDIR"' 300 || fail "the tree did not show the new directory"
printf made >"$OUT/c/MADE.TXT"
poll 'has "\"MADE.TXT\""' 300 || fail "the pane did not show the new file"
import -window "$WID" "$OUT/tree-followed.png" || fail "no picture of the tree"
mv "$OUT/c/MADE.TXT" "$OUT/c/MOVED.TXT"
poll 'has "\"MOVED.TXT\"" && ! has "\"MADE.TXT\""' 300 || fail "the pane did not follow the rename"
rmdir "$OUT/c/NEWDIR"
poll '! has "\"NEWDIR"' 300 || fail "the tree kept the removed directory"

xdotool windowfocus --sync "$WID" || fail "cannot focus the window"
xdotool key Return
poll 'has "class=\"NUV for Windows FILE\".*visible=1" && has "\"KEEP\""' 300 ||
  fail "no file screen"
printf fresh >"$OUT/c/FRESH.TXT"
poll 'has "\"FRESH\""' 300 || fail "the file screen did not show the new file"
import -window "$WID" "$OUT/file-screen-followed.png" || fail "no picture of the file screen"
rm "$OUT/c/FRESH.TXT"
poll '! has "\"FRESH\""' 300 || fail "the file screen kept the removed file"
echo "PASS"
