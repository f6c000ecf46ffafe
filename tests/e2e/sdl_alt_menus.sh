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
mkdir -p "$OUT/windows" "$OUT/c/KEEP"
printf '[Drives]\r\nC=%s\r\n' "$OUT/c" >"$OUT/windows/SYSTEM.INI"
printf '[NUV for Windows]\r\nTreemode=0\r\n' >"$OUT/windows/VELDIX.INI"

start_xvfb
{
  echo "key Down"  # onto KEEP, which the directory menu's D would delete
  for _ in $(seq 240); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
} >"$OUT/script.txt"
cd "$OUT/c" && start_program "$BIN"

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
xdotool windowfocus --sync "$WID" || fail "cannot focus the window"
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
