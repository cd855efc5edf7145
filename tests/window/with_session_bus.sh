#!/usr/bin/env bash
# Runs a program on the current X display with a session bus of its own, which ends with it, so that nothing that the
# program's libraries start on a bus outlives the test. With --input-method first, a Chinese input method runs on that
# bus and SDL is told to use it; where its packages are not installed, the program runs without one and its test of
# the input method skips.
#   with_session_bus.sh [--input-method] PROGRAM [ARGUMENTS]
set -euo pipefail

input_method=
if [ "${1:-}" = --input-method ]; then input_method=yes; shift; fi

if ! command -v dbus-launch >/dev/null; then
  echo "No session bus: dbus-launch is missing." >&2
  exec "$@"
fi
home=$(mktemp -d)
export XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache NO_AT_BRIDGE=1 GTK_A11Y=none
eval "$(dbus-launch --sh-syntax)"
stop() {
  [ -z "$input_method" ] || ibus exit >/dev/null 2>&1 || true
  kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  rm -rf "$home"
}
trap stop EXIT
trap "exit 1" INT TERM

if [ -n "$input_method" ]; then
  for part in ibus-daemon ibus /usr/share/ibus/component/libpinyin.xml; do
    if ! command -v "$part" >/dev/null && [ ! -e "$part" ]; then
      echo "No input method: $part is missing." >&2
      input_method=
    fi
  done
fi
if [ -n "$input_method" ]; then
  ibus-daemon -d -x -r
  # The daemon answers once it is up; the test chooses the engine when its field has the focus.
  until ibus list-engine >/dev/null 2>&1; do
    if [ $SECONDS -gt 60 ]; then
      echo "The input method did not start." >&2
      exit 1
    fi
    sleep 0.2
  done
  export SDL_IM_MODULE=ibus XMODIFIERS=@im=ibus
fi
"$@"
