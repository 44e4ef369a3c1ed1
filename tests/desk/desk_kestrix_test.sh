#!/bin/bash
# The staff desk with the real Kestrix on a virtual display: a real
# Mosquitto on 127.0.0.1 (TLS), the guard as root on a private system bus
# with logind mocked, the agent as its own user, and Kestrix as the patron.
# A run started with the mouse shows on the state topic, with its title;
# "add 10 minutes" moves the countdown (Kestrix's own deadline report
# reaches the topic);
# a message shows the main window with it; "end run" ends the program;
# "lockout" covers the screen and "release" frees it; "next patron" ends
# the session through the guard.
#   desk_kestrix_test.sh GUARD AGENT KESTRIX GUARD_POLICY DESK_POLICY BUS_CONF_TEMPLATE ACL
# Needs root; skipped (status 77) otherwise.
set -u

for built in "$1" "$2" "$3"; do
  if [ ! -x "$built" ]; then
    echo "SKIP: $built is not built (this build made only some of the programs)"
    exit 77
  fi
done
guard=$(realpath "$1")
agent=$(realpath "$2")
kestrix=$(realpath "$3")
guard_policy=$(realpath "$4")
desk_policy=$(realpath "$5")
bus_template=$(realpath "$6")
acl=$(realpath "$7")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/../gui/x11_test_lib.sh"
source "$here/desk_test_lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the guard runs as root, the agent and Kestrix as other users; run as root"
  exit 77
fi
require_tools "dbus, mosquitto, mosquitto-clients, openssl, util-linux, xvfb, xdotool, x11-utils, imagemagick" \
  dbus-daemon dbus-send mosquitto mosquitto_pub mosquitto_sub openssl setpriv Xvfb xdotool xdpyinfo import
"$python" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing"
chmod 755 "$work"
opened=()
kestrix_pid=
sleeper=
stop_programs() {
  [ -n "$kestrix_pid" ] && kill -KILL "$kestrix_pid" 2>/dev/null
  [ -n "$sleeper" ] && kill -KILL "$sleeper" 2>/dev/null
  local dir
  for dir in "${opened[@]}"; do chmod o-x "$dir"; done
}
# The way to the programs, opened for passing through while the test runs.
open_way_to() {
  local dir
  dir=$(dirname "$1")
  while [ "$dir" != / ]; do
    if ! setpriv --reuid="$patron" --regid="$patron" --clear-groups test -x "$dir" 2>/dev/null ||
      ! setpriv --reuid="$agent_uid" --regid="$agent_uid" --clear-groups test -x "$dir" 2>/dev/null; then
      chmod o+x "$dir" && opened+=("$dir")
    fi
    dir=$(dirname "$dir")
  done
}
for program in "$agent" "$kestrix" "$(dirname "$kestrix")/kestrix-run"; do open_way_to "$program"; done

passed=0
row() { echo "-- $1"; }

make_certificates "$work/certs"
sed 's/^user librarian$/user alice/' "$acl" >"$work/acl"
start_broker "$work/acl"
start_system_bus "$guard_policy" "$desk_policy" "$bus_template"
start_logind
start_guard "$guard" "$kestrix"
start_agent "$agent" ws-1
start_x_server xvfb Xvfb -ac -screen 0 1024x768x24

# Kestrix as the patron: slot I offers "sleep 1000" for 30 minutes.
home=$work/home
mkdir -p "$home/.config" "$home/.local/share" "$home/runtime" "$work/fleet/Kestrix"
chmod 700 "$home/runtime"
cat >"$work/fleet/Kestrix/Kestrix.ini" <<'INI'
[TextSettings]
txtHoursText=00
txtMinutesText=30
txtSecondsText=00
txtProgramText=sleep 1000
txtTitleText=Sleeper
[ControlSettings]
chkStartProgramValue=1
chkProgramVisible=True
lblTitleVisible=True
picProgramsVisible=True
INI
chmod -R a+rX "$work/fleet"
chown -R "$patron:$patron" "$home"
setpriv --reuid="$patron" --regid="$patron" --clear-groups env HOME="$home" \
  XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_DIRS="$work/fleet" \
  XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$x_display" PULSE_SERVER="$work/no-sound" \
  DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SYSTEM_BUS_ADDRESS" KESTRIX_SUPERVISOR=0 \
  "$kestrix" >>"$work/kestrix.log" 2>&1 &
