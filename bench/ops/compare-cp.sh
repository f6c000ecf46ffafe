#!/bin/sh
# The copy engine beside cp on the same disk, in turn (A B A B ...), three rounds each:
#   one file of 1 GB: TransferFile into a new file, and over an existing one, and a copy run
#   that carries it in pieces across its ticks (what the ticks cost against cp);
#   2,000 small files (real headers and documents): a copy run against cp -r;
#   the same files in 50 directories: the directory copy's run against cp -r;
#   2,000 files of 1 to 4 KB in 50 directories, headless (no timer waits): the directory
#   copy's work against cp -r, and the status and extended-attribute calls per copied file.
# Prints wall and CPU seconds and the peak resident size of each run.
# Usage: compare-cp.sh PATH/TO/copy_bench [WORKDIR] [ROWS]
#   WORKDIR default /tmp/cbench (8.3 names); ROWS some of "big small tree headless calls"
#   (default all of them)
set -e
tool=$(realpath "$1")
work=${2:-/tmp/cbench}
rows=${3:-big small tree headless calls}
has() { case " $rows " in *" $1 "*) return 0 ;; esac; return 1; }
mkdir -p "$work"
cd "$work"
if has big; then
  [ -s big.dat ] || head -c 1073741824 /dev/urandom > big.dat
  [ -d big ] || { mkdir big && ln big.dat big/big.dat; }
fi
if { has small || has tree; } && [ "$(ls small 2>/dev/null | wc -l)" -lt 2000 ]; then
  mkdir -p small
  i=0
  find /usr/include /usr/share/doc -type f -size -64k | sort | head -2000 | while read -r f; do
    i=$((i + 1))
    cp "$f" "small/$(printf 'F%04d.DAT' $i)"
  done
fi

if has tree && [ ! -d tree ]; then
  n=0
  for f in small/*; do
    d=$(printf 'tree/D%02d' $((n / 40 + 1)))
    mkdir -p "$d"
    cp "$f" "$d/"
    n=$((n + 1))
  done
fi

# 50 directories of 40 files, 1 to 4 KB each.
if [ ! -d tree4k ]; then
  python3 - <<'PY'
import os
for d in range(50):
    os.makedirs("tree4k/D%02d" % (d + 1))
    for f in range(40):
        n = d * 40 + f
        with open("tree4k/D%02d/F%04d.DAT" % (d + 1, n + 1), "wb") as out:
            out.write(os.urandom(1024 + (n * 7919) % 3073))
PY
fi

timed() {
  /usr/bin/time -f "%e %U %S %M" -o "$work/.time" "$@" > /dev/null 2>&1
  read -r wall user sys rss < "$work/.time"
  echo "wall ${wall}s cpu $(echo "$user + $sys" | bc)s peak ${rss}KB"
}

# Status and extended-attribute calls of one copy of tree4k, per file copied.
calls() {
  strace -f -c -o "$work/.calls" -e trace=%stat,%fstat,getxattr,lgetxattr,fgetxattr,setxattr,lsetxattr,fsetxattr "$@" > /dev/null 2>&1
  awk '$NF ~ /stat/ {s += $4} $NF ~ /getxattr/ {g += $4} $NF ~ /setxattr/ {w += $4}
       END {printf "status %.1f, xattr reads %.1f, writes %.1f a file\n", s / 2000, g / 2000, w / 2000}' "$work/.calls"
}

# `pair LABEL MODE DOS-SOURCE SOURCE`: a copy run of ours, then cp -r, into empty targets.
pair() {
  rm -rf dst1 dst2
  mkdir dst1
  echo "$1 ours: $(timed "$tool" "$2" "$work" "$3" DST1)"
  echo "$1 cp:   $(timed cp -r "$4" dst2)"
}

echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
if has calls; then
  rm -rf dst1 dst2
  mkdir dst1
  echo "calls         ours: $(calls "$tool" tree-headless "$work" TREE4K DST1)"
  echo "calls         cp:   $(calls cp -r tree4k dst2)"
fi
for round in 1 2 3; do
  if has big; then
  rm -f out1.dat out2.dat
  echo "1 GB new      ours: $(timed "$tool" file "$work" BIG.DAT OUT1.DAT)"
  echo "1 GB new      cp:   $(timed cp big.dat out2.dat)"
  echo "1 GB replace  ours: $(timed "$tool" file "$work" BIG.DAT OUT1.DAT)"
  echo "1 GB replace  cp:   $(timed cp big.dat out2.dat)"
  rm -rf dst1
  mkdir dst1
  echo "1 GB in a run ours: $(timed "$tool" run "$work" BIG DST1)"
  fi
  if has small; then pair "2,000 files  " run SMALL small; fi
  if has tree; then pair "50 dirs      " tree TREE tree; fi
  if has headless; then pair "1-4 KB, headless" tree-headless TREE4K tree4k; fi
done
rm -rf dst1 dst2 out1.dat out2.dat
