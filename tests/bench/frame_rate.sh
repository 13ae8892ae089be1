#!/usr/bin/env bash
# Frame-rate benchmark of both programs under Xvfb (Mesa llvmpipe). Each program runs
# from the run directory until it has drawn a fixed number of frames; its own frame log
# (BREEZORA_FRAME_LOG) gives the mean frame interval after a warm-up, the ratio of that
# rate to the timer's ceiling (one frame per 15 ms wait, about 66.7 frames per second,
# before the tick's own work) and the time from start to the first drawn frame, both as
# the program's clock sees it (from GLUT initialisation) and as wall time from launch.
# Usage: tests/bench/frame_rate.sh [build-dir] [frames]
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../../build}" && pwd)
frames=${2:-600}
warmup=60
[ "$frames" -gt "$warmup" ] || { echo "frames must exceed the $warmup warm-up frames"; exit 2; }

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$frames"
fi

work=$(mktemp -d /tmp/breezora-bench.XXXXXX)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# wait_for_line LOG PATTERN SECONDS: polls the log until a line matches; fails on timeout
# or when the program has ended.
wait_for_line() {
  local deadline=$(($(now_ms) + $3 * 1000))
  until grep -q "$2" "$1"; do
    kill -0 "$pid" 2>/dev/null || { echo "program ended early: $(cat "$1")"; exit 1; }
    [ "$(now_ms)" -lt "$deadline" ] || { echo "timed out waiting for '$2'"; exit 1; }
    sleep 0.01
  done
}

printf '%-16s %8s %14s %8s %14s %22s\n' \
  program frames "mean interval" fps "ratio to 66.7" "first frame (clock/wall)"
for program in breezora_basic breezora; do
  log=$work/$program.log
  : >"$log"
  launched=$(now_ms)
  (cd "$build" && BREEZORA_FRAME_LOG=$warmup exec "./$program" </dev/null >"$log" 2>&1) &
  pid=$!
  wait_for_line "$log" '^frame 1 at' 60
  first_wall=$(($(now_ms) - launched))
  wait_for_line "$log" "^frame $((frames / warmup * warmup)) at" $((frames / 10 + 60))
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  awk -v program="$program" -v warmup="$warmup" -v wall="$first_wall" '
    $1 == "frame" && $2 == 1 { first = $4 }
    $1 == "frame" && $2 == warmup { n0 = $2; t0 = $4 }
    $1 == "frame" && $2 > warmup { n1 = $2; t1 = $4 }
    END {
      interval = (t1 - t0) / (n1 - n0)
      printf "%-16s %8d %11.2f ms %8.1f %14.3f %12d / %d ms\n", program, n1 - n0, interval,
             1000 / interval, 15 / interval, first, wall
    }' "$log"
done
