# Screenshots of both programs after a few seconds of flight, side by side in
# screenshots/ of the run directory. The full build shows a textured sky with clouds where
# the basic build shows the plain clear colour; a check on the sky band tells them apart.
# Later in the flight the board throws spray into the air-flow field: the full build
# shows it as particles around the board, the basic build has no particles at all.
source "$(dirname "$0")/support/session.sh"
start_x_server
shots=$BUILD_DIR/screenshots
mkdir -p "$shots"

# The flight is the same in every run (fixed steps per frame, the same pseudo-random
# spray), so a picture taken at a given frame shows the same moment each time.
sky_frame=40
spray_frame=200

# shoot PROGRAM PREFIX: runs the program from a private run directory and saves its
# window as PREFIX_sky.png after $sky_frame frames and PREFIX_spray.png after
# $spray_frame frames. The program is held still while its window is captured.
shoot() {
  local dir frame name
  dir=$(make_run_dir "$1")
  (cd "$dir" && BREEZORA_FRAME_LOG=$sky_frame exec "$BUILD_DIR/$1" </dev/null >stdout 2>stderr) &
  program_pid=$!
  started+=($program_pid)
  wait_for_window "$dir"
  for name in sky spray; do
    [ "$name" = sky ] && frame=$sky_frame || frame=$spray_frame
    for _ in $(seq 6000); do
      grep -q "^frame $frame at" "$dir/stdout" && break
      kill -0 "$program_pid" 2>/dev/null || fail "$1 ended early: $(cat "$dir/stderr")"
      sleep 0.02
    done
    grep -q "^frame $frame at" "$dir/stdout" || fail "$1 drew no $frame frames in 120 s"
    kill -STOP "$program_pid"
    import -window "$window" "$2_$name.png" || fail "could not capture the $1 window"
    kill -CONT "$program_pid"
  done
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

# spray_pixels FILE: how many pixels of the lower part of the picture (rows 480 to 767,
# the sea in front of the rider, well below the horizon) carry the particles' colour:
# (0.9, 0.9, 1.0) laid over the scene at alpha 0.8, that is bright, red equal to green
# and blue clearly above both. The sea is greener than that and its sun glare white, the
# clear colour (0.8, 0.8, 0.9) too dark, the haze of the sky bluer by less.
spray_pixels() {
  convert "$1" -crop 1024x288+0+480 +repage \
    -fx '(r*255 > 214.5 && abs(r-g)*255 < 4.5 && (b-r)*255 > 16.5 && (b-r)*255 < 32.5) ? 1 : 0' \
    -format '%[fx:round(mean*w*h)]' info:
}

shoot breezora "$shots/fullbuild_full"
shoot breezora_basic "$shots/fullbuild_basic"
cp "$shots/fullbuild_full_sky.png" "$shots/fullbuild_full.png"
cp "$shots/fullbuild_basic_sky.png" "$shots/fullbuild_basic.png"
convert "$shots/fullbuild_full.png" "$shots/fullbuild_basic.png" +append \
  "$shots/fullbuild_side_by_side.png"
convert "$shots/fullbuild_full_spray.png" "$shots/fullbuild_basic_spray.png" +append \
  "$shots/fullbuild_spray_side_by_side.png"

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

# A few hundred pixels of spray in the full build (the board's spray lives about ten
# frames above the surface, some 1,200 particles at a time); none in the basic build,
# whose picture holds no such colour anywhere.
full_spray=$(spray_pixels "$shots/fullbuild_full_spray.png")
basic_spray=$(spray_pixels "$shots/fullbuild_basic_spray.png")
echo "spray-coloured pixels at frame $spray_frame: full build $full_spray, basic build $basic_spray"
[ "$full_spray" -ge 100 ] || fail "full build shows no air particles around the board"
[ "$basic_spray" -eq 0 ] || fail "basic build shows particle-coloured pixels"
echo "fullbuild_screenshots: saved in $shots; the sky and the spray tell the builds apart"
