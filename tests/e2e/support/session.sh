# Sourced by the start-up tests: a private X server, private copies of the run directory,
# the programs started in them, and the clean-up of everything started here.
set -euo pipefail
: "${BUILD_DIR:?BUILD_DIR must name the build directory}"

work=$(mktemp -d /tmp/breezora-e2e.XXXXXX)
started=()  # every process started here, killed on exit

cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -n "${BREEZORA_KEEP_WORK:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Starts Xvfb on a free display and points DISPLAY at it.
start_x_server() {
  local display_file=$work/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >"$work/xvfb.log" 2>&1 &
  started+=($!)
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(head -n1 "$display_file")
}

# write_kite FILE NODES LINES STRONGLINES: a kite file with that many records of each
# kind, every line joining existing nodes.
write_kite() {
  awk -v nodes="$2" -v lines="$3" -v strong="$4" 'BEGIN {
    for (i = 0; i < nodes; i++) printf ".node %d %d %d 1 0 0\n", i % 7, 10 + i % 5, i % 3
    for (i = 0; i < lines; i++) printf ".line %d %d\n", i, (i + 5) % nodes
    for (i = 0; i < strong; i++) printf ".strongline %d %d 0\n", i % nodes, (i + 20) % nodes
  }' >"$1"
}

# make_run_dir NAME: a private copy of the run directory's assets in $work/NAME.
make_run_dir() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp -r "$BUILD_DIR/objects" "$dir/objects"
  cp "$BUILD_DIR/playerlist.txt" "$dir/"
  echo "$dir"
}

# start_program PROGRAM DIR: runs the program from DIR, its output in DIR/stdout and
# DIR/stderr; sets program_pid.
start_program() {
  (cd "$2" && exec "$BUILD_DIR/$1" </dev/null >stdout 2>stderr) &
  program_pid=$!
  started+=($program_pid)
}

# wait_for_window DIR: sets window to the id of the window titled "Breezora"; fails when
# none appears within 30 s.
wait_for_window() {
  window=$(timeout 30 xdotool search --sync --name '^Breezora$' | head -n1) || true
  [ -n "$window" ] || fail "no window titled Breezora; stdout: $(cat "$1/stdout") stderr: $(cat "$1/stderr")"
}

# wait_for_exit PID SECONDS: sets exit_status to the program's exit status; fails when
# the program is still running after SECONDS.
wait_for_exit() {
  local pid=$1 tenths=$(($2 * 10))
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "program still running after $2 s"
  exit_status=0
  wait "$pid" || exit_status=$?
}

# expect_output DIR TEXT: the program's standard output holds TEXT, now or within 20 s
# (the window opens before the later start-up steps, such as compiling the full build's
# shader programs, have printed their lines).
expect_output() {
  for _ in $(seq 200); do
    grep -qF -- "$2" "$1/stdout" && return 0
    sleep 0.1
  done
  fail "stdout lacks \"$2\"; stdout: $(cat "$1/stdout") stderr: $(cat "$1/stderr")"
}

# expect_no_output DIR TEXT: the program's standard output does not hold TEXT.
expect_no_output() {
  ! grep -qF -- "$2" "$1/stdout" || fail "stdout holds \"$2\": $(cat "$1/stdout")"
}

# check_window WID: titled "Breezora", 1024 x 768 at the top-left corner.
check_window() {
  local info
  info=$(xwininfo -id "$1")
  [ "$(xdotool getwindowname "$1")" = Breezora ] || fail "window title is not Breezora"
  grep -q 'Width: 1024$' <<<"$info" || fail "window width is not 1024: $info"
  grep -q 'Height: 768$' <<<"$info" || fail "window height is not 768: $info"
  grep -q 'Absolute upper-left X: *0$' <<<"$info" || fail "window is not at x 0: $info"
  grep -q 'Absolute upper-left Y: *0$' <<<"$info" || fail "window is not at y 0: $info"
}

# close_and_expect_clean_exit DIR WID: closing the window ends the program with status 0
# within 10 s (a busy machine may be in the middle of a slow frame).
close_and_expect_clean_exit() {
  # The close arrives while the program is held up, so that its next timer tick is due
  # in the same pass of the main loop that closes the window, as on a loaded machine.
  kill -STOP "$program_pid"
  "$BUILD_DIR/close_window" "$2" || fail "could not ask the window to close"
  sleep 0.1
  kill -CONT "$program_pid"
  wait_for_exit "$program_pid" 10
  [ "$exit_status" = 0 ] ||
    fail "exit status $exit_status after closing the window; stderr: $(cat "$1/stderr")"
}
