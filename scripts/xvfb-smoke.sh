#!/usr/bin/env bash
# Starts the real program in Xvfb and checks that its window appears and stays up, that
# its manual lies where Help looks, and, given the screen probe, that a toolbar button
# lights up under the pointer with its white caption readable and goes dark again when
# the pointer leaves.
# Usage: scripts/xvfb-smoke.sh PATH/TO/paginox [PATH/TO/paginox_screen_probe]
set -euo pipefail
program=${1:?usage: $0 PATH/TO/paginox [PATH/TO/paginox_screen_probe]}
here=$(cd "$(dirname "$0")" && pwd)

# Waits up to five seconds for the probe of the given rectangle to differ from (or,
# with "same", to equal) the given answer; prints the last answer.
probe_until() {
  local probe=$1 mode=$2 expected=$3 x=$4 y=$5 w=$6 h=$7 answer=""
  for _ in $(seq 1 50); do
    answer=$("$probe" "$x" "$y" "$w" "$h")
    if { [ "$mode" = same ] && [ "$answer" = "$expected" ]; } ||
       { [ "$mode" = other ] && [ "$answer" != "$expected" ]; }; then
      break
    fi
    sleep 0.1
  done
  echo "$answer"
}

# The toolbar's first button, Add: 49 x 57 at (4, 41) in the window.
check_hover() {
  local probe=$1 left top x y idle hover face ink idle_face
  left=$(xwininfo -name "Paginox 2.6" | awk '/Absolute upper-left X:/{print $4}')
  top=$(xwininfo -name "Paginox 2.6" | awk '/Absolute upper-left Y:/{print $4}')
  x=$((left + 4))
  y=$((top + 41))
  xdotool mousemove $((left + 360)) $((top + 300))
  sleep 0.3
  idle=$("$probe" "$x" "$y" 49 57)
  xdotool mousemove $((x + 24)) $((y + 28))
  hover=$(probe_until "$probe" other "$idle" "$x" "$y" 49 57)
  read -r idle_face _ <<<"$idle"
  read -r face ink <<<"$hover"
  if [ "$face" -le $((idle_face + 10)) ] || [ "$face" -ge 170 ] || [ "$ink" -lt 10 ]; then
    echo "hovered Add looks wrong: face $face (idle $idle_face), caption ink $ink" >&2
    return 1
  fi
  xdotool mousemove $((left + 360)) $((top + 300))
  if [ "$(probe_until "$probe" same "$idle" "$x" "$y" 49 57)" != "$idle" ]; then
    echo "Add stays lit after the pointer left" >&2
    return 1
  fi
  echo "Add lights up under the pointer (face $idle_face -> $face, caption ink $ink) and goes dark again"
}

check() {
  local program=$1 probe=$2 folder
  folder=$(dirname "$program")
  if [ ! -f "$folder/paginox.html" ] && [ ! -f "$folder/../share/doc/paginox/paginox.html" ]; then
    echo "no manual paginox.html beside the program or in ../share/doc/paginox" >&2
    return 1
  fi
  "$program" &
  local pid=$!
  local found=""
  for _ in $(seq 1 50); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Paginox 2.6"'; then
      found=yes
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "$found" ]; then
    echo "no window titled \"Paginox 2.6\" appeared" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  local geometry
  geometry=$(xwininfo -name "Paginox 2.6" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended on its own" >&2
    return 1
  fi
  local hovered=0
  if [ -n "$probe" ]; then
    check_hover "$probe" || hovered=$?
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  if [ "$geometry" != "724x534" ]; then
    echo "window is $geometry, not 724x534" >&2
    return 1
  fi
  echo "window up at 724x534"
  return "$hovered"
}

# Inside the X server this script runs again with --inside.
if [ "$program" = "--inside" ]; then
  check "$2" "${3:-}"
else
  exec bash "$here/xvfb-run.sh" bash "$0" --inside "$program" "${2:-}"
fi
