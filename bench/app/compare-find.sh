#!/bin/sh
# The file search and the whole program beside find(1), side by side (A B A B ...):
#   a search of every directory of a tree of 20,020 directories and 39,200 files for a name
#   that matches nothing (search_bench: the tree scanned, then searched) against
#   find -iname over the same tree;
#   the program started on drive C: = /usr, its tree scanned to every level, and quit
#   (headless, a fresh Windows directory each time) against find /usr -type d.
# Prints the medians of wall and CPU seconds and peak resident size, and the pairwise
# median ratios.
#   Usage: compare-find.sh PATH/TO/nuvw PATH/TO/search_bench [RUNS] [WORKDIR]
set -e
. "$(dirname "$(realpath "$0")")/../run-times.sh"
nuvw=$(realpath "$1")
search=$(realpath "$2")
runs=${3:-5}
work=${4:-/tmp/fbench}
mkdir -p "$work"
cd "$work"

# 20 x 20 x 49 leaves under 20 x 20 parents, each leaf with two files.
if [ ! -d scan ]; then
  python3 - <<'PY'
import os
for a in range(20):
    for b in range(20):
        for c in range(49):
            d = "scan/A%02d/B%02d/C%02d" % (a, b, c)
            os.makedirs(d)
            open(d + "/README.TXT", "w").write("x")
            open(d + "/data.bin", "w").write("y")
PY
fi
echo "tree: $(find scan -type d | wc -l) directories, $(find scan -type f | wc -l) files"

printf 'quit\n' > quit.script
fresh_windir() {
  rm -rf win
  mkdir win
  printf '[Drives]\nC=/usr\n' > win/SYSTEM.INI
  printf '[NUV for Windows]\nLevel=32\nBuffer=30000\n' > win/VELDIX.INI
}

: > search.times
: > find.times
: > program.times
: > finddirs.times
for i in $(seq "$runs"); do
  timed "$search" "$work/scan" NOMATCH.XYZ >> search.times
  timed find "$work/scan" -iname NOMATCH.XYZ -type f >> find.times
  fresh_windir
  NUVW_WINDIR=$work/win timed "$nuvw" --headless --script quit.script C: >> program.times
  timed find /usr -type d >> finddirs.times
done

echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg), runs: $runs (medians)"
report "search" search.times
report "find -iname" find.times
ratio "search/find wall" search.times find.times 1
ratio "search/find cpu" search.times find.times 2
report "program start, scan /usr, quit" program.times
report "find /usr -type d" finddirs.times
ratio "program/find wall" program.times finddirs.times 1
ratio "program/find cpu" program.times finddirs.times 2
