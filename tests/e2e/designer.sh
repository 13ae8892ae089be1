# The kite designer on both programs: 's' shows the three views in the top-left corner and
# hides them again; pointing at the canopy in a view hovers a node (green, in every view),
# a click selects it (blue), arrow keys move it mirrored, the main picture shows the new
# shape, 'p' saves it, and the saved kite still flies.
source "$(dirname "$0")/support/session.sh"
start_x_server

# The views' rectangles in the main window (its top-left corner is the screen's).
view_geometry=("200x200+0+0" "200x200+205+0" "205x200+410+0")
view_x=(0 205 410)
view_w=(200 200 205)
presses=20   # arrow presses out, 0.02 units each: a move the pictures show
back=15      # and presses back in, leaving a few edits' worth that the kite still flies with
sea_level=9.6

# start_program_with_input PROGRAM DIR INPUT: as start_program, standard input from INPUT.
start_program_with_input() {
  (cd "$2" && exec "$BUILD_DIR/$1" <"$3" >stdout 2>stderr) &
  program_pid=$!
  started+=($program_pid)
}

# child_windows WID: the geometry (WxH+X+Y) of each child window, sorted by x.
child_windows() {
  xwininfo -children -id "$1" | grep -oE '^ +0x[0-9a-f]+ .* [0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+' |
    grep -oE '[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+$' | sort -t+ -k2,2n
}

# expect_children WID GEOMETRY...: the window has exactly these children.
expect_children() {
  local wid=$1 actual expected
  shift
  expected=$(printf '%s\n' "$@" | sort -t+ -k2,2n)
  for _ in $(seq 30); do
    actual=$(child_windows "$wid")
    [ "$actual" = "$expected" ] && return 0
    sleep 0.2
  done
  fail "child windows are [$(echo $actual)], expected [$(echo $expected)]"
}

shot() { import -window root "$1"; }

# marker SHOT VIEW COLOUR: "count x y" of the pixels of a marker colour (green or blue)
# in a view, with their centre in screen pixels.
marker() {
  local x=${view_x[$2]} w=${view_w[$2]}
  convert "$1" -crop "${w}x200+${x}+0" +repage -depth 8 txt:- | awk -v colour="$3" -v ox="$x" '
    NR > 1 {
      split($1, p, "[,:]"); gsub(/[()]/, "", $2); split($2, c, ",")
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
      hit = colour == "green" ? (g > 200 && r < 80 && b < 80) : (b > 200 && r < 80 && g < 80)
      if (hit) { n++; sx += p[1]; sy += p[2] }
    }
    END { if (n) printf "%d %d %d\n", n, ox + sx / n, sy / n; else print "0 -1 -1" }'
}

# canopy_target SHOT VIEW: a screen point on the canopy just below its leading edge, a
# third of the way across (the view of axis 2 shows the leading edge at the top). The
# canopy is what is solid: runs of at least 6 pixels that are not the white background,
# so the thin lines do not count.
canopy_target() {
  local x=${view_x[$2]} w=${view_w[$2]}
  convert "$1" -crop "${w}x200+${x}+0" +repage -depth 8 txt:- | awk -v ox="$x" '
    NR > 1 {
      split($1, p, "[,:]"); gsub(/[()]/, "", $2); split($2, c, ",")
      px = p[1] + 0; py = p[2] + 0
      if (px == 0) run = 0
      if (c[1] + c[2] + c[3] < 750) {
        run++
        if (run >= 6) for (k = px - run + 1; k <= px; k++) solid[k, py] = 1
      } else run = 0
    }
    END {
      for (key in solid) {
        split(key, q, SUBSEP); n++
        if (n == 1 || q[1] < xmin) xmin = q[1]
        if (n == 1 || q[1] > xmax) xmax = q[1]
      }
      if (n < 100) { print "none"; exit }
      col = int(xmin + (xmax - xmin) / 3)
      for (y = 0; y < 200; y++) if ((col, y) in solid) { printf "%d %d\n", ox + col, y + 4; exit }
      print "none"
    }'
}

