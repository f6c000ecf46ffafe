#!/bin/sh
# Deleting a tree of 10,000 files in 500 directories: the program's directory delete (the
# tree screen's Delete key, confirmed) against `rm -r`, side by side, A B A B, on fresh copies
# of the same tree, with the wall and CPU ratios. A third line times the program starting on
# the tree and quitting, so the delete's own share can be told from start-up and the scan.
#   Usage: delete-vs-rm.sh PATH/TO/nuvw [RUNS] [WORKDIR]
set -e
. "$(dirname "$(realpath "$0")")/../run-times.sh"
nuvw=$(realpath "$1")
runs=${2:-5}
work=${3:-$(mktemp -d)}
mkdir -p "$work"
cd "$work"

# The top directory, 20 below it and 479 below those (500 in all), 20 files in every one:
# 10,000 files of 1 to 8 KB taken from /usr/share/doc texts.
if [ ! -d template ]; then
  find /usr/share/doc -type f -size -64k -print0 | sort -z | xargs -0 cat 2>/dev/null |
    head -c 8388608 > pool.bin
  python3 - <<'PY'
import os
pool = open("pool.bin", "rb").read()
pos = 0
def make(d):
    global pos
    os.makedirs(d)
    for i in range(20):
        n = 1024 + (pos * 7919) % 7168
        if pos + n > len(pool): pos = 0
        with open(os.path.join(d, "F%03d.TXT" % i), "wb") as f: f.write(pool[pos:pos + n])
        pos += n
make("template/TREE")
for a in range(20):
    make("template/TREE/D%02d" % a)
    for b in range(24 if a < 19 else 23):
        make("template/TREE/D%02d/S%02d" % (a, b))
PY
  rm -f pool.bin
fi
echo "tree: $(find template/TREE -type d | wc -l) directories, $(find template/TREE -type f | wc -l) files, $(du -sh template/TREE | cut -f1)"

mkdir -p win
printf '[Drives]\nC=%s/drive\n' "$work" > win/SYSTEM.INI
printf '[NUV for Windows]\nLevel=8\nBuffer=800\nGomibako=0\n' > win/VELDIX.INI
printf 'key Down\nkey Delete\nkey Enter\nquit\n' > delete.script
printf 'quit\n' > start.script

fresh() {
  rm -rf drive
  mkdir drive
  cp -a template/TREE drive/TREE
  sync
}

: > nuvw.times
: > rm.times
: > start.times
for i in $(seq "$runs"); do
  fresh
  NUVW_WINDIR=$work/win timed "$nuvw" --headless --script delete.script C: >> nuvw.times
  if [ -e drive/TREE ]; then echo "the program left drive/TREE behind" >&2; exit 1; fi
  fresh
  timed rm -r drive/TREE >> rm.times
  fresh
  NUVW_WINDIR=$work/win timed "$nuvw" --headless --script start.script C: >> start.times
done

echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg), runs: $runs (medians)"
report "nuvw delete" nuvw.times
report "rm -r" rm.times
report "nuvw start and quit" start.times
ratio "wall ratio nuvw/rm" nuvw.times rm.times 1
ratio "cpu ratio nuvw/rm" nuvw.times rm.times 2
