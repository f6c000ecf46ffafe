#!/bin/bash
# Files dragged out of the SDL2 window onto another X client: the program captures the mouse,
# the pointer moves over a small XDND target of ours, WM_DROPFILES goes to the window that
# stands for it, and the target receives the host paths as file:// URIs.
#   sdl_dragout.sh DRAG-SOURCE-BINARY XDND-TARGET-BINARY OUTPUT-DIR [SCALE [vanish]]
# (exit 77: skipped). With "vanish" the target's window is destroyed as the drag enters it:
# the program must give up on it in a few seconds and go on working.
set -u
BIN=$1
TARGET=$2
OUT=$3
SCALE=${4:-1}
MODE=${5:-}
TITLE='NUV Drag Source'

rm -rf "$OUT"
mkdir -p "$OUT/windows" "$OUT/c/files"
. "$(dirname "$0")/lib.sh"
require_tools Xvfb xdotool
DND=
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  [ -n "$DND" ] && kill "$DND" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
}
# What the target got tells most about a failed drop.
fail_drop() {
  [ -f "$OUT/received.txt" ] && sed 's/^/  received: /' "$OUT/received.txt"
  fail "$@"
}

# file:// URI of a host path, bytes outside the unreserved set percent-encoded.
uri() {
  local LC_ALL=C s=$1 out= c i
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    case $c in
      [A-Za-z0-9/._~-]) out+=$c ;;
      *) out+=$(printf '%%%02X' "'$c") ;;
    esac
  done
  echo "file://$out"
}

ONE="$OUT/c/files/one.txt"
WIDE="$OUT/c/files/日本 語.txt"
echo one >"$ONE"
echo wide >"$WIDE"
printf '[Drives]\r\nC=%s\r\n' "$OUT/c" >"$OUT/windows/SYSTEM.INI"

start_xvfb

# Right of the host window (480 x 320 times the scale, at the origin) even at scale 2.
"$TARGET" "$OUT/received.txt" 970 100 50 200 $MODE 2>"$OUT/target.txt" &
DND=$!
if ! find_window '^xdnd-target$' >/dev/null; then
  kill -0 "$DND" 2>/dev/null || fail "the target program ended before its window came"
  fail "no target window"
fi

{
  for _ in $(seq 240); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
} >"$OUT/script.txt"
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy NUVW_SCALE=$SCALE \
  NUVW_WINDIR="$OUT/windows" "$BIN" --script "$OUT/script.txt" "$ONE;$WIDE" \
  2>"$OUT/stderr.txt" &
APP=$!

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
poll 'has "READY"' 100 || fail "no dump of the drag source"
xdotool windowfocus --sync "$WID"
xdotool mousemove --window "$WID" 100 100
xdotool key d
poll 'has "CAPTURED"' 100 || fail "the key did not start the drag"

# Over the desktop first (no target there), then over the target.
xdotool mousemove 500 700
sleep 0.3
has "POSTED" && fail "posted over the bare desktop"
xdotool mousemove 995 200
poll 'has "POSTED NuvwForeignDropTarget"' 100 || fail "nothing posted over the target"
poll '[ -s "$OUT/received.txt" ]' 100 || fail_drop "the target received nothing"

if [ "$MODE" = vanish ]; then
  grep -qx vanished "$OUT/received.txt" || fail_drop "the target did not vanish"
  # Gone from the screen: the next drag finds only the desktop there, and the program answers.
  sleep 4
  kill -0 "$APP" 2>/dev/null || fail_drop "the program ended with the target"
  xdotool mousemove --window "$WID" 100 100
  xdotool key d
  poll 'has "CAPTURED"' 100 || fail_drop "the program no longer answers"
  echo "PASS: the program outlived a target that vanished mid-drop"
  exit 0
fi

grep -qxF "$(uri "$ONE")"$'\r' "$OUT/received.txt" || fail_drop "first file missing: $(uri "$ONE")"
grep -qxF "$(uri "$WIDE")"$'\r' "$OUT/received.txt" || fail_drop "wide name missing: $(uri "$WIDE")"
[ "$(grep -c '^file://' "$OUT/received.txt")" = 2 ] || fail_drop "not exactly two URIs"
if grep -q '^cursor ' "$OUT/received.txt"; then
  size=$((32 * SCALE))
  grep -qx "cursor ${size}x$size" "$OUT/received.txt" || fail_drop "not the drag cursor during the drop"
fi
echo "PASS: $(grep -c '^file://' "$OUT/received.txt") files dropped onto the target"
