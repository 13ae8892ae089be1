#!/usr/bin/env bash
# The posed rider figure, drawn from the generated model and picture, is a person standing
# on the board: figure pixels where the joints are, with face, wetsuit and shorts
# colours in their places, and nothing far outside.
set -euo pipefail
cd "$BUILD_DIR"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$(timeout 45 xvfb-run -a -s "-screen 0 1024x768x24" ./rider_view "$work/shot.ppm")
read -r _ left top right bottom < <(grep '^figure ' <<<"$out")
echo "figure spans x $left..$right, y $top..$bottom"
convert "$work/shot.ppm" "$BUILD_DIR/rider_view.png"  # kept for a look

background="rgb(140,191,242)"
width=$((right - left)) height=$((bottom - top))

# Share of the pixels in a crop (W H X Y) that are not the background.
figure_share() {
    convert "$work/shot.ppm" -crop "${1}x${2}+${3}+${4}" +repage -fuzz 4% \
        -transparent "$background" -alpha extract -format "%[fx:mean]" info:
}
# Number of pixels in a crop (W H X Y) close to a colour.
colour_count() {
    convert "$work/shot.ppm" -crop "${1}x${2}+${3}+${4}" +repage -alpha set -fuzz 9% \
        -transparent "$5" -alpha extract -negate -format "%[fx:round(mean*w*h)]" info:
}
at_least() {  # value minimum what
    awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }' || { echo "FAIL: $3 ($1 < $2)"; exit 1; }
    echo "ok: $3 ($1)"
}
at_most() {
    awk -v v="$1" -v m="$2" 'BEGIN { exit !(v <= m) }' || { echo "FAIL: $3 ($1 > $2)"; exit 1; }
    echo "ok: $3 ($1)"
}

at_least "$width" 100 "figure is wide on screen"
at_least "$height" 250 "figure is tall on screen"
at_least "$(figure_share "$width" "$height" "$left" "$top")" 0.12 "figure fills its rectangle"
# Left and right strips of the picture, well clear of the figure, stay empty.
at_most "$(figure_share $((left - 60)) 480 0 0)" 0.001 "nothing left of the figure"
at_most "$(figure_share $((640 - right - 60)) 480 $((right + 60)) 0)" 0.001 "nothing right of it"

# Head at the top (skin and hair), wetsuit in the upper half, shorts in the middle,
# board at the bottom.
quarter=$((height / 4))
at_least "$(colour_count "$width" "$quarter" "$left" $((top - 40)) "rgb(222,170,130)")" 150 "face skin at the top"
at_least "$(colour_count "$width" "$quarter" "$left" $((top - 40)) "rgb(72,46,26)")" 30 "hair at the top"
at_least "$(colour_count "$width" $((height / 2)) "$left" "$top" "rgb(24,42,92)")" 500 "wetsuit in the upper half"
at_least "$(colour_count "$width" "$quarter" "$left" $((top + quarter)) "rgb(196,44,40)")" 300 "shorts in the middle"
at_least "$(colour_count "$width" 40 "$left" $((bottom - 30)) "rgb(242,140,25)")" 300 "board at the bottom"

# Without the model and its picture the program still runs, says what is missing and
# draws an empty figure: only the board remains.
mkdir "$work/bare"
(cd "$work/bare" && timeout 45 xvfb-run -a -s "-screen 0 1024x768x24" \
    "$BUILD_DIR/rider_view" "$work/bare.ppm") > "$work/bare.txt"
grep -qx "could not open bitmap" "$work/bare.txt" || { echo "FAIL: missing picture not reported"; exit 1; }
grep -qx "could not open objects/man.3ds" "$work/bare.txt" || { echo "FAIL: missing model not reported"; exit 1; }
cp "$work/bare.ppm" "$work/shot.ppm"
at_most "$(figure_share "$width" $((height * 3 / 4)) "$left" "$top")" 0.0 "no figure without its model"
at_least "$(colour_count "$width" 40 "$left" $((bottom - 30)) "rgb(242,140,25)")" 300 "board still drawn"
