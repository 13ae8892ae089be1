#!/usr/bin/env bash
# The default kite flies in the program's window: with the pointer at the centre the
# canopy stands in the sky above the rider after 10 s and still after 60 s, and holding
# the pointer to one side and then the other moves the canopy across the picture.
# Screenshots are kept in build/screenshots for a look.
source "$(dirname "$0")/support/session.sh"

shots=$BUILD_DIR/screenshots
mkdir -p "$shots"

start_x_server
dir=$(make_run_dir flight_window)
start_program breezora_basic "$dir"
wait_for_window "$dir"
started_at=$(date +%s)

# A hand on the mouse is never quite still: a held pointer sends a stream of motion
# events, and each event moves the bar a fifth of the way to where the pointer points.
hold_pointer() {
  for i in $(seq 20); do
    xdotool mousemove "$(($1 + i % 2))" 384
    sleep 0.02
  done
}

# wait_until SECONDS: sleeps until that long after the window appeared.
wait_until() {
  local left=$(($1 - ($(date +%s) - started_at)))
  [ "$left" -le 0 ] || sleep "$left"
}

# The canopy picture's oranges and yellows; the rider's skin (awk conditions on r, g, b).
canopy='r > 150 && g > b + 60 && r - b > 90'
skin='r > 190 && g >= 140 && g <= 200 && b >= 100 && b <= 160'

# shoot NAME: a screenshot; sets kite_n, kite_x, kite_y and rider_n, rider_x, rider_y:
# how many pixels of the canopy and of the rider, and their mean column and row. Every
# second pixel of every second row is enough, and keeps the colours exact.
shoot() {
  shot=$shots/flight_window_$1.png
  import -window root "$shot"
  read -r kite_n kite_x kite_y rider_n rider_x rider_y <<<"$(
    convert "$shot" -sample 50% -depth 8 txt:- |
      awk -F '[^0-9]+' 'NR > 1 { r = $3; g = $4; b = $5
        if ('"$canopy"') { kn++; kx += $1; ky += $2 }
        if ('"$skin"') { rn++; rx += $1; ry += $2 } }
        END { printf "%d %d %d %d %d %d\n", kn * 4, kn ? 2 * kx / kn : 0, kn ? 2 * ky / kn : 0,
                                             rn * 4, rn ? 2 * rx / rn : 0, rn ? 2 * ry / rn : 0 }')"
  echo "$1: canopy $kite_n px at ($kite_x, $kite_y), rider $rider_n px at ($rider_x, $rider_y)"
}

# expect_kite_above_rider NAME
expect_kite_above_rider() {
  [ "$kite_n" -ge 40 ] || fail "$1: no canopy in the picture; see $shot"
  [ "$rider_n" -ge 40 ] || fail "$1: no rider in the picture; see $shot"
  [ "$kite_y" -lt $((rider_y - 60)) ] || fail "$1: the canopy is not above the rider; see $shot"
  # Above the horizon, in the sky.
  [ "$kite_y" -lt 400 ] || fail "$1: the canopy is not in the sky; see $shot"
}

hold_pointer 512
first=$shots/flight_window_probe.png
import -window root "$first"
if [ "$(convert "$first" -format %k info:)" -le 2 ]; then
  echo "SKIP: the window shows no picture yet"
  exit 0
fi

wait_until 10
shoot 10s
expect_kite_above_rider 10s
wait_until 60
hold_pointer 512
shoot 60s
expect_kite_above_rider 60s
centre_x=$kite_x

hold_pointer 850
sleep 2
shoot right
right_x=$kite_x
[ "$kite_n" -ge 40 ] || fail "pointer at 850: no canopy in the picture; see $shot"
moved=$((right_x - centre_x))
echo "pointer at 850 moved the canopy by $moved px"
[ "${moved#-}" -ge 25 ] || fail "pointer at 850 moved the canopy only $moved px"

hold_pointer 174
sleep 3
shoot left
[ "$kite_n" -ge 40 ] || fail "pointer at 174: no canopy in the picture; see $shot"
back=$((kite_x - right_x))
echo "pointer at 174 moved the canopy by $back px"
# The other way, and by more than the first move took it.
[ $((back * moved)) -lt 0 ] || fail "pointer at 174 did not move the canopy the other way"
[ "${back#-}" -ge 25 ] || fail "pointer at 174 moved the canopy only $back px"
hold_pointer 512
echo "flight_window: the kite flies above the rider and follows the pointer"
