#!/usr/bin/env bash
# Camera keys on the real window change the picture: with the simulation paused ('d') the
# picture stands still (only the head-up figures may flicker), and each of 'c', 'b', 'y',
# 'v', 'a' and 'e' then changes it, while a key without a command does not.
source "$(dirname "$0")/support/session.sh"
start_x_server

dir=$(make_run_dir cameras)
start_program breezora_basic "$dir"
wait_for_window "$dir"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 512 384
sleep 1

shot() { import -window "$window" -resize 50% "$work/$1.png"; }
# changed A B: number of pixels that differ between two shots.
changed() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true; }
# A whole new view moves far more than this many pixels; the head-up line far fewer.
still=500
moved=5000

xdotool key d
# A frame computed before the pause may still be on its way on a busy machine: the
# picture must settle within a few seconds and then stay.
for _ in $(seq 10); do
  sleep 0.5
  shot paused
  sleep 0.5
  shot later
  [ "$(changed paused later)" -lt "$still" ] && break
done
[ "$(changed paused later)" -lt "$still" ] || fail "paused picture moved: $(changed paused later) pixels"

xdotool key j
sleep 0.5
shot nothing
[ "$(changed later nothing)" -lt "$still" ] || fail "'j' changed the picture"

# On a busy machine the next frame may come late: look again for up to 10 s.
previous=nothing
for key in c b y v a e; do
  xdotool key "$key"
  count=0
  for _ in $(seq 20); do
    sleep 0.5
    shot "$key"
    count=$(changed "$previous" "$key")
    [ "$count" -gt "$moved" ] && break
  done
  [ "$count" -gt "$moved" ] || fail "'$key' changed only $count pixels"
  echo "'$key': $count pixels changed"
  previous=$key
done
close_and_expect_clean_exit "$dir" "$window"
echo "commands_cameras: the camera keys change the view"
