# Screenshots of both programs after a few seconds of flight, side by side in
# screenshots/ of the run directory. The full build shows a textured sky with clouds where
# the basic build shows the plain clear colour; a check on the sky band tells them apart.
source "$(dirname "$0")/support/session.sh"
start_x_server
shots=$BUILD_DIR/screenshots
mkdir -p "$shots"

# shoot PROGRAM FILE: runs the program from a private run directory, waits until it has
# drawn 40 frames and saves its window.
shoot() {
  local dir
  dir=$(make_run_dir "$1")
  (cd "$dir" && BREEZORA_FRAME_LOG=40 exec "$BUILD_DIR/$1" </dev/null >stdout 2>stderr) &
  program_pid=$!
  started+=($program_pid)
  wait_for_window "$dir"
  for _ in $(seq 600); do
    grep -q '^frame 40 at' "$dir/stdout" && break
    kill -0 "$program_pid" 2>/dev/null || fail "$1 ended early: $(cat "$dir/stderr")"
    sleep 0.1
  done
  grep -q '^frame 40 at' "$dir/stdout" || fail "$1 drew no 40 frames in 60 s"
  import -window "$window" "$2" || fail "could not capture the $1 window"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}

# band_stats FILE: mean red, green, blue and the standard deviation of the sky band, the
# left and right thirds of rows 60 to 200 (clear of the head-up line, the kite and lines).
band_stats() {
  convert "$1" \( -clone 0 -crop 300x140+0+60 \) \( -clone 0 -crop 300x140+724+60 \) \
    -delete 0 +append +repage \
    -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b] %[fx:standard_deviation]' info:
}

shoot breezora "$shots/fullbuild_full.png"
shoot breezora_basic "$shots/fullbuild_basic.png"
convert "$shots/fullbuild_full.png" "$shots/fullbuild_basic.png" +append \
  "$shots/fullbuild_side_by_side.png"

read -r fr fg fb fsd <<<"$(band_stats "$shots/fullbuild_full.png")"
read -r br bg bb bsd <<<"$(band_stats "$shots/fullbuild_basic.png")"
echo "sky band, full build:  rgb $fr $fg $fb, deviation $fsd"
echo "sky band, basic build: rgb $br $bg $bb, deviation $bsd"
# Basic: the clear colour (0.8, 0.8, 0.9) and nothing else.
awk -v r="$br" -v g="$bg" -v b="$bb" -v sd="$bsd" 'BEGIN {
  exit !(r > 0.78 && r < 0.82 && g > 0.78 && g < 0.82 && b > 0.88 && b < 0.92 && sd < 0.01) }' ||
  fail "basic build's sky is not the plain clear colour"
# Full: the sky picture, bluer than the clear colour and broken by clouds and glare.
awk -v r="$fr" -v b="$fb" -v sd="$fsd" -v br="$br" -v bb="$bb" 'BEGIN {
  exit !((b - r) > (bb - br) + 0.05 && sd > 0.02) }' ||
  fail "full build shows no textured sky"
echo "fullbuild_screenshots: saved in $shots; the sky tells the builds apart"
