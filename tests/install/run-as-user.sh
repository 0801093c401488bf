#!/usr/bin/env bash
# The installed program as a plain user sees it: an install into a temporary prefix that the user
# cannot write, started from there under Xvfb with a temporary HOME. It starts, puts its settings
# into that HOME's configuration folder, plays the sample disc, and leaves the prefix as it was.
# Run by root (as CI does), it creates the user vidora-test for this.
#   run-as-user.sh <build folder> <sample disc> <screen_check>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/lib.sh"
build=$(readlink -f "$1") disc=$(readlink -f "$2") screen_check=$(readlink -f "$3")

work=$(mktemp -d /tmp/vidora-user-test.XXXXXX)
chmod 755 "$work"
prefix=$work/prefix home=$work/home
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a+rX,go-w "$prefix"
mkdir -p "$home/shots"
cp "$disc" "$work/VIDORA_SAMPLE.iso"
chmod 644 "$work/VIDORA_SAMPLE.iso"

if [ "$(id -u)" -eq 0 ]; then
  user=vidora-test
  id -u "$user" >/dev/null 2>&1 ||
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
      --shell /usr/sbin/nologin "$user" 2>/dev/null || id -u "$user" >/dev/null
  chown -R "$user:$user" "$home"
  as_user() { setpriv --reuid="$user" --regid="$user" --init-groups -- "$@"; }
else
  # The owner of the prefix cannot write it either once no write bit is left.
  chmod -R a-w "$prefix"
  as_user() { "$@"; }
fi
as_user test -w "$prefix/lib/vidora" && fail "the user can write the program folder"
before=$(manifest "$prefix")

# TEMP inside HOME: runs of this test from other build folders at the same time, by the same
# user, must not share the assembled control-bar skin.
status=0
as_user env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$home/run" TEMP="$home/tmp" \
  VIDORA_PLAYER_ARGS=--aout=adummy BD_DEBUG_MASK=0 \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$here/user-session.sh" "$prefix/bin/vidora" "$work/VIDORA_SAMPLE.iso" "$screen_check" ||
  status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the program's output:" >&2
  cat "$home/shots/vidora.log" >&2 || true
  # Keep the screenshots for a look.
  mkdir -p "$build/install-test"
  cp "$home"/shots/*.png "$build/install-test/" 2>/dev/null || true
  fail "the session as a plain user failed"
fi

# The settings file the first start wrote: seven CR LF lines, the defaults, in HOME's config.
config=$home/.config/Vidora/Config.cfg
[ -f "$config" ] || fail "no settings file in $home/.config/Vidora"
[ "$(grep -c $'\r$' "$config")" -eq 7 ] || fail "the settings file is not seven CR LF lines"
[ "$(head -n1 "$config")" = $'English.ini\r' ] || fail "the settings file's language"
[ "$(stat -c %U "$config")" = "$(as_user id -un)" ] || fail "the settings file's owner"

after=$(manifest "$prefix")
[ "$after" = "$before" ] || {
  diff <(echo "$before") <(echo "$after") >&2
  fail "the prefix changed"
}
echo "installed program as a plain user: ok"
