#!/usr/bin/env bash
# Design study: writes a variant of the default kite with gen_kite's name=value settings,
# parks it for 120 s in the wind of 48 with the pointer at the centre, and prints what a
# kite designer looks at first: the lowest height of node 9 over the last minute, its
# elevation seen from the rider at the end, and the rider's mean downwind speed over the
# last minute. Run from the build directory:
#   ../tools/kitelab/park.sh centreChord=2.4 riderMass=40
set -euo pipefail
build=${BUILD_DIR:-.}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/gen_kite" "$work" "$@"
"$build/breezora_sim" --kite "$work/kite.k" --seconds 120 --every 625 --csv - 2>/dev/null |
  awk -F, 'NR > 1 {
      t = $1 + 0
      if (t >= 60 && (low == "" || $9 < low)) low = $9
      if (t >= 60 && x60 == "") x60 = $2
      x = $2; y = $3; z = $4; x9 = $8; y9 = $9; z9 = $10
      if ($0 ~ /nan|inf/) bad = 1
    }
    END {
      dx = x9 - x; dz = z9 - z
      printf "node 9 lowest %.1f (sea level 9.6), elevation %.1f deg, drift %.2f per s%s\n",
        low, atan2(y9 - y, sqrt(dx * dx + dz * dz)) * 57.29578, (x - x60) / 60, bad ? ", NOT FINITE" : ""
    }'
