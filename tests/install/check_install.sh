#!/usr/bin/env bash
# check_install.sh BUILD-DIR WORK-DIR: `cmake --install` into WORK-DIR/root with prefix /usr,
# then the files, their permissions, the desktop entry, the manual pages and a start.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
root="$work/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.txt" 2>&1 ||
  fail "cmake --install failed: $(tail -5 "$work/install.txt")"

# Only what belongs to the program, nothing of the build's libraries or tests.
expected="usr/bin/nuvw
usr/bin/nuvw-lha
usr/share/applications/nuvw.desktop
usr/share/icons/hicolor/128x128/apps/nuvw.png
usr/share/icons/hicolor/16x16/apps/nuvw.png
usr/share/icons/hicolor/256x256/apps/nuvw.png
usr/share/icons/hicolor/32x32/apps/nuvw.png
usr/share/icons/hicolor/48x48/apps/nuvw.png
usr/share/icons/hicolor/64x64/apps/nuvw.png
usr/share/doc/nuvw/changelog.gz
usr/share/doc/nuvw/copyright
usr/share/man/man1/nuvw-lha.1.gz
usr/share/man/man1/nuvw.1.gz
usr/share/nuvw/help/NUVW.HLP
usr/share/nuvw/help/NUVW2.HLP
usr/share/nuvw/help/NUVW3.HLP
usr/share/nuvw/help/NUVW4.HLP
usr/share/nuvw/help/WINHELP.HLP"
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
  fail "installed files differ:$(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual"))"

for f in usr/bin/nuvw usr/bin/nuvw-lha; do
  [ "$(mode_of "$root/$f")" = 755 ] || fail "$f has mode $(mode_of "$root/$f"), not 755"
done
while read -r f; do
  case $f in usr/bin/*) continue ;; esac
  [ "$(mode_of "$root/$f")" = 644 ] || fail "$f has mode $(mode_of "$root/$f"), not 644"
done <<<"$expected"
while read -r d; do
  [ "$(mode_of "$d")" = 755 ] || fail "directory ${d#$root/} has mode $(mode_of "$d")"
done < <(find "$root" -mindepth 1 -type d)

# Icons: the size their folder names, with transparency.
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/nuvw.png"
  if command -v identify >/dev/null; then
    got=$(identify -format '%w %h %A' "$png") || fail "not a picture: $png"
    case $got in "$size $size "[Bb]lend | "$size $size "True) ;; *) fail "$png is $got" ;; esac
  fi
done

entry="$root/usr/share/applications/nuvw.desktop"
grep -qx 'Exec=nuvw %f' "$entry" || fail "Exec line"
grep -qx 'MimeType=inode/directory;' "$entry" || fail "MimeType line"
grep -qx 'Categories=System;FileTools;FileManager;' "$entry" || fail "Categories line"
grep -q '^Name\[ja\]=' "$entry" || fail "no Name[ja]"
grep -qx 'Icon=nuvw' "$entry" || fail "Icon line"

missing=""
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  missing="$missing desktop-file-validate"
fi

if command -v man >/dev/null; then
  for page in nuvw.1 nuvw-lha.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.gz" 2>&1 >"$work/$page.txt")
    [ -z "$warnings" ] || fail "man -l $page: $warnings"
    [ -s "$work/$page.txt" ] || fail "man -l $page rendered nothing"
  done
  for word in --headless --script --scale --version NUVW_WINDIR NUVW_SCALE NUVW_DATADIR \
    SYSTEM.INI "[Drives]" wheel KEYS SETTINGS Buffer 30000 DropMove "[Extensions]" "[Programs]" \
    network.drv Shift+Home; do
    grep -qF -- "$word" "$work/nuvw.1.txt" || fail "nuvw(1) does not mention $word"
  done
  # Every key of the settings file has its entry under SETTINGS.
  sed -n '/^SETTINGS/,/^[A-Z]/p' "$work/nuvw.1.txt" | grep '^       [^ ]' >"$work/settings.txt"
  for key in Size WinX WinY WinCX WinCY Font FontHeight FontWidth Buffer Level File Drive \
    Toolbar Treemode FileGetInfo TREEINFO FileSort FileAttribute Subdir DriveSelect FileStart \
    DropKakunin DropMove Editor Viewer Filetype TabSize; do
    grep -qE "^       ([A-Za-z]+, )?$key(,| |$)" "$work/settings.txt" ||
      fail "nuvw(1) has no entry for the setting $key"
  done
  version=$("$root/usr/bin/nuvw" --version)
  grep -qF "$version" "$work/nuvw.1.txt" || fail "nuvw(1) is not of $version"
else
  missing="$missing man"
fi

# The installed program runs from there, and finds its help files beside itself.
"$root/usr/bin/nuvw" --version | grep -q '^nuvw [0-9]' || fail "--version"
start_headless "$root/usr/bin/nuvw" "$work/run"
[ -z "$missing" ] || skip "checked all but:$missing (not installed)"
echo "ok"
