#!/usr/bin/env bash
# Makes the Debian package from this build and checks it: the Debian tools find no fault in it, it
# holds the game and nothing of the developer's, and the game unpacked from it plays.
#   check.sh BUILD_DIR OUT_DIR VERSION
set -uo pipefail
build=$1 out=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "package: $*"; exit 1; }
for tool in cpack dpkg dpkg-deb lintian desktop-file-validate appstreamcli identify; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup.sh installs it)"
done
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out") > "$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$out/cpack.log")"
deb=$out/cookgame_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$out"/*.deb 2>/dev/null)"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"

# What it holds: the game and its data, nothing of the build's or the developer's.
dpkg-deb -c "$deb" | awk '{print substr($1, 1, 1) substr($1, 4, 1), $6}' | sed 's|^\(..\) \./|\1 |' > "$out/contents"
files=$(awk '$1 ~ /^-/ {print $2}' "$out/contents")
id=$(grep -o 'usr/share/applications/[^/]*\.desktop$' <<<"$files" | sed 's|.*/||; s|\.desktop$||')
[ -n "$id" ] || fail "no desktop entry in usr/share/applications"
want=(usr/games/cookgame "usr/share/metainfo/$id.metainfo.xml"
  usr/share/icons/hicolor/scalable/apps/cookgame.svg usr/share/man/man6/cookgame.6.gz
  usr/share/doc/cookgame/copyright usr/share/doc/cookgame/changelog.gz)
while read -r f; do want+=("usr/share/games/cookgame/${f#./}"); done < <(cd "$build/assets" &&
  find . -type f \( -name '*.movie' -o -name '*.wav' -o -name settings.json -o -path './walkthroughs/*' \))
for n in 16 22 24 32 48 64 128 256; do want+=("usr/share/icons/hicolor/${n}x$n/apps/cookgame.png"); done
for f in "${want[@]}"; do grep -qxF "$f" <<<"$files" || fail "$f is missing from the package"; done
executables=$(awk '$1 == "-x" {print $2}' "$out/contents")
[ "$executables" = usr/games/cookgame ] || fail "executables other than the game: $executables"
stray=$(grep -E 'CMake|cmake|Makefile|_test|bench|driver|lint' <<<"$files")
[ -z "$stray" ] || fail "build or developer files in the package: $stray"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libcairo2; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib (dpkg-shlibdeps): $depends"
done

# The Debian tools.
lintian --fail-on error,warning "$deb" > "$out/lintian.log" 2>&1
status=$?
grep -v 'root privileges' "$out/lintian.log" | sed 's/^/  lintian: /'
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
root=$out/root
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate failed"
appstreamcli validate-tree --no-net --pedantic "$root" > "$out/appstream.log" 2>&1 ||
  fail "appstreamcli: $(cat "$out/appstream.log")"
for png in "$root"/usr/share/icons/hicolor/*x*/apps/cookgame.png; do
  size=$(identify -format '%wx%h' "$png")
  [ "$size" = "$(basename "$(dirname "$(dirname "$png")")")" ] || fail "$png is $size"
done
echo "package: lintian, desktop-file-validate and appstreamcli validate-tree find nothing to report"

# The unpacked game finds its own assets and plays.
got=$("$root/usr/games/cookgame" --version) || fail "the installed game's --version failed"
[ "$got" = "cookgame $version" ] || fail "the installed game says '$got', the package is $version"
bash "$here/../desktop/smoke.sh" "$build/bin" "$build/assets" "$out/smoke" "$root/usr/games/cookgame" ||
  fail "the installed game did not play"
echo "package: passed"
