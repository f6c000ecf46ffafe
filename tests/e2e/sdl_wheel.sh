#!/bin/bash
# The program on the SDL2 backend under Xvfb: the wheel of a real pointer (X buttons 4 and 5,
# as xdotool clicks them) scrolls the outline tree under it by three lines a notch.
#   sdl_wheel.sh NUVW-BINARY OUTPUT-DIR        (exit 77: skipped, a tool is missing)
set -u
BIN=$1
OUT=$2
TITLE='NUV for Windows'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool

rm -rf "$OUT"
drive_c 0
for i in $(seq -w 1 40); do mkdir "$OUT/c/D$i"; done

start_xvfb
dumping_script
cd "$OUT/c" && start_program "$BIN"

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
poll 'has "text [0-9]* [0-9]* \"D15\""' 100 || fail "no outline tree in the dump"

# The y of D15 in the outline tree, and the middle of the tree's window.
y_of_d15() { latest && sed -n 's/^  text [0-9]* \([0-9-]*\) "D15"$/\1/p' "$OUT/dump.txt" | head -1; }
before=$(y_of_d15)
rect=$(sed -n 's/.*class="NUV for Windows TREE2" id=0 rect=\([0-9,]*\) visible=1.*/\1/p' "$OUT/dump.txt")
IFS=, read -r l t r b <<<"$rect"
[ -n "$b" ] || fail "no visible outline tree"
xdotool mousemove --window "$WID" $(((l + r) / 2)) $(((t + b) / 2)) click 5 ||
  fail "xdotool could not turn the wheel"
want=$((before - 3 * 17))
poll '[ "$(y_of_d15)" = "$want" ]' 50 || fail "D15 at $(y_of_d15) after a notch down, not $want"
xdotool click 4 click 4
want=$((before - 3 * 17 + 6 * 17))
[ "$want" -gt "$before" ] && want=$before  # the top stops it
poll '[ "$(y_of_d15)" = "$want" ]' 50 || fail "D15 at $(y_of_d15) after two notches up, not $want"
echo "ok"
