# A picture that is missing or has the wrong size is reported and start-up goes on: the
# window opens and closes cleanly.
source "$(dirname "$0")/support/session.sh"
start_x_server

# name | file in objects/ | what happens to it | expected message
cases=(
  "kite picture missing|kitetexture.bmp|remove|could not open bitmap"
  "board picture missing|board.bmp|remove|could not open bitmap"
  "board picture too large|board.bmp|512x512|invalid bitmap size"
  "kite picture too narrow|kitetexture.bmp|128x256|invalid bitmap size"
)
for program in breezora breezora_basic; do
  for entry in "${cases[@]}"; do
    IFS='|' read -r name file change message <<<"$entry"
    echo "== $program: $name"
    dir=$(make_run_dir "$program-${name// /_}")
    if [ "$change" = remove ]; then
      rm -f "$dir/objects/$file"
    else
      convert -size "$change" xc:'#336699' -type TrueColor "BMP3:$dir/objects/$file"
    fi
    start_program "$program" "$dir"
    wait_for_window "$dir"
    expect_output "$dir" "$message"
    expect_output "$dir" "kite file read"
    close_and_expect_clean_exit "$dir" "$window"
  done
done
echo "startup_missing_picture: start-up carries on without the picture"
