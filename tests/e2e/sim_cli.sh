#!/usr/bin/env bash
# breezora_sim from the outside: help, refusals with their messages and exit codes, and a
# flight of the default kite with its trace on standard output.
set -euo pipefail
SIM="$BUILD_DIR/breezora_sim"
KITE="$BUILD_DIR/objects/kite.k"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# expect STATUS PATTERN -- command...: exit status and a line of standard error.
expect() {
    local status=$1 pattern=$2; shift 3
    local got=0
    "$@" >"$WORK/out" 2>"$WORK/err" || got=$?
    [ "$got" = "$status" ] || fail "$* exited $got, expected $status: $(cat "$WORK/err")"
    grep -q -- "$pattern" "$WORK/err" || fail "$* said: $(cat "$WORK/err"), expected '$pattern'"
}

"$SIM" --help >"$WORK/help" || fail "--help exited non-zero"
for word in --kite --script --seconds --csv --every "T mouse X Y" "T hold C" "T wind W"; do
    grep -q -- "$word" "$WORK/help" || fail "--help does not mention $word"
done

expect 2 "unknown option '--fast'" -- "$SIM" --fast
expect 2 "--every needs a whole number" -- "$SIM" --every 0
expect 1 "cannot open kite file $WORK/none.k" -- "$SIM" --kite "$WORK/none.k"
printf '.node 0 0 0 1 0 0\n.node 1 0 0 1 0 0\n.line 0 1\n' >"$WORK/tiny.k"
expect 1 "cannot be flown.*2 nodes, 1 lines, 0 strong lines" -- "$SIM" --kite "$WORK/tiny.k"
printf '# fine\n0 mouse 512 384\n0.5 hold q w\n' >"$WORK/bad.txt"
expect 1 "bad.txt: line 3: unexpected 'w'" -- "$SIM" --kite "$KITE" --script "$WORK/bad.txt"

# A short flight: the trace alone on standard output, the wind line on standard error.
printf '0 mouse 600 384\n0.1 key r\n0.2 hold z\n0.4 release z\n' >"$WORK/flight.txt"
"$SIM" --kite "$KITE" --script "$WORK/flight.txt" --seconds 0.8 --every 50 --csv - \
    >"$WORK/trace.csv" 2>"$WORK/console" || fail "flight exited non-zero: $(cat "$WORK/console")"
[ "$(head -1 "$WORK/trace.csv")" = "t,x0,y0,z0,vx0,vy0,vz0,x9,y9,z9,airborne,mode,unhooked,steer,power,lean,heading" ] \
    || fail "bad header: $(head -1 "$WORK/trace.csv")"
[ "$(wc -l <"$WORK/trace.csv")" = 12 ] || fail "expected 12 lines (header, start, 10 rows)"
[ "$(tail -1 "$WORK/trace.csv" | cut -d, -f1)" = "0.8000" ] || fail "last row not at 0.8 s"
grep -q "^windspeed:  25$" "$WORK/console" || fail "wind line missing: $(cat "$WORK/console")"
if grep -qiE "nan|inf" "$WORK/trace.csv"; then fail "trace not finite"; fi

# The same flight into a file gives the same bytes.
"$SIM" --kite "$KITE" --script "$WORK/flight.txt" --seconds 0.8 --every 50 --csv "$WORK/again.csv" >/dev/null
cmp -s "$WORK/trace.csv" "$WORK/again.csv" || fail "two runs differ"
echo "sim_cli: ok"
