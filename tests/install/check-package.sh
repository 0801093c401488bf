#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` builds it; its control data names the libraries found by
# dpkg-shlibdeps and the engine plugins and QML modules that no library links; it holds the
# installed files under /usr.
#   check-package.sh <build folder> <version> <application id>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/lib.sh"
build=$(readlink -f "$1") version=$2 id=$3

cd "$build"
rm -f packages/vidora_*.deb
cpack -G DEB >cpack.log 2>&1 || {
  cat cpack.log >&2
  fail "cpack -G DEB failed"
}
debs=(packages/vidora_"$version"_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no package in $build/packages"

info=$(dpkg-deb --info "$deb")
echo "$info"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = vidora ] || fail "Package"
[ "$(field Version)" = "$version" ] || fail "Version is not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
depends=$(field Depends)
# From dpkg-shlibdeps (with their versions), and named because nothing links them.
for p in libvlc5 libqt6widgets6 libqt6quick6 libblkid1 libglib2.0-0 libc6 \
  vlc-plugin-base qt6-qpa-plugins qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-shapes; do
  grep -q "^ *$p\( \|$\)" <<<"${depends//,/$'\n'}" || fail "Depends lacks $p: $depends"
done
grep -q 'libvlc5 (>=' <<<"$depends" || fail "the library dependencies carry no versions"

contents=$(dpkg-deb --contents "$deb")
echo "$contents"
for f in ./usr/lib/vidora/Vidora ./usr/lib/vidora/Splash.spl ./usr/lib/vidora/Resources/Player.swf \
  ./usr/lib/vidora/Resources/gui.hdr ./usr/lib/vidora/Resources/gui.bdy \
  ./usr/lib/vidora/Lang/German.ini ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/man/man1/vidora.1; do
  grep -q " $f\( \|$\)" <<<"$contents" || fail "the package lacks $f"
done
grep -q ' ./usr/bin/vidora -> ../lib/vidora/Vidora$' <<<"$contents" || fail "the command link"
grep -q 'Config.cfg\|errorlog.txt' <<<"$contents" && fail "the package holds a run's files"
awk '$2 != "root/root" {found = 1} END {exit !found}' <<<"$contents" && fail "files not owned by root"
echo "package: ok ($deb)"
