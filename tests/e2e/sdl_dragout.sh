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

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

rm -rf "$OUT"
mkdir -p "$OUT/windows" "$OUT/c/files"
APP=
XVFB=
DND=
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  [ -n "$DND" ] && kill "$DND" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$OUT/dump.txt" ] && sed 's/^/  dump: /' "$OUT/dump.txt" | head -40
  [ -f "$OUT/stderr.txt" ] && sed 's/^/  stderr: /' "$OUT/stderr.txt" | head -20
  [ -f "$OUT/received.txt" ] && sed 's/^/  received: /' "$OUT/received.txt"
  exit 1
}
poll() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$OUT/display.txt" 2>"$OUT/xvfb.txt" &
XVFB=$!
poll '[ -s "$OUT/display.txt" ]' 100 || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$OUT/display.txt")"

# Right of the host window (480 x 320 times the scale, at the origin) even at scale 2.
"$TARGET" "$OUT/received.txt" 970 100 50 200 $MODE 2>"$OUT/target.txt" &
DND=$!
timeout 20 xdotool search --sync --name '^xdnd-target$' >/dev/null || fail "no target window"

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
latest() { cp "$OUT/dump.new" "$OUT/dump.txt" 2>/dev/null; }
has() { latest && grep -q -- "$1" "$OUT/dump.txt"; }

WID=$(timeout 20 xdotool search --sync --name "^$TITLE\$" | head -1)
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
poll '[ -s "$OUT/received.txt" ]' 100 || fail "the target received nothing"

if [ "$MODE" = vanish ]; then
  grep -qx vanished "$OUT/received.txt" || fail "the target did not vanish"
  # Gone from the screen: the next drag finds only the desktop there, and the program answers.
  sleep 4
  kill -0 "$APP" 2>/dev/null || fail "the program ended with the target"
  xdotool mousemove --window "$WID" 100 100
  xdotool key d
  poll 'has "CAPTURED"' 100 || fail "the program no longer answers"
  echo "PASS: the program outlived a target that vanished mid-drop"
  exit 0
fi

grep -qxF "$(uri "$ONE")"$'\r' "$OUT/received.txt" || fail "first file missing: $(uri "$ONE")"
grep -qxF "$(uri "$WIDE")"$'\r' "$OUT/received.txt" || fail "wide name missing: $(uri "$WIDE")"
[ "$(grep -c '^file://' "$OUT/received.txt")" = 2 ] || fail "not exactly two URIs"
if grep -q '^cursor ' "$OUT/received.txt"; then
  size=$((32 * SCALE))
  grep -qx "cursor ${size}x$size" "$OUT/received.txt" || fail "not the drag cursor during the drop"
fi
echo "PASS: $(grep -c '^file://' "$OUT/received.txt") files dropped onto the target"
