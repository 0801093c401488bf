#!/usr/bin/env bash
# Inside the plain user's X session (run-as-user.sh): starts the installed command with the sample
# disc, answers the first start's message, and waits until the screen shows the disc playing.
#   user-session.sh <command> <disc> <screen_check>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/lib.sh"
command=$1 disc=$2 screen_check=$3
shots=$HOME/shots
mkdir -p "$XDG_RUNTIME_DIR" "$TEMP"
chmod 700 "$XDG_RUNTIME_DIR" "$TEMP"

openbox >/dev/null 2>&1 &
wm=$!
"$command" "$disc" >"$shots/vidora.log" 2>&1 &
app=$!
trap 'kill "$app" "$wm" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# No settings anywhere yet: the program writes the defaults into the config folder and says so
# in its one message box, which OK closes.
wait_for "the settings file" 60 test -s "$HOME/.config/Vidora/Config.cfg"
wait_for "the first start's message" 60 xdotool search --onlyvisible --name '^Vidora$'
box=$(xdotool search --onlyvisible --name '^Vidora$' | head -n1)
xdotool windowactivate --sync "$box" key --clearmodifiers Return

# Playing: the colour bars of the disc's title on screen, moving from one screenshot to the next.
# The disc opens on its menu and plays the title after a short wait.
playing() {
  import -window root "$shots/earlier.png"
  sleep 0.5
  import -window root "$shots/later.png"
  "$screen_check" playing "$shots/earlier.png" "$shots/later.png" >"$shots/check.txt"
}
kill -0 "$app" || fail "the program ended"
wait_for "the sample disc playing on screen" 120 playing
kill -0 "$app" || fail "the program ended"
cat "$shots/check.txt"