# main_difference A B: the number of pixels that differ between two main pictures.
main_difference() {
  compare -metric AE -fuzz 2% "$work/$1-main.png" "$work/$2-main.png" null: 2>&1 | cut -d' ' -f1 || true
}

# min_height KITE: the lowest height of node 9 above the sea in a parked flight of 60 s.
min_height() {
  "$BUILD_DIR/breezora_sim" --kite "$1" --seconds 60 --csv - --every 25 2>/dev/null |
    awk -F, -v sea="$sea_level" 'NR > 1 { h = $9 - sea; if (NR == 2 || h < m) m = h } END { print m + 0 }'
}

for program in breezora breezora_basic; do
  echo "== $program"
  dir=$(make_run_dir "$program")
  printf '%s\n%s\n' "$dir/before.k" "$dir/edited.k" >"$dir/input"
  start_program_with_input "$program" "$dir" "$dir/input"
  wait_for_window "$dir"
  # Paused from the start, the kite changes only through the edits, and the rider stays
  # by the kite's designed place, so the kite snapped onto its design is in the picture.
  xdotool key d
  # The pointer crosses the hidden views' single pixels: that picks nothing.
  for x in "${view_x[@]}"; do
    xdotool mousemove "$x" 0
    sleep 0.3
  done
  xdotool mousemove 512 600
  sleep 1

  # Hidden: three 1 x 1 subwindows.
  expect_children "$window" "1x1+0+0" "1x1+205+0" "1x1+410+0"
  xdotool key s
  expect_children "$window" "${view_geometry[@]}"
  xdotool key s
  expect_children "$window" "1x1+0+0" "1x1+205+0" "1x1+410+0"
  xdotool key s
  expect_children "$window" "${view_geometry[@]}"

  # 'p' saves the untouched design.
  xdotool key p
  for _ in $(seq 50); do [ -s "$dir/before.k" ] && break; sleep 0.1; done
  [ -s "$dir/before.k" ] || fail "'p' saved nothing; stdout: $(cat "$dir/stdout")"
  sleep 0.5
  shot "$work/plain.png"
  for view in 0 1 2; do
    read -r n _ _ <<<"$(marker "$work/plain.png" "$view" green)"
    [ "$n" -lt 20 ] || fail "$program: view $view shows a green point before any hover ($n pixels)"
  done

  # Point at the canopy in the view of axis 2: the node under the pointer turns green,
  # there and in the side view, which always shows the whole kite (the view from ahead
  # may crop the tips).
  # Each view draws the canopy in its own context (the view from ahead may show little
  # of it: it sits close in front of the leading edge).
  [ "$(canopy_target "$work/plain.png" 1)" != none ] || fail "$program: no canopy in the side view"
  target=$(canopy_target "$work/plain.png" 2)
  [ "$target" != none ] || fail "$program: no canopy in the third view"
  read -r tx ty <<<"$target"
  xdotool mousemove "$tx" "$ty"
  sleep 1
  shot "$work/hover.png"
  for view in 1 2; do
    read -r n _ _ <<<"$(marker "$work/hover.png" "$view" green)"
    [ "$n" -ge 100 ] || fail "$program: no green point in view $view after hovering ($n pixels)"
  done

  # A click selects it: blue over the green.
  xdotool click 1
  sleep 1
  shot "$work/selected.png"
  read -r n bx by <<<"$(marker "$work/selected.png" 2 blue)"
  [ "$n" -ge 100 ] || fail "$program: no blue point after the click ($n pixels)"

  # Snap the kite onto its design, and look at the main picture with the views hidden (the
  # canopy stands high in it, where the views are); the views keep their selection.
  xdotool key l
  xdotool key s
  sleep 1
  shot "$work/before1-main.png"
  sleep 1
  shot "$work/before2-main.png"
  xdotool key s
  sleep 1
  xdotool key --delay 30 --repeat "$presses" Left
  xdotool key l
  sleep 1
  shot "$work/after.png"
  read -r n ax ay <<<"$(marker "$work/after.png" 2 blue)"
  [ "$n" -ge 100 ] || fail "$program: the selection was lost while editing"
  moved=$(( (ax - bx) * (ax - bx) + (ay - by) * (ay - by) ))
  [ "$moved" -ge 9 ] || fail "$program: the selected node did not move in the view ($bx,$by -> $ax,$ay)"
  xdotool key s
  sleep 1
  shot "$work/after-main.png"
  xdotool key s
  sleep 0.5
  still=$(main_difference before1 before2)
  changed=$(main_difference before1 after)
  echo "main picture: $still pixels differ at rest, $changed after the edit"
  [ "${changed%.*}" -gt $(( ${still%.*} * 4 + 20 )) ] ||
    fail "$program: the main picture did not follow the edit ($still at rest, $changed after)"

  xdotool key --delay 30 --repeat "$back" Right
  # Hidden, the views take neither clicks nor arrow keys: the selection stays and the
  # kite keeps its shape.
  xdotool key s
  expect_children "$window" "1x1+0+0" "1x1+205+0" "1x1+410+0"
  xdotool mousemove "${view_x[2]}" 0
  sleep 0.3
  xdotool key --delay 30 --repeat 5 Left
  xdotool click 1
  xdotool mousemove 512 600
  xdotool key p
  for _ in $(seq 50); do [ -s "$dir/edited.k" ] && break; sleep 0.1; done
  [ -s "$dir/edited.k" ] || fail "'p' saved nothing the second time; stdout: $(cat "$dir/stdout")"
  sleep 0.5
  close_and_expect_clean_exit "$dir" "$window"

  # The saved kite: the same records, only a leading-edge node and its mirrored partners
  # moved, the picked one by +0.02 per net press in z, its mirror image by -0.02.
  [ "$(grep -vc '^\.node' "$dir/before.k")" = "$(grep -vc '^\.node' "$dir/edited.k")" ] ||
    fail "$program: the saved kite has other records"
  diff <(grep -v '^\.node' "$dir/before.k") <(grep -v '^\.node' "$dir/edited.k") >/dev/null ||
    fail "$program: records other than nodes changed"
  [ "$(grep -c '^\.node' "$dir/before.k")" = "$(grep -c '^\.node' "$dir/edited.k")" ] ||
    fail "$program: the node count changed"
  check=$(paste -d' ' <(grep '^\.node' "$dir/before.k") <(grep '^\.node' "$dir/edited.k") |
    awk -v presses="$((presses - back))" '
      { i = NR - 1; dx = $10 - $2; dy = $11 - $3; dz = $12 - $4
        if (dx * dx + dy * dy > 1e-6) { print "node " i " moved in x or y"; bad = 1 }
        if (dz * dz > 1e-6) { moved[i] = dz; n++ } }
      END {
        if (bad) exit
        if (n != 4) { print n " nodes moved"; exit }
        for (s = 5; s <= 13; s++) if ((s in moved) && moved[s] > 0) pick = s
        if (!pick) { print "no leading-edge node moved by +z"; exit }
        want = presses * 0.02
        split(pick " " pick + 9 " " 18 - pick " " 27 - pick, nodes, " ")
        for (k = 1; k <= 4; k++) {
          expect = k <= 2 ? want : -want
          if (!(nodes[k] in moved) || (moved[nodes[k]] - expect) ^ 2 > 1e-6) {
            print "node " nodes[k] " moved by " moved[nodes[k]] ", expected " expect; exit
          }
        }
        print "ok " pick
      }')
  [ "${check%% *}" = ok ] || fail "$program: saved kite: $check"
  echo "edited leading-edge node ${check#ok } and its partners"

  # A designed kite still flies: node 9 stays 20 above the sea in a parked flight, as the
  # default kite does (checked only once the default kite flies).
  default_height=$(min_height "$dir/objects/kite.k")
  if awk -v h="$default_height" 'BEGIN { exit !(h >= 20) }'; then
    edited_height=$(min_height "$dir/edited.k")
    awk -v h="$edited_height" 'BEGIN { exit !(h >= 20) }' ||
      fail "$program: the edited kite fell to $edited_height above the sea"
    echo "parked flight: node 9 at least $edited_height above the sea"
  else
    echo "SKIP parked flight: the default kite itself drops to $default_height above the sea"
  fi
done
echo "designer: views shown and hidden, nodes hovered, selected, moved, saved and flown"
