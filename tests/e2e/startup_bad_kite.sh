# A kite that cannot be flown stops start-up with the reason and a failure status,
# after the kite file has been read as usual.
source "$(dirname "$0")/support/session.sh"
start_x_server

# name | nodes lines strong lines ("missing": no kite file at all)
cases=(
  "missing|missing"
  "no records|0 0 0"
  "36 nodes|36 3 16"
  "2 lines|37 2 16"
  "15 strong lines|37 3 15"
)
for program in breezora breezora_basic; do
  for entry in "${cases[@]}"; do
    name=${entry%%|*} counts=${entry#*|}
    echo "== $program: $name"
    dir=$(make_run_dir "$program-${name// /_}")
    if [ "$counts" = missing ]; then
      rm "$dir/objects/kite.k"
    else
      write_kite "$dir/objects/kite.k" $counts
    fi
    start_program "$program" "$dir"
    wait_for_exit "$program_pid" 30
    [ "$exit_status" != 0 ] || fail "$name: started with exit status 0"
    expect_output "$dir" "kite file read"
    expect_output "$dir" "objects/kite.k is missing or is not a complete kite"
    expect_output "$dir" "cannot start"
    # The reason comes after the progress line, as the last word of start-up.
    tail -n1 "$dir/stdout" | grep -q "cannot start" || fail "$name: reason is not the last line"
    if [ "$counts" = missing ]; then expect_output "$dir" "could not open objects/kite.k"; fi
  done
done
echo "startup_bad_kite: every unflyable kite is refused"
