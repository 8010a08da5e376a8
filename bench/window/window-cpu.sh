#!/usr/bin/env bash
# CPU of the game's window under Xvfb (software GL), beside an empty SDL window in the same run:
# at rest on the home screen, and in a 4-card round started by clicks. CPU is the process's user
# and system time (its driver threads included) over a window of seconds, in % of one core.
#   bench/window/window-cpu.sh [BUILD_DIR] [SECONDS]     (default build-release, 10)
# BINGO=path/to/bingo overrides the program (to measure another build in the same run).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
seconds=${2:-10}
bingo=${BINGO:-$build/bingo}
empty=$build/bench/window/empty_window
content=$build/data
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# cpu PID: % of a core over the next $seconds seconds
cpu() {
  local t0 t1
  t0=$(ticks "$1")
  sleep "$seconds"
  t1=$(ticks "$1")
  echo "scale=1; ($t1 - $t0) * 100 / $(getconf CLK_TCK) / $seconds" | bc
}

# A player past the disclaimer and the tutorial, at home.
"$bingo" --headless --autoplay --games 0 --now "2026-12-22 09:00:00" --data-dir "$work/player" \
  --content-dir "$content" >/dev/null 2>&1

"$empty" --seconds $((seconds + 4)) >/dev/null 2>&1 &
pid=$!; sleep 2; echo "empty SDL window, waiting for events: $(cpu $pid) %"; wait $pid || true
"$empty" --present --seconds $((seconds + 4)) >/dev/null 2>&1 &
pid=$!; sleep 2; echo "empty SDL window, presenting 120 frames/s: $(cpu $pid) %"; wait $pid || true

run() {  # run FOLDER: starts the game on a copy of the player's folder, prints its pid
  rm -rf "$work/$1"; cp -r "$work/player" "$work/$1"
  "$bingo" --data-dir "$work/$1" --content-dir "$content" --now "2026-12-22 12:00:00" \
    --seconds $((seconds * 2 + 30)) >/dev/null 2>&1 &
  echo $!
}
pid=$(run home); sleep 8
echo "game window at rest on the home screen: $(cpu $pid) %"
kill $pid; wait $pid 2>/dev/null || true

pid=$(run round); sleep 8
window=$(xdotool search --name Bingo | tail -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 404)) $((Y + 533)) click 1; sleep 1   # 4 CARDS
xdotool mousemove $((X + 270)) $((Y + 662)) click 1; sleep 4   # PLAY
echo "game window in a 4-card round: $(cpu $pid) %"
kill $pid; wait $pid 2>/dev/null || true
