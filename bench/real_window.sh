#!/usr/bin/env bash
# The client's processor time in a real window on a virtual display, as a new player meets it: the start screen under
# its notice, and the home screen, each with SDL's software renderer and with OpenGL drawn in software. Needs the
# release build (./test, or cmake --preset release && ninja -C build), xvfb-run and xdotool.
#   bench/real_window.sh [SECONDS]     (30 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
screen_size=1280x1024x24  # xvfb-run's own

# design point (y up) -> a click in the window, which shows the design centred and in proportion
click() {
  local window=$1 x=$2 y=$3 WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  read -r px py < <(python3 -c "
w, h = $WIDTH, $HEIGHT
s = min(w / 640, h / 960)
print(int((w - 640 * s) // 2 + $x * s), int((h - 960 * s) / 2 + (960 - $y) * s))")
  xdotool mousemove --window "$window" "$px" "$py" click 1
}

await_log() {
  local log=$1 line=$2
  for _ in $(seq 600); do
    grep -q "$line" "$log" && return 0
    sleep 0.1
  done
  echo "waited in vain for \"$line\" in $log" >&2
  return 1
}

cpu_ticks() {
  # utime and stime, the 14th and 15th fields; the name in parentheses comes before them
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# Runs inside the virtual display: opens the client, brings it to the screen and prints its share of a core.
measure() {
  local screen=$1 home=$2 url=$3
  local log=$home/client.log
  build/tripod --server "$url" --home "$home" 2> "$log" &
  local client=$!
  await_log "$log" "opening window game_enter"
  await_log "$log" "notice.get ends"
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --class tripod | head -1)
  sleep 3
  if [[ $screen == home ]]; then
    click "$window" 320 176  # the notice's 知道了
    sleep 1
    click "$window" 320 82   # 进入游戏
    await_log "$log" "opening window main"
    sleep 5
  fi
  local before after
  before=$(cpu_ticks "$client")
  sleep "$seconds"
  after=$(cpu_ticks "$client")
  local resident
  resident=$(awk '/VmRSS/ { printf "%.0f MB", $2 / 1024 }' "/proc/$client/status")
  kill "$client"
  wait "$client" || true
  python3 -c "print(f'{100 * ($after - $before) / $(getconf CLK_TCK) / $seconds:.1f} %, $resident resident')"
}

if [[ ${1:-} == --inside ]]; then
  shift
  seconds=$4
  measure "$1" "$2" "$3"
  exit
fi

work=$(mktemp -d)
realm=
cleanup() {
  [[ -n $realm ]] && kill "$realm" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

build/tripod-realm --port 0 --state "$work/state.json" > "$work/realm.out" 2> /dev/null &
realm=$!
for _ in $(seq 100); do [[ -s $work/realm.out ]] && break; sleep 0.1; done
url=$(head -1 "$work/realm.out")
# A player who has come home once: the driver makes the account and the character by touches, and the client logs in
# with what it kept.
printf 'login\n' | build/tripod-drive --server "$url" --home "$work/player" > /dev/null 2>&1

printf '%-8s %-10s %s\n' screen renderer "share of a core over ${seconds} s, resident at the end"
for screen in start home; do
  # "default" asks for no renderer, as a player's machine does.
  for renderer in software opengl default; do
    home=$work/$screen-$renderer
    if [[ $screen == home ]]; then cp -r "$work/player" "$home"; else mkdir -p "$home"; fi
    hint=(SDL_RENDER_DRIVER="$renderer")
    [[ $renderer == default ]] && hint=()
    share=$(env "${hint[@]}" LIBGL_ALWAYS_SOFTWARE=1 \
      xvfb-run -a -s "-screen 0 $screen_size" "$0" --inside "$screen" "$home" "$url" "$seconds")
    printf '%-8s %-10s %s\n' "$screen" "$renderer" "$share"
  done
done
