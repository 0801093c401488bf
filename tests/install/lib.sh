# shellcheck shell=bash
# Shared by the install tests: failing with a message, and waiting for a state.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for <what> <seconds> <command...>: runs the command until it succeeds, at most that long.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$end" ] || fail "gave up waiting for $what"
    sleep 0.5
  done
}

# The state of every file under a folder: names, kinds, modes, owners, sizes, times, links and
# contents, so that any change shows as a difference.
manifest() {
  (
    cd "$1" || exit 1
    find . -printf '%p %y %m %u %g %s %T@ %l\n' | LC_ALL=C sort
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum
  )
}
