#!/bin/bash
# Files dropped onto the SDL2 window by another X client (a small XDND drag source) arrive as
# one WM_DROPFILES with their DOS paths and the drop point.
#   sdl_drop.sh DROP-TARGET-BINARY XDND-SOURCE-BINARY OUTPUT-DIR     (exit 77: skipped)
set -u
BIN=$1
SRC=$2
OUT=$3
TITLE='NUV Drop Target'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool

rm -rf "$OUT"
mkdir -p "$OUT/windows" "$OUT/c/files"

echo one >"$OUT/c/files/one.txt"
echo two >"$OUT/c/files/two.txt"
echo long >"$OUT/c/files/A long name.text"
printf '[Drives]\r\nC=%s\r\n' "$OUT/c" >"$OUT/windows/SYSTEM.INI"

start_xvfb

{
  for _ in $(seq 240); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
} >"$OUT/script.txt"
start_program "$BIN"

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
poll 'has "NO DROP YET"' 100 || fail "no dump of the target window"

"$SRC" "$WID" 120 90 "$OUT/c/files/one.txt" "$OUT/c/files/two.txt" \
  "$OUT/c/files/A long name.text" || fail "the drag source failed"
poll 'has "DROP 3 "' 100 || fail "no drop arrived"
grep -q '"C:\\\\FILES\\\\ONE.TXT"' "$OUT/dump.txt" || fail "first path missing"
grep -q '"C:\\\\FILES\\\\TWO.TXT"' "$OUT/dump.txt" || fail "second path missing"
grep -q '"C:\\\\FILES\\\\ALONGN~' "$OUT/dump.txt" || fail "the long name has no alias"
# The point: SDL reports none, so it comes from the pointer, which the source moved there.
grep -q '"DROP 3 ' "$OUT/dump.txt" || fail "no drop line"
echo "PASS: $(grep -o '"DROP 3 [0-9]* [0-9]*"' "$OUT/dump.txt")"
