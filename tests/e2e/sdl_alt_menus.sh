#!/bin/bash
# The program on the SDL2 backend under Xvfb: Alt with a letter, typed by xdotool, opens the
# menu of that letter and nothing more. X sends the letter's text after the key; were it taken
# as a mnemonic, Alt+D would pick "delete" of the directory menu at once.
#   sdl_alt_menus.sh NUVW-BINARY OUTPUT-DIR        (exit 77: skipped, a tool is missing)
set -u
BIN=$1
OUT=$2
TITLE='NUV for Windows'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool

rm -rf "$OUT"
drive_c 0
mkdir "$OUT/c/KEEP"

start_xvfb
dumping_script "key Down"  # onto KEEP, which the directory menu's D would delete
cd "$OUT/c" && start_program "$BIN"

# The first window of that name can be one the starting program drops again: found anew.
focused=
for _ in 1 2 3 4 5; do
  WID=$(find_window "^$TITLE\$")
  [ -n "$WID" ] || fail "no window titled '$TITLE'"
  if xdotool windowfocus --sync "$WID" 2>/dev/null; then focused=1; break; fi
  sleep 0.5
done
[ -n "$focused" ] || fail "cannot focus the window"
poll 'has "^  text 2 1 \"C:\\\\\\\\KEEP\"$"' 100 || fail "the cursor is not on KEEP"

menu_open() { has 'class="#32768" id=0 rect=[0-9,-]* visible=1'; }
dialog_open() { has 'class="#32770" id=0 rect=[0-9,-]* visible=1'; }
for letter in d f o v; do
  xdotool key alt+$letter || fail "xdotool could not type Alt+$letter"
  poll 'menu_open || dialog_open' 50 || fail "Alt+$letter opened no menu"
  # The dump is written four times a second (a copy may catch it half written): the next
  # few show what the text did.
  for _ in $(seq 8); do
    sleep 0.1
    dialog_open && fail "Alt+$letter picked an item of its menu"
  done
  poll menu_open 20 || fail "the menu of Alt+$letter closed by itself"
  xdotool key Escape Escape
  poll '! menu_open' 50 || fail "the menu of Alt+$letter did not close"
done
[ -d "$OUT/c/KEEP" ] || fail "KEEP was deleted"
echo "ok"
