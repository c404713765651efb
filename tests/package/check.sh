#!/usr/bin/env bash
# Makes the Debian packages from this build and checks them: the Debian tools find no fault in
# them, the game's holds the game and nothing of the developer's, the driver's only the driver, and
# both unpacked play.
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
arch=$(dpkg --print-architecture)
deb=$out/cookgame_${version}_$arch.deb driver_deb=$out/cookgame-driver_${version}_$arch.deb
for f in "$deb" "$driver_deb"; do
  [ -f "$f" ] || fail "no $(basename "$f"); cpack made: $(ls "$out"/*.deb 2>/dev/null)"
  echo "package: $(basename "$f"), $(du -k "$f" | cut -f1) KB"
done
# The kind (- d l) and whether the owner may run it, and the path of each entry of a package.
contents() { dpkg-deb -c "$1" | awk '{print substr($1, 1, 1) substr($1, 4, 1), substr($6, 3)}'; }
needs() {  # needs DEB DEPENDENCY...
  local depends lib
  depends=$(dpkg-deb -f "$1" Depends)
  for lib in "${@:2}"; do
    grep -qF -- "$lib" <<<", $depends," || fail "$(basename "$1") Depends lacks $lib: $depends"
  done
}

# What it holds: the game and its data, nothing of the build's or the developer's.
contents "$deb" > "$out/contents"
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
# Library dependencies come from dpkg-shlibdeps.
needs "$deb" ", libc6 (" ", libsdl2-2.0-0 (" ", libcairo2 ("
if grep -q mixer <<<"$(dpkg-deb -f "$deb" Depends)"; then
  fail "the game mixes its own sound but its package needs a mixer library"
fi
# The driver's package: the driver alone, over the game's.
driver_files=$(contents "$driver_deb" | awk '$1 ~ /^-/ {print $2}')
for f in usr/bin/cookgame-driver usr/share/man/man1/cookgame-driver.1.gz \
  usr/share/doc/cookgame-driver/copyright usr/share/doc/cookgame-driver/changelog.gz; do
  grep -qxF "$f" <<<"$driver_files" || fail "$f is missing from the driver's package"
done
executables=$(contents "$driver_deb" | awk '$1 == "-x" {print $2}')
[ "$executables" = usr/bin/cookgame-driver ] || fail "executables other than the driver: $executables"
needs "$driver_deb" ", cookgame (= $version)," ", libc6 ("

# The Debian tools.
lintian --fail-on error,warning "$deb" "$driver_deb" > "$out/lintian.log" 2>&1
status=$?
grep -v 'root privileges' "$out/lintian.log" | sed 's/^/  lintian: /'
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
root=$out/root
for f in "$deb" "$driver_deb"; do dpkg -x "$f" "$root" || fail "dpkg -x $(basename "$f") failed"; done
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate failed"
appstreamcli validate-tree --no-net --pedantic "$root" > "$out/appstream.log" 2>&1 ||
  fail "appstreamcli: $(cat "$out/appstream.log")"
for png in "$root"/usr/share/icons/hicolor/*x*/apps/cookgame.png; do
  size=$(identify -format '%wx%h' "$png")
  [ "$size" = "$(basename "$(dirname "$(dirname "$png")")")" ] || fail "$png is $size"
done
echo "package: lintian, desktop-file-validate and appstreamcli validate-tree find nothing to report"

# The unpacked game and driver find the game's assets by themselves and play.
got=$("$root/usr/games/cookgame" --version) || fail "the installed game's --version failed"
[ "$got" = "cookgame $version" ] || fail "the installed game says '$got', the package is $version"
bash "$here/../desktop/smoke.sh" "$build/bin" "$build/assets" "$out/smoke" "$root/usr/games/cookgame" ||
  fail "the installed game did not play"
got=$(printf 'until state title within 900\n' | "$root/usr/bin/cookgame-driver" 2>&1)
grep -q '^{"ok":true' <<<"$got" || fail "the installed driver did not reach the title: $got"
echo "package: passed"
