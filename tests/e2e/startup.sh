# Both programs start from a run directory, show their progress while running, open the
# "Breezora" window and end with status 0 when the window is closed.
source "$(dirname "$0")/support/session.sh"
start_x_server

for program in breezora breezora_basic; do
  echo "== $program"
  dir=$(make_run_dir "$program")
  start_program "$program" "$dir"
  wait_for_window "$dir"
  check_window "$window"
  # Shown while the program runs, not only when it ends.
  expect_output "$dir" "kite file read"
  # The build's run directory holds every asset the program reads.
  expect_no_output "$dir" "could not open"
  expect_no_output "$dir" "invalid bitmap size"
  close_and_expect_clean_exit "$dir" "$window"
done
echo "startup: both programs start and close cleanly"
