#!/usr/bin/env bash
# Inside Xvfb (screen-reader.sh): starts the program on the sample disc with Qt's accessibility
# on, and checks what a screen reader reads while the disc plays and after the stop key.
#   session.sh <program> <disc> <language> <log>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/../install/lib.sh"
program=$1 disc=$2 language=$3 log=$4

openbox >/dev/null 2>&1 &
wm=$!
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$disc" >"$log" 2>&1 &
app=$!
trap 'kill "$app" "$wm" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

/usr/bin/python3 "$here/screen_reader.py" "$language" playing
kill -0 "$app" || fail "the program ended"
wait_for "the program's windows" 30 xdotool search --onlyvisible --name '^Vidora$'
window=$(xdotool search --onlyvisible --name '^Vidora$' | tail -n1)
xdotool windowactivate --sync "$window" key ctrl+s
/usr/bin/python3 "$here/screen_reader.py" "$language" stopped
kill -0 "$app" || fail "the program ended"
