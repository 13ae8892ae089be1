#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulator from the run directory build/.
# Without a DISPLAY it runs under Xvfb for a few seconds and saves build/screenshot.png.
# Usage: scripts/run.sh [breezora|breezora_basic] [seconds-under-xvfb]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-breezora}
seconds=${2:-8}
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
if [ -n "${DISPLAY:-}" ]; then
  exec "./$program"
fi
echo "no DISPLAY: running $program under Xvfb for $seconds s"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "./$0" < /dev/null & pid=$!
  sleep "$1"
  import -window root screenshot.png
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' "$program" "$seconds"
echo "screenshot saved to build/screenshot.png"
