#!/bin/sh
# Compares the archiver with other ones on a 40 MB input: 24 MB of texts from
# /usr/share/doc and 16 MB of binaries from /usr/bin, concatenated.
#   lh5 decode: nuvw-lha t, 7z t and lhasa t on the same archives (ours and jlha's);
#   lh5 encode: time and size of nuvw-lha a against jlha's lha c.
# Usage: compare-peers.sh PATH/TO/nuvw-lha [WORKDIR]
set -e
tool=$(realpath "$1")
work=${2:-$(mktemp -d)}
mkdir -p "$work"
cd "$work"
if [ ! -s input.bin ]; then
  find /usr/share/doc -type f \( -name '*.txt' -o -name 'copyright' -o -name 'README*' \
    -o -name '*.md' -o -name 'changelog*' -o -name 'NEWS*' \) ! -name '*.gz' -print0 |
    sort -z | xargs -0 cat | head -c 25165824 > texts.part
  find /usr/bin -type f -print0 | sort -z | xargs -0 cat | head -c 16777216 > bins.part
  cat texts.part bins.part > input.bin
  rm -f texts.part bins.part
fi

seconds() {  # runs a command, prints its wall time in seconds
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

rm -f ours.lzh jlha.lzh
t_ours=$(seconds "$tool" "a ours.lzh input.bin")
t_jlha=$(seconds lha co5q jlha.lzh input.bin)
s_ours=$(stat -c %s ours.lzh)
s_jlha=$(stat -c %s jlha.lzh)
echo "encode  nuvw-lha: ${t_ours}s ${s_ours} bytes"
echo "encode  jlha:     ${t_jlha}s ${s_jlha} bytes"
echo "size ratio ours/jlha: $(echo "scale=4; $s_ours / $s_jlha" | bc)  time ratio: $(echo "scale=3; $t_ours / $t_jlha" | bc)"
for a in ours.lzh jlha.lzh; do
  echo "decode $a: nuvw-lha $(seconds "$tool" "t $a")s  7z $(seconds 7z t "$a")s  lhasa $(seconds lhasa t "$a")s"
done
