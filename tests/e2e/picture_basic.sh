#!/usr/bin/env bash
# breezora_basic shows the whole picture. A few seconds after start the trailing camera
# sees the sea, the textured kite, its grey lines, the rider and the board, and the
# head-up line reads "<n> FPS, <r> x speed, <w> knots". The red bar is in front of the
# rider, hidden by the body from behind, so the kite camera ('e') looks down the lines at
# it. No OpenGL error is printed. Screenshots and the head-up crop are kept in
# build/screenshots for a look.
source "$(dirname "$0")/support/session.sh"
command -v tesseract >/dev/null || fail "tesseract is missing (scripts/install-deps.sh)"

shots=$BUILD_DIR/screenshots
mkdir -p "$shots"
trailing_shot=$shots/picture_basic.png
kite_shot=$shots/picture_basic_kitecam.png

start_x_server
dir=$(make_run_dir picture_basic)
start_program breezora_basic "$dir"
wait_for_window "$dir"
# A player's pointer rests in the window: near the middle it keeps the kite steady with
# the bar at its usual reach (until the first pointer event the bar sits at its designed
# length, where the kite does not hold its height). X starts the pointer at the exact
# middle, which would send no event, hence y 400. Keys go to the window under it.
xdotool mousemove 512 400
sleep 5
import -window root "$trailing_shot"
xdotool key e
sleep 1.5
import -window root "$kite_shot"

# count_pixels SHOT GEOMETRY CONDITION: pixels of the screenshot region WxH+X+Y whose r,
# g and b (0-255) meet the awk CONDITION.
count_pixels() {
  convert "$1" -crop "$2" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk '{ r = $1; g = $2; b = $3; if ('"$3"') n++ } END { print n + 0 }'
}

# expect_pixels SHOT WHAT GEOMETRY AT_LEAST CONDITION
expect_pixels() {
  local n
  n=$(count_pixels "$1" "$3" "$5")
  echo "$2: $n pixels in $3 (at least $4)"
  [ "$n" -ge "$4" ] || fail "$2: only $n pixels in $3 meet $5; see $1"
}

# Colour classes, as awk conditions on r, g, b.
grey='r >= 90 && r <= 170 && r - g <= 12 && g - r <= 12 && r - b <= 12 && b - r <= 12'
sky='r >= 195 && r <= 212 && g >= 195 && g <= 212 && b >= 222 && b <= 238'
# The sea picture is blue-green and darker than the sky; the fog lightens it only far off.
sea='b > r + 40 && b < 200 && r < 120'
# The canopy picture's orange; the rider's oranges are lighter, the board has none.
canopy='r > 200 && g >= 100 && g <= 135 && b < 50'
skin='r > 190 && g >= 140 && g <= 200 && b >= 100 && b <= 160'
board='(r > 140 && g < 60 && b > 90) || (g > 200 && r < 170 && b < 80)'
# The bar is pure red and unlit; the rider's red clothes are darker.
red='r > 230 && g < 40 && b < 40'

# The kite may be anywhere in the sky or low over the water, wherever the first seconds
# of flight took it. The trailing camera looks at a point no lower than 3 below the rider,
# so the board and the rider's legs are in the lower half of the picture.
lower=1024x384+0+384
expect_pixels "$trailing_shot" "sea" 1024x200+0+568 120000 "$sea"
expect_pixels "$trailing_shot" "sky" 1024x100+0+50 80000 "$sky"
expect_pixels "$trailing_shot" "canopy picture" 1024x768+0+0 40 "$canopy"
expect_pixels "$trailing_shot" "grey lines" 1024x768+0+0 100 "$grey"
expect_pixels "$trailing_shot" "rider" $lower 100 "$skin"
expect_pixels "$trailing_shot" "board" $lower 10 "$board"
# From behind the rider's body may hide the bar; from the kite it is in front of the rider.
bar=$(($(count_pixels "$trailing_shot" 1024x768+0+0 "$red") +
  $(count_pixels "$kite_shot" 1024x768+0+0 "$red")))
echo "red bar: $bar pixels in both views (at least 15)"
[ "$bar" -ge 15 ] || fail "red bar: only $bar pure red pixels; see $trailing_shot and $kite_shot"

hud=$shots/picture_basic_hud.png
convert "$trailing_shot" -crop 420x40+0+0 +repage -fill black -fuzz 8% +opaque white -negate \
  -resize 300% "$hud"
text=$(tesseract "$hud" - --psm 7 2>/dev/null | tr -s ' ')
echo "head-up line: $text"
grep -qE '[0-9]+ ?FPS' <<<"$text" || fail "head-up line lacks the frame rate: '$text'"
grep -qE '[0-9]+\.[0-9] ?x speed' <<<"$text" || fail "head-up line lacks the speed: '$text'"
grep -qE '24\.0 ?knots' <<<"$text" || fail "head-up line lacks the start wind: '$text'"

if grep -qE '^error [0-9]+ at 1$' "$dir/stdout"; then
  fail "OpenGL errors reported: $(grep -E '^error' "$dir/stdout" | sort | uniq -c)"
fi
echo "picture_basic: sea, kite, lines, bar, rider, board and head-up line are on screen"
