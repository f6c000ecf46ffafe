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
  fonts-ipafont-gothic; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
# The system font is an X font package, which Debian lets a package only recommend.
field Recommends | grep -q xfonts-unifont || fail "Recommends lacks xfonts-unifont"
# Nothing the program does not need at run time.
for dev in -dev googletest libgtest; do
  echo "$depends" | grep -q -- "$dev" && fail "Depends names $dev: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/files.txt"
for f in usr/bin/nuvw usr/bin/nuvw-lha usr/share/applications/nuvw.desktop \
  usr/share/icons/hicolor/48x48/apps/nuvw.png usr/share/man/man1/nuvw.1.gz \
  usr/share/man/man1/nuvw-lha.1.gz usr/share/nuvw/help/NUVW.HLP usr/share/doc/nuvw/copyright \
  usr/share/doc/nuvw/changelog.gz; do
  grep -qx "$f" "$work/files.txt" || fail "the package lacks $f"
done
grep -v '^usr/' "$work/files.txt" && fail "files outside /usr"
grep '^usr/share/man/.*[^z]$' "$work/files.txt" && fail "manual pages not compressed"

# The maintainer is the build's one (NUVW_MAINTAINER), a name and an address.
maintainer=$(sed -n 's/^NUVW_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ -n "$maintainer" ] && [ "$(field Maintainer)" = "$maintainer" ] ||
  fail "Maintainer: '$(field Maintainer)', the build's: '$maintainer'"
echo "$maintainer" | grep -qE '^[^<>@]+ <[^<>@ ]+@[^<>@ ]+\.[^<>@ ]+>$' ||
  fail "Maintainer is not a name and an address: $maintainer"

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
for f in usr/bin/nuvw usr/bin/nuvw-lha; do
  readelf -S "$work/root/$f" | grep -qE '\.debug_|\.symtab' && fail "$f is not stripped"
done
grep -qF "$maintainer" "$work/root/usr/share/doc/nuvw/copyright" ||
  fail "the copyright file does not name the maintainer"
gzip -t "$work/root/usr/share/man/man1/nuvw.1.gz" || fail "nuvw.1.gz is not gzip"

# Debian's own check of the package: no errors (warnings are printed).
if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.txt")"
  cat "$work/lintian.txt"
else
  lintian_missing=1
fi
start_headless "$work/root/usr/bin/nuvw" "$work/run"
[ -z "${lintian_missing:-}" ] || skip "checked all but lintian (not installed)"
echo "ok: $(basename "$deb")"
