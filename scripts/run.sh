#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulator from the run directory build/.
# Without a DISPLAY it runs under Xvfb for a few seconds, saves build/screenshot.png and
# closes the window.
# Usage: scripts/run.sh [breezora|breezora_basic] [seconds-under-xvfb]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-breezora}
seconds=${2:-8}
case $program in
  breezora | breezora_basic) ;;
  *) echo "usage: scripts/run.sh [breezora|breezora_basic] [seconds]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
if [ -n "${DISPLAY:-}" ]; then
  exec "./$program"
fi
echo "no DISPLAY: running $program under Xvfb for $seconds s"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
  program=$0 seconds=$1
  "./$program" </dev/null & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  sleep "$seconds"
  if ! kill -0 $pid 2>/dev/null; then
    status=0; wait $pid || status=$?
    echo "$program ended by itself with status $status"; exit 1
  fi
  import -window root screenshot.png
  # Close the window as a user would; the program then ends on its own.
  ./close_window "$(xdotool search --name "^Breezora$" | head -n1)"
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  status=0; wait $pid || status=$?
  echo "$program closed with status $status"
  exit $status' "$program" "$seconds"
echo "screenshot saved to build/screenshot.png"
