# The full build sets up its shader programs once per GL context that asks for them and
# reports it on the console; nothing fails to compile or link and no OpenGL error shows
# while it runs. The basic build prints none of it.
source "$(dirname "$0")/support/session.sh"
start_x_server

setup_lines=("glew initialized" "shaders compiled and linked" "shader initialized")

# run_for DIR PROGRAM SECONDS: runs the program and lets it draw for a while.
run_for() {
  start_program "$2" "$1"
  wait_for_window "$1"
  sleep "$3"
  kill -0 "$program_pid" 2>/dev/null || fail "$2 ended early; stdout: $(cat "$1/stdout")"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}

echo "== breezora"
dir=$(make_run_dir full)
run_for "$dir" breezora 6
calls=$(grep -cxF "glew initialized" "$dir/stdout" || true)
[ "$calls" -ge 1 ] || fail "no shader set-up reported: $(cat "$dir/stdout")"
for line in "${setup_lines[@]}"; do
  n=$(grep -cxF -- "$line" "$dir/stdout" || true)
  [ "$n" = "$calls" ] || fail "\"$line\" printed $n times for $calls set-ups: $(cat "$dir/stdout")"
done
# Each set-up reports its three lines in order.
order=$(grep -xF -e "${setup_lines[0]}" -e "${setup_lines[1]}" -e "${setup_lines[2]}" "$dir/stdout" |
  paste -sd'|')
expected=$(for _ in $(seq "$calls"); do printf '%s\n' "${setup_lines[@]}"; done | paste -sd'|')
[ "$order" = "$expected" ] || fail "set-up lines out of order: $order"
! grep -E "compile error|link error" "$dir/stdout" || fail "a shader failed: $(cat "$dir/stdout")"
! grep -E "^error [0-9]+ at 1$" "$dir/stdout" || fail "OpenGL errors while drawing"
expect_no_output "$dir" "Cannot initialize glew."

echo "== breezora_basic"
dir=$(make_run_dir basic)
run_for "$dir" breezora_basic 3
for line in "${setup_lines[@]}"; do expect_no_output "$dir" "$line"; done
! grep -E "^error [0-9]+ at 1$" "$dir/stdout" || fail "OpenGL errors while drawing"
echo "fullbuild_console: $calls shader set-up(s) reported cleanly; the basic build reports none"
