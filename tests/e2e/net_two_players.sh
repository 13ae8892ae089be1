#!/usr/bin/env bash
# Two breezora_basic players on two machines of their own: two network namespaces made
# here and joined by a veth pair (10.77.0.1 and 10.77.0.2 exist only inside them). Each
# lists the other in its playerlist.txt and runs under its own Xvfb. Checks that:
#   - each draws the other's name in red above the remote rider (screenshot),
#   - a chat line typed into one program's console is printed by the other,
#   - after 'm' that program sends no more state datagrams (tcpdump on its veth end).
# Skips (exit 0) when namespaces cannot be made or entered here; BREEZORA_NET_E2E=0 skips it too.
set -u
READY=${BREEZORA_NET_E2E:-1}

BUILD_DIR=${BUILD_DIR:-$(pwd)}
PROGRAM=${BREEZORA_PROGRAM:-$BUILD_DIR/breezora_basic}
skip() { echo "net_two_players: skipped: $*"; exit 0; }
[ "$READY" = 1 ] || skip "not enabled yet (READY=0)"
[ -x "$PROGRAM" ] || skip "no program at $PROGRAM"
for tool in ip xvfb-run import xdotool tcpdump convert tesseract stdbuf timeout; do
  command -v "$tool" >/dev/null || skip "missing $tool"
done

tag=$$
nsA=brzA$tag nsB=brzB$tag
vethA=brzva$tag vethB=brzvb$tag
ipA=10.77.0.1 ipB=10.77.0.2
work=$(mktemp -d /tmp/breezora_net_e2e.XXXXXX)
pids=()

cleanup() {
  local f pid i
  # Ending the programs lets each xvfb-run take its own Xvfb down before it exits.
  for f in "$work"/A/program.pid "$work"/B/program.pid; do
    [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    for ((i = 0; i < 50; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null
  done
  exec 7>&- 8>&-
  ip netns del "$nsA" 2>/dev/null
  ip netns del "$nsB" 2>/dev/null
  rm -rf "$work"
}

ip netns add "$nsA" 2>/dev/null || { rm -rf "$work"; skip "ip netns add is not permitted here"; }
trap cleanup EXIT
# Some containers let a namespace be made but not entered (no private mounts for it).
ip netns exec "$nsA" true 2>/dev/null || skip "ip netns exec is not permitted here"
ip netns add "$nsB" || { echo "FAIL: second namespace"; exit 1; }
ip link add "$vethA" type veth peer name "$vethB" || { echo "FAIL: veth pair"; exit 1; }
ip link set "$vethA" netns "$nsA"
ip link set "$vethB" netns "$nsB"
ip -n "$nsA" addr add "$ipA/24" dev "$vethA"
ip -n "$nsB" addr add "$ipB/24" dev "$vethB"
for ns in "$nsA" "$nsB"; do ip -n "$ns" link set lo up; done
ip -n "$nsA" link set "$vethA" up
ip -n "$nsB" link set "$vethB" up

fail=0
check() {  # check <description> <command...>
  if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}

# Each player gets a run directory of its own: the shared objects, its own player list
# and a fifo as its console input (held open here so that it never sees end of input).
for side in A B; do
  mkdir -p "$work/$side"
  ln -s "$BUILD_DIR/objects" "$work/$side/objects"
  mkfifo "$work/$side/stdin"
done
printf 'ip: beta %s\n' "$ipB" > "$work/A/playerlist.txt"
printf 'ip: alpha %s\n' "$ipA" > "$work/B/playerlist.txt"
exec 7<>"$work/A/stdin" 8<>"$work/B/stdin"

start() {  # start <side> <namespace>
  (cd "$work/$1" && exec ip netns exec "$2" xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    echo "$XAUTHORITY" > xauthority
    echo "$DISPLAY" > display
    echo $$ > program.pid
    exec stdbuf -oL "$0" < stdin > stdout.txt 2>&1' "$PROGRAM") &
  pids+=($!)
}
start A "$nsA"
start B "$nsB"

# X commands run inside the player's namespace, on its display.
onX() {  # onX <side> <command...>
  local ns=$nsA
  [ "$1" = B ] && ns=$nsB
  ip netns exec "$ns" env DISPLAY="$(cat "$work/$1/display")" \
    XAUTHORITY="$(cat "$work/$1/xauthority")" "${@:2}"
}
waitFor() {  # waitFor <tenths of a second> <command...>
  local i
  for ((i = 0; i < $1; i++)); do "${@:2}" && return 0; sleep 0.1; done
  return 1
}
windowUp() { [ -s "$work/$1/display" ] && onX "$1" xdotool search --name . >/dev/null 2>&1; }
check "player A's window opened" waitFor 150 windowUp A
check "player B's window opened" waitFor 150 windowUp B
[ $fail = 0 ] || { cat "$work"/*/stdout.txt; exit 1; }

# Names are drawn in (1, 0.2, 0.2): keep only those pixels, black on white, and read them.
drawsName() {  # drawsName <side> <name>
  local shot=$work/$1/shot.png mask=$work/$1/mask.png
  onX "$1" import -window root "$shot" 2>/dev/null || return 1
  convert "$shot" -fill white +opaque "rgb(255,51,51)" -fill black -opaque "rgb(255,51,51)" \
    -resize 300% "$mask" || return 1
  tesseract "$mask" - 2>/dev/null | grep -qi "$2"
}
# Both riders start on the same spot and the remote one is drawn a datagram or two behind,
# so from the trailing camera the other's name sits on the picture's bottom edge, where a
# slow frame pushes it out of sight. The fixed camera to the side looks at the rider from
# 100 units away and shows both riders and their names in the middle of the picture.
onX A xdotool mousemove 512 384 key c
onX B xdotool mousemove 512 384 key c
check "A draws beta's name" waitFor 100 drawsName A beta
check "B draws alpha's name" waitFor 100 drawsName B alpha

# Chat: Enter in A's window, then the line on A's console; B prints it.
onX A xdotool mousemove 512 600 key Return
sleep 0.5
echo "hello from alpha" >&7
chatArrived() { grep -q "^hello from alpha$" "$work/B/stdout.txt"; }
check "B prints A's chat line" waitFor 50 chatArrived

# State datagrams (type byte 0) leaving A for B's port 5555, counted for two seconds.
stateFromA() {
  ip netns exec "$nsA" timeout 2 tcpdump -i "$vethA" -n -l -q \
    "udp and src host $ipA and dst port 5555 and udp[8] = 0" 2>/dev/null | grep -c UDP
}
before=$(stateFromA)
check "A sends state before 'm' ($before in 2 s)" test "$before" -gt 0
onX A xdotool mousemove 512 600 key m
sleep 1
after=$(stateFromA)
check "A sends no state after 'm' ($after in 2 s)" test "$after" -eq 0

if [ $fail != 0 ]; then
  mkdir -p "$BUILD_DIR/screenshots"
  for side in A B; do
    echo "--- console of $side"; tail -20 "$work/$side/stdout.txt"
    [ -s "$work/$side/shot.png" ] && cp "$work/$side/shot.png" "$BUILD_DIR/screenshots/net_player_$side.png"
  done
  echo "last screenshots kept in $BUILD_DIR/screenshots/net_player_*.png"
  exit 1
fi
echo "net_two_players: passed"
