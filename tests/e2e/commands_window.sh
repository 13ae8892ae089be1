#!/usr/bin/env bash
# The right-button menu and the keys of the real window reach the command layer: "Wind +
# (r)" and the wind keys print their lines, Enter reads a chat line from the program's
# standard input and echoes it, 'p' saves the kite to the path given there, and with the
# console at its end Enter and 'p' neither hang nor crash the loop.
source "$(dirname "$0")/support/session.sh"
start_x_server

# start_with_input PROGRAM DIR INPUT: like start_program, with INPUT as standard input.
start_with_input() {
  (cd "$2" && exec "$BUILD_DIR/$1" <"$3" >stdout 2>stderr) &
  program_pid=$!
  started+=($program_pid)
}

# press KEY...: keys typed into the focused main window, one at a time.
press() {
  for key in "$@"; do
    xdotool key --delay 50 "$key"
    sleep 0.2
  done
}

records() { grep -c "^\\.$2" "$1" || true; }

dir=$(make_run_dir typed)
printf 'hello from the console\n%s/saved\n' "$dir" >"$work/console.txt"
start_with_input breezora_basic "$dir" "$work/console.txt"
wait_for_window "$dir"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 512 384

# Right button at (300, 300): the main menu opens below the pointer, 25 pixels an
# entry; its fourth entry opens "Simulation" to the right, whose second is "Wind + (r)".
xdotool mousemove 300 300 click 3
sleep 0.7
xdotool mousemove 350 387
sleep 1
xdotool mousemove 600 400 mousemove 600 412
sleep 1
xdotool click 3
expect_output "$dir" "windspeed:  25"

press r
expect_output "$dir" "windspeed:  26"
press f f
expect_output "$dir" "windspeed:  24"

press Return
expect_output "$dir" "chat: hello from the console"

press p
for _ in $(seq 100); do [ -s "$dir/saved.k" ] && break; sleep 0.1; done
[ -s "$dir/saved.k" ] || fail "no kite saved; stdout: $(cat "$dir/stdout")"
for kind in node polygon line strongline pulley; do
  [ "$(records "$dir/saved.k" "$kind")" = "$(records "$dir/objects/kite.k" "$kind")" ] ||
    fail "saved kite has $(records "$dir/saved.k" "$kind") $kind records, the kite $(records "$dir/objects/kite.k" "$kind")"
done

# The console is now at its end: Enter and 'p' answer empty and the loop goes on.
press Return p f f
expect_output "$dir" "failed to browse file"
expect_output "$dir" "windspeed:  22"
kill -0 "$program_pid" || fail "program ended; stderr: $(cat "$dir/stderr")"
close_and_expect_clean_exit "$dir" "$window"
echo "commands_window: menu, keys, chat and save work on the window"
