#!/usr/bin/env bash
# check_deb.sh BUILD-DIR WORK-DIR: the Debian package as `make deb` builds it (CPack, run
# here with the build's CPackConfig.cmake), its fields, its files, and the program unpacked
# from it started headless. Installing it into the system needs root and changes the machine,
# so that is a manual step (README).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
build=$1
work=$2
command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"
command -v dpkg-shlibdeps >/dev/null || skip "dpkg-shlibdeps (dpkg-dev) is not installed"
rm -rf "$work"
mkdir -p "$work"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out") \
  >"$work/cpack.txt" 2>&1 || fail "cpack: $(tail -5 "$work/cpack.txt")"
deb=$(ls "$work"/out/nuvw_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package made: $(tail -5 "$work/cpack.txt")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = nuvw ] || fail "Package: $(field Package)"
depends=$(field Depends)
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libfontconfig1 libpng16-16 libc6 \
  xfonts-unifont fonts-ipafont-gothic; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
# Nothing the program does not need at run time.
for dev in -dev googletest libgtest; do
  echo "$depends" | grep -q -- "$dev" && fail "Depends names $dev: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/files.txt"
for f in usr/bin/nuvw usr/bin/nuvw-lha usr/share/applications/nuvw.desktop \
  usr/share/icons/hicolor/48x48/apps/nuvw.png usr/share/man/man1/nuvw.1 \
  usr/share/man/man1/nuvw-lha.1 usr/share/nuvw/help/NUVW.HLP; do
  grep -qx "$f" "$work/files.txt" || fail "the package lacks $f"
done
grep -v '^usr/' "$work/files.txt" && fail "files outside /usr"

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
start_headless "$work/root/usr/bin/nuvw" "$work/run"
echo "ok: $(basename "$deb")"
