#!/usr/bin/env bash
# What a screen reader reads of the program, in English and in German, through AT-SPI: the
# program runs from a copy of the built program folder on the sample disc under Xvfb, with Qt's
# accessibility switched on, on the accessibility bus of this test's own session bus (started by
# dbus-run-session; the bus launcher of at-spi2-core starts on demand).
#   screen-reader.sh <program folder> <sample disc>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../install/lib.sh"
app_dir=$1 disc=$2

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run under dbus-run-session"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$app_dir" "$work/Vidora"
mkdir -p "$work/shots" "$work/tmp"

for language in English German; do
  printf '%s.ini\r\n%s\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n' "$language" "$work/shots" \
    >"$work/Vidora/Config.cfg"
  log=$work/vidora-$language.log
  if ! TEMP=$work/tmp xvfb-run -a -s "-screen 0 1280x1024x24" \
      bash "$here/session.sh" "$work/Vidora/Vidora" "$disc" "$language" "$log"; then
    echo "--- the program's output ($language) ---" >&2
    cat "$log" >&2 || true
    fail "what a screen reader reads in $language"
  fi
done