kestrix_pid=$!
export DISPLAY=$x_display
wait_for 30 xdotool search --onlyvisible --name '^Kestrix$' || fail "no Kestrix window was mapped"
wait_for 30 grep -q registered "$work/guard.log" || fail "Kestrix did not register with the guard"

mqtt_sub alice -t kestrix/ws-1/state >"$work/states.txt" 2>"$work/sub.log" &
pids+=($!)
: >"$work/replies.txt"
mqtt_sub alice -t kestrix/ws-1/reply >>"$work/replies.txt" 2>>"$work/sub.log" &
pids+=($!)
wait_for 20 grep -q '"state":"free"' "$work/states.txt" || fail "no free state: $(cat "$work/states.txt")"
command() {
  mqtt_pub alice -t kestrix/ws-1/command -D publish message-expiry-interval 60 -m "$1" ||
    fail "the broker did not take $1"
}
answer_to() {
  wait_for 15 grep -q "\"id\":\"$1\"" "$work/replies.txt" || fail "no reply to $1: $(cat "$work/replies.txt")"
  grep "\"id\":\"$1\"" "$work/replies.txt" | tail -n1
}
last_state() { tail -n1 "$work/states.txt"; }
seconds_left() { last_state | sed -n 's/.*"secondsLeft":\([0-9]*\).*/\1/p'; }
# The run's program: the patron's "sleep" beneath this test's Kestrix.
sleeper_running() {
  local pid keeper
  for pid in $(pgrep -u "$patron" -x sleep); do
    keeper=$(awk '$1 == "PPid:" {print $2}' "/proc/$pid/status" 2>/dev/null)
    [ -n "$keeper" ] || continue
    if [ "$(awk '$1 == "PPid:" {print $2}' "/proc/$keeper/status" 2>/dev/null)" = "$kestrix_pid" ]; then
      sleeper=$pid
      return 0
    fi
  done
  return 1
}

row "a run started with the mouse shows on the state topic"
window=$(xdotool search --onlyvisible --name '^Kestrix$' | head -n1)
xdotool mousemove --window "$window" 24 65 click 1
xdotool mousemove --window "$window" 288 64 click 1
wait_for 20 sleeper_running || { import -window root "${DESK_PICTURES:-/tmp}/desk-no-run.png"; fail "the run did not start"; }
wait_for 10 eval 'last_state | grep -q "\"secondsLeft\""' || fail "no run on the state topic: $(last_state)"
last_state | grep -q '"state":"in-use"' && last_state | grep -q '"slot":1' || fail "not in use: $(last_state)"
wait_for 10 eval 'last_state | grep -q "\"program\":\"Sleeper\""' || fail "no program's title: $(last_state)"
left=$(seconds_left)
[ "$left" -gt 1700 ] && [ "$left" -le 1800 ] || fail "seconds left $left, not about 30 minutes"
echo "state: $(last_state)"
passed=$((passed + 1))

row "add 10 minutes moves the countdown"
clock=$(xdotool search --onlyvisible --name 'Clock|clock' 2>/dev/null | head -n1)
[ -n "$clock" ] && import -window "$clock" "$work/clock-before.png" 2>/dev/null
command '{"id": "more", "by": "Alice", "action": "add-minutes", "minutes": 10}'
answer=$(answer_to more)
grep -q '"ok":true' <<<"$answer" || fail "add-minutes: $answer"
wait_for 10 eval '[ "$(seconds_left)" -gt 2300 ]' || fail "the countdown did not move: $(last_state)"
echo "seconds left: $left, then $(seconds_left)"
if [ -n "$clock" ]; then
  import -window "$clock" "$work/clock-after.png" 2>/dev/null
  cp "$work/clock-after.png" "${DESK_PICTURES:-$work}/desk-clock-after.png" 2>/dev/null
