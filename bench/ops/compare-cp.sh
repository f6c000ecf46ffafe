#!/bin/sh
# The copy engine beside cp on the same disk, in turn (A B A B ...), three rounds each:
#   one file of 1 GB: TransferFile into a new file, and over an existing one, and a copy run
#   that carries it in pieces across its ticks (what the ticks cost against cp);
#   2,000 small files (real headers and documents): a copy run against cp -r;
#   the same files in 50 directories: the directory copy's run against cp -r.
# Prints wall and CPU seconds and the peak resident size of each run.
# Usage: compare-cp.sh PATH/TO/copy_bench [WORKDIR]   (WORKDIR default /tmp/cbench: 8.3 names)
set -e
tool=$(realpath "$1")
work=${2:-/tmp/cbench}
mkdir -p "$work/small"
cd "$work"
[ -s big.dat ] || head -c 1073741824 /dev/urandom > big.dat
[ -d big ] || { mkdir big && ln big.dat big/big.dat; }
if [ "$(ls small | wc -l)" -lt 2000 ]; then
  i=0
  find /usr/include /usr/share/doc -type f -size -64k | sort | head -2000 | while read -r f; do
    i=$((i + 1))
    cp "$f" "small/$(printf 'F%04d.DAT' $i)"
  done
fi

if [ ! -d tree ]; then
  n=0
  for f in small/*; do
    d=$(printf 'tree/D%02d' $((n / 40 + 1)))
    mkdir -p "$d"
    cp "$f" "$d/"
    n=$((n + 1))
  done
fi

timed() {
  /usr/bin/time -f "%e %U %S %M" -o "$work/.time" "$@" > /dev/null 2>&1
  read -r wall user sys rss < "$work/.time"
  echo "wall ${wall}s cpu $(echo "$user + $sys" | bc)s peak ${rss}KB"
}

echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in 1 2 3; do
  rm -f out1.dat out2.dat
  echo "1 GB new      ours: $(timed "$tool" file "$work" BIG.DAT OUT1.DAT)"
  echo "1 GB new      cp:   $(timed cp big.dat out2.dat)"
  echo "1 GB replace  ours: $(timed "$tool" file "$work" BIG.DAT OUT1.DAT)"
  echo "1 GB replace  cp:   $(timed cp big.dat out2.dat)"
  rm -rf dst1
  mkdir dst1
  echo "1 GB in a run ours: $(timed "$tool" run "$work" BIG DST1)"
  rm -rf dst1 dst2
  mkdir dst1
  echo "2,000 files   ours: $(timed "$tool" run "$work" SMALL DST1)"
  echo "2,000 files   cp:   $(timed cp -r small dst2)"
  rm -rf dst1 dst2
  mkdir dst1
  echo "50 dirs       ours: $(timed "$tool" tree "$work" TREE DST1)"
  echo "50 dirs       cp:   $(timed cp -r tree dst2)"
done
rm -rf dst1 dst2 out1.dat out2.dat
