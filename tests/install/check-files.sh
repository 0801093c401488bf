#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the program folder, the command, the desktop entry,
# the AppStream metainfo, the icons and the man page are where a desktop looks for them and pass
# the desktop's own validators; --version and --help answer without a display.
#   check-files.sh <build folder> <version> <application id>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/lib.sh"
build=$(readlink -f "$1") version=$2 id=$3

prefix=$(mktemp -d /tmp/vidora-prefix.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

# The program folder holds what the build's program folder holds, and nothing a run writes.
for f in lib/vidora/Vidora lib/vidora/Splash.spl lib/vidora/Resources/Player.swf \
  lib/vidora/Resources/gui.hdr lib/vidora/Resources/gui.bdy \
  lib/vidora/Lang/{English,German,French,Spanish}.ini; do
  [ -f "$f" ] || fail "$f is not installed"
done
[ -x lib/vidora/Vidora ] || fail "the program is not executable"
(cd "$build/Vidora" && find . -type f ! -name 'Config.cfg*' ! -name errorlog.txt ! -name Resume.ini ! -name '.*' |
  LC_ALL=C sort) >"$prefix.expected"
(cd lib/vidora && find . -type f | LC_ALL=C sort) >"$prefix.installed"
diff -u "$prefix.expected" "$prefix.installed" || fail "the program folder differs from the build's"
rm -f "$prefix.expected" "$prefix.installed"

# The command starts the program folder's executable.
[ -L bin/vidora ] || fail "bin/vidora is not a link"
[ "$(readlink -f bin/vidora)" = "$prefix/lib/vidora/Vidora" ] || fail "bin/vidora points elsewhere"

# Answers without a display, and writes nothing (root can write the program folder here, so
# that is where a settings file would have gone).
before=$(manifest "$prefix")
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bin/vidora --version)
[ "$out" = "Vidora $version" ] || fail "--version said '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bin/vidora --help)
case "$out" in "Usage: vidora [DISC]"*"--version"*) ;; *) fail "--help said '$out'" ;; esac
[ "$(manifest "$prefix")" = "$before" ] || fail "--version or --help changed the install"

# The desktop entry.
entry=share/applications/$id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx 'Exec=vidora %f' "$entry" || fail "Exec does not start vidora with a file"
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
grep -qx 'Categories=AudioVideo;Video;Player;' "$entry" || fail "Categories"
grep -qx 'GenericName=DVD Player' "$entry" || fail "GenericName"
grep -q '^MimeType=.*x-content/video-dvd;' "$entry" || fail "no DVD content type"
grep -q '^MimeType=.*application/x-cd-image;' "$entry" || fail "no disc image type"
for lang in de fr es; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$entry" || fail "$key has no $lang translation"
  done
done

# The AppStream metainfo: valid, the build's version, and the size of the build's screenshot.
meta=share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$meta" || fail "appstreamcli rejects $meta"
grep -q "<release version=\"$version\"" "$meta" || fail "the release is not $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || fail "launchable"
shot=$build/packaging/screenshots/vidora-playing.png
size=$(file -b "$shot" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/width="\1" height="\2"/p')
[ -n "$size" ] || fail "the build made no screenshot"
grep -q "$size" "$meta" || fail "the metainfo does not give the screenshot's size ($size)"

# The icon: the scalable source and PNGs of their stated sizes.
[ -f "share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for n in 16 22 24 32 48 64 128 256 512; do
  png=share/icons/hicolor/${n}x${n}/apps/$id.png
  grep -q "^PNG image data, $n x $n," <<<"$(file -b "$png")" || fail "$png is not a $n x $n PNG"
done

# The man page renders without a warning.
man=share/man/man1/vidora.1
[ -f "$man" ] || fail "no man page"
warnings=$(groff -man -Tutf8 -ww -z "$man" 2>&1)
[ -z "$warnings" ] || fail "the man page: $warnings"
grep -q "Vidora $version" "$man" || fail "the man page names another version"
echo "installed files: ok"