fi
grep -q 'desk command more (add-minutes) by Alice to .*: done' "$work/guard.log" || fail "the guard did not log it"
passed=$((passed + 1))

row "a message shows the main window with its text"
command '{"id": "note", "by": "Alice", "action": "message", "text": "The library closes in 15 minutes"}'
answer=$(answer_to note)
grep -q '"ok":true' <<<"$answer" || fail "message: $answer"
wait_for 10 xdotool search --onlyvisible --name '^Kestrix$' || fail "the notice did not show"
import -window "$(xdotool search --onlyvisible --name '^Kestrix$' | head -n1)" \
  "${DESK_PICTURES:-$work}/desk-message.png" 2>/dev/null
passed=$((passed + 1))

row "end run ends the program"
command '{"id": "stop", "by": "Alice", "action": "end-run"}'
answer=$(answer_to stop)
grep -q '"ok":true' <<<"$answer" || fail "end-run: $answer"
wait_for 20 eval '! sleeper_running' || fail "the program outlived end-run"
wait_for 10 eval 'last_state | grep -q "\"state\":\"free\""' || fail "not free after end-run: $(last_state)"
usage=$home/.local/share/Kestrix/usage.csv
wait_for 10 grep -q ',timeout' "$usage" || fail "no usage line for the ended run"
passed=$((passed + 1))

row "lockout covers the screen, release frees it"
command '{"id": "lock", "by": "Alice", "action": "lockout"}'
answer=$(answer_to lock)
grep -q '"ok":true' <<<"$answer" || fail "lockout: $answer"
wait_for 10 eval 'last_state | grep -q "\"state\":\"lockout\""' || fail "no lockout state: $(last_state)"
import -window root "${DESK_PICTURES:-$work}/desk-lockout.png" 2>/dev/null
command '{"id": "free", "by": "Alice", "action": "release"}'
answer=$(answer_to free)
grep -q '"ok":true' <<<"$answer" || fail "release: $answer"
wait_for 10 eval 'last_state | grep -q "\"state\":\"free\""' || fail "the lockout stayed: $(last_state)"
command '{"id": "again", "by": "Alice", "action": "release"}'
grep -q '"why":"the lockout is not shown"' <<<"$(answer_to again)" || fail "a second release was taken"
passed=$((passed + 1))

row "only the guard may command Kestrix"
kestrix_name=$(grep -o 'registered :[0-9.]*' "$work/guard.log" | tail -n1 | cut -d' ' -f2)
out=$(setpriv --reuid="$patron" --regid="$patron" --clear-groups dbus-send --system --print-reply \
  --dest="$kestrix_name" /org/kestrix/Kestrix1/Desk org.kestrix.Kestrix1.Desk.Apply string:lockout \
  int32:0 int32:0 string: string:me 2>&1)
grep -q 'AccessDenied' <<<"$out" || fail "the patron could command Kestrix: $out"
out=$(setpriv --reuid="$patron" --regid="$patron" --clear-groups dbus-send --system --print-reply \
  --dest=org.kestrix.Guard1 /org/kestrix/Guard1/Desk org.kestrix.Guard1.Desk.Command string:x \
  string:me string:lockout int32:0 string: 2>&1)
grep -q 'AccessDenied' <<<"$out" || fail "the patron could command the guard's desk: $out"
last_state | grep -q '"state":"free"' || fail "a refused call changed the state"
passed=$((passed + 1))

row "next patron from the desk ends the session, as the administrator's button does"
calls_before=$(wc -l <"$work/logind-calls.txt")
command '{"id": "next", "by": "Alice", "action": "next-patron"}'
answer=$(answer_to next)
grep -q '"ok":true' <<<"$answer" || fail "next-patron: $answer"
next_patron_done "$calls_before"
echo "next patron: $answer; logind: $(tail -n +$((calls_before + 1)) "$work/logind-calls.txt" | grep TerminateSession)"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
