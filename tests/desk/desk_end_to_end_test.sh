#!/bin/bash
# The staff desk end to end, Kestrix stood in for by fake_kestrix.py: a real
# Mosquitto on 127.0.0.1 (TLS with certificates made here, passwords, the
# shipped ACL example), a private bus set up as the system bus with the
# guard's and the desk's policy files, logind as a python3-dbusmock
# template, the real guard as root and the real agent as its own user.
# Each row checks what the broker's subscribers see.
#   desk_end_to_end_test.sh GUARD AGENT GUARD_POLICY DESK_POLICY BUS_CONF_TEMPLATE ACL
# Needs root; skipped (status 77) otherwise.
set -u

for built in "$1" "$2"; do
  if [ ! -x "$built" ]; then
    echo "SKIP: $built is not built (this build made only some of the programs)"
    exit 77
  fi
done
guard=$(realpath "$1")
agent=$(realpath "$2")
guard_policy=$(realpath "$3")
desk_policy=$(realpath "$4")
bus_template=$(realpath "$5")
acl=$(realpath "$6")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/../gui/x11_test_lib.sh"
source "$here/desk_test_lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the guard runs as root and the agent as another user; run as root"
  exit 77
fi
require_tools "dbus, mosquitto, mosquitto-clients, openssl, util-linux" dbus-daemon dbus-send \
  mosquitto mosquitto_pub mosquitto_sub mosquitto_passwd openssl setpriv
"$python" -c 'import dbusmock, gi' 2>/dev/null || fail "python3-dbusmock is missing"
chmod 755 "$work"

passed=0
row() { echo "-- $1"; }

make_certificates "$work/certs"
sed 's/^user librarian$/user alice/' "$acl" >"$work/acl"
start_broker "$work/acl"
start_system_bus "$guard_policy" "$desk_policy" "$bus_template"
start_logind
start_guard "$guard" "$(readlink -f "$python")"
# Everything of the patron's and the agent's must be reachable by them.
for program in "$agent" "$here/fake_kestrix.py"; do
  dir=$(dirname "$program")
  while [ "$dir" != / ]; do
    setpriv --reuid=$agent_uid --regid=$agent_uid --clear-groups test -x "$dir" || chmod o+x "$dir"
    dir=$(dirname "$dir")
  done
done

# A state seen on the state topic that matches the jq-free test: a grep.
wait_state() {
  local name=$1 pattern=$2
  wait_for "${3:-10}" eval "state_of $name 2 | grep -q -- '$pattern'"
}

row "the agent publishes the state, retained, and the change of a run within a second"
start_agent "$agent" ws-1
wait_state ws-1 '"state":"free"' 20 || fail "no free state: $(state_of ws-1)"
state_of ws-1 | grep -q '"at":"20' || fail "the state has no time: $(state_of ws-1)"
# The patron's stand-in for Kestrix, fed through a pipe.
mkfifo "$work/kestrix.in"
chmod 666 "$work/kestrix.in"
: >"$work/applied.txt"
chmod 666 "$work/applied.txt"
setpriv --reuid=$patron --regid=$patron --clear-groups "$python" "$here/fake_kestrix.py" \
  "$work/applied.txt" <"$work/kestrix.in" >>"$work/kestrix.log" 2>&1 &
pids+=($!)
exec 7>"$work/kestrix.in"
wait_for 20 grep -q registered "$work/guard.log" || fail "the stand-in did not register"
# Watched as a staff desk does: every message of the state topic, timed.
mqtt_sub alice -t kestrix/ws-1/state -F '%U %p' >"$work/states.txt" 2>"$work/sub.log" &
pids+=($!)
wait_for 10 grep -q free "$work/states.txt" || fail "the desk's subscription saw nothing"
before=$(date +%s.%N)
# The program's title as the patron's settings may have it: markup and a
# control character (BEL), which the guard takes out.
printf 'run 1 300 Atlas\a <i>maps</i>\n' >&7
wait_for 10 grep -q '"state":"in-use"' "$work/states.txt" || fail "no in-use state"
seen=$(grep '"state":"in-use"' "$work/states.txt" | head -n1)
echo "figure: a run's start on the state topic after $(echo "($(cut -d' ' -f1 <<<"$seen") - $before) * 1000" | bc | cut -d. -f1) ms"
[ "$(echo "$(cut -d' ' -f1 <<<"$seen") - $before < 1" | bc)" = 1 ] || fail "the change took more than a second: $seen"
grep -q '"slot":1' <<<"$seen" || fail "no slot: $seen"
# The deadline is a report of its own, right after the start.
wait_for 10 grep -q secondsLeft "$work/states.txt" || fail "no seconds left: $(cat "$work/states.txt")"
seen=$(grep secondsLeft "$work/states.txt" | head -n1)
grep -qE '"secondsLeft":(29[0-9]|300)' <<<"$seen" || fail "wrong seconds left: $seen"
grep -qE '"startedAt":"20[0-9-]+T[0-9:]+([+-][0-9:]+|Z)"' <<<"$seen" || fail "no start time: $seen"
wait_for 10 grep -q '"program":"Atlas <i>maps</i>"' "$work/states.txt" ||
  fail "no program's title, or not cleaned: $(tail -n1 "$work/states.txt")"
echo "state: $(tail -n1 "$work/states.txt" | cut -d' ' -f2-)"
passed=$((passed + 1))

row "a slot that stays open has no seconds left; the lockout; the run's end"
echo "end 1" >&7
wait_for 10 grep -q 'done end 1' "$work/kestrix.log" || fail "the stand-in did not end the run"
echo "run 2 open" >&7
wait_for 10 eval "tail -n1 $work/states.txt | grep -q '\"slot\":2'" || fail "slot 2 not shown"
tail -n1 "$work/states.txt" | grep -q secondsLeft && fail "an open slot has seconds left: $(tail -n1 "$work/states.txt")"
echo "lockout 1" >&7
wait_for 10 eval "tail -n1 $work/states.txt | grep -q '\"state\":\"lockout\"'" || fail "no lockout state"
echo "lockout 0" >&7
echo "end 2" >&7
wait_for 10 eval "tail -n1 $work/states.txt | grep -q '\"state\":\"free\"'" || fail "not free again"
passed=$((passed + 1))

# Commands: each sent as staff with an MQTT 5 message expiry; the reply read
# from the reply topic by its id.
: >"$work/replies.txt"
mqtt_sub alice -t kestrix/ws-1/reply >>"$work/replies.txt" 2>>"$work/sub.log" &
pids+=($!)
sleep_until_subscribed() { wait_for 10 eval "mqtt_pub alice -t kestrix/ws-1/command -D publish message-expiry-interval 60 -m '{\"id\":\"hello\",\"by\":\"Alice\",\"action\":\"nothing\"}' && grep -q '\"id\":\"hello\"' $work/replies.txt"; }
sleep_until_subscribed || fail "the agent answers no command: $(cat "$work/replies.txt")"
command() {
  mqtt_pub alice -t kestrix/ws-1/command -D publish message-expiry-interval 60 -m "$1" ||
    fail "the broker did not take $1"
}
reply_to() { wait_for 15 grep -q "\"id\":\"$1\"" "$work/replies.txt" && grep "\"id\":\"$1\"" "$work/replies.txt" | tail -n1; }

row "refusals: malformed, oversized, unknown, out of range, too long, too old, no run"
old=$(date -d '-2 minutes' --iso-8601=seconds)
long=$(head -c 501 /dev/zero | tr '\0' x)
big=$(head -c 5000 /dev/zero | tr '\0' y)
while IFS='|' read -r id payload why; do
  command "$payload"
  if [ "$id" = "-" ]; then
    wait_for 15 grep -q "\"why\":\"$why" "$work/replies.txt" || fail "$payload: no refusal \"$why\": $(cat "$work/replies.txt")"
    echo "refused: $(grep "\"why\":\"$why" "$work/replies.txt" | tail -n1)"
  else
    answer=$(reply_to "$id") || fail "no reply to $id"
    grep -q '"ok":false' <<<"$answer" && grep -q "\"why\":\"$why" <<<"$answer" ||
      fail "$id: $answer, not refused with \"$why\""
    echo "refused: $answer"
  fi
done <<ROWS
-|{"id": "broken", "by": "Alice"|the command is not a JSON object
-|{"id": "big", "by": "Alice", "action": "message", "text": "$big"}|the command is larger than 4096 bytes
unknown|{"id": "unknown", "by": "Alice", "action": "format-disk"}|unknown action
noby|{"id": "noby", "action": "end-run"}|the command does not say who sends it
zero|{"id": "zero", "by": "Alice", "action": "add-minutes", "minutes": 0}|minutes must be a whole number from 1 to 600
many|{"id": "many", "by": "Alice", "action": "add-minutes", "minutes": 601}|minutes must be a whole number from 1 to 600
half|{"id": "half", "by": "Alice", "action": "add-minutes", "minutes": 2.5}|minutes must be a whole number from 1 to 600
long|{"id": "long", "by": "Alice", "action": "message", "text": "$long"}|the message is longer than 500 characters
empty|{"id": "empty", "by": "Alice", "action": "message", "text": " "}|the message has no text
old|{"id": "old", "by": "Alice", "action": "end-run", "at": "$old"}|the command is older than 60 seconds
norun|{"id": "norun", "by": "Alice", "action": "add-minutes", "minutes": 10}|no run is going on this workstation
ROWS
[ ! -s "$work/applied.txt" ] || fail "a refused command reached Kestrix: $(cat "$work/applied.txt")"
kill -0 "$agent_pid" || fail "the agent has gone"
grep -q 'command unknown by "Alice" for ws-1: format-disk: refused: unknown action' "$work/agent-ws-1.log" ||
  fail "the refusal is not in the log with the staff member and the workstation"
grep -q 'desk command norun (add-minutes) by Alice: refused' "$work/guard.log" ||
  fail "the guard did not log the refused command"
passed=$((passed + 1))

row "a command retained by the broker is not applied"
mqtt_pub alice -t kestrix/ws-1/command -r -m '{"id":"kept","by":"Alice","action":"lockout"}' ||
  fail "the broker did not take the retained command"
answer=$(reply_to kept) || fail "no reply to the retained command"
grep -q 'kept by the broker is not applied' <<<"$answer" || fail "a retained command: $answer"
mqtt_pub alice -t kestrix/ws-1/command -r -n || fail "clearing the retained command"
passed=$((passed + 1))

row "commands through the guard to Kestrix: add minutes, a message"
echo "run 3 120" >&7
wait_for 10 eval "tail -n1 $work/states.txt | grep -q '\"slot\":3'" || fail "slot 3 not shown"
now=$(date --iso-8601=seconds)
command "{\"id\": \"more\", \"by\": \"Alice\", \"action\": \"add-minutes\", \"minutes\": 10, \"at\": \"$now\"}"
answer=$(reply_to more) || fail "no reply to add-minutes"
grep -q '"ok":true' <<<"$answer" || fail "add-minutes: $answer"
grep -q 'add-minutes slot=3 minutes=10 by=Alice sender_is_guard=True' "$work/applied.txt" ||
  fail "Kestrix was not asked to add minutes: $(cat "$work/applied.txt")"
wait_for 10 eval "tail -n1 $work/states.txt | grep -qE '\"secondsLeft\":(7[0-9][0-9])'" ||
  fail "the added minutes are not on the state topic: $(tail -n1 "$work/states.txt")"
command '{"id": "note", "by": "Alice", "action": "message", "text": "<b>The library closes</b> in 15 minutes"}'
answer=$(reply_to note) || fail "no reply to the message"
grep -q '"ok":true' <<<"$answer" || fail "message: $answer"
grep -q 'text=<b>The library closes</b> in 15 minutes' "$work/applied.txt" || fail "the message's text did not arrive whole"
grep -q 'desk command more (add-minutes) by Alice to .*: done' "$work/guard.log" || fail "the guard did not log the command"
grep -q 'command more by "Alice" for ws-1: add-minutes: done' "$work/agent-ws-1.log" || fail "the agent did not log the command"
passed=$((passed + 1))

row "the access list: a workstation cannot command another, nor write its state"
start_agent "$agent" ws-2
ws1_agent=$(pgrep -f -- "--config $work/etc/ws-1.conf" | head -n1)
wait_state ws-2 '"state"' 20 || fail "ws-2 did not publish"
lines=$(wc -l <"$work/applied.txt")
out=$(mqtt_pub ws-2 -q 1 -t kestrix/ws-1/command -m '{"id":"forged","by":"ws-2","action":"end-run"}' 2>&1)
echo "ws-2 publishing to ws-1's commands: ${out:-(no word from the client)}"
mqtt_pub ws-2 -q 1 -t kestrix/ws-1/state -r -m '{"state":"free"}' >/dev/null 2>&1
# A staff command sent after: its reply comes, the forged one's never does.
command '{"id": "after", "by": "Alice", "action": "message", "text": "after"}'
reply_to after >/dev/null || fail "no reply to the command after the forged one"
grep -q '"id":"forged"' "$work/replies.txt" && fail "ws-2's forged command was answered"
[ "$(grep -c . "$work/applied.txt")" -eq $((lines + 1)) ] || fail "the forged command reached Kestrix"
state_of ws-1 | grep -q '"slot":3' || fail "ws-2 overwrote ws-1's state: $(state_of ws-1)"
# Nor may it read another's commands.
timeout 5 bash -c "$(declare -f mqtt_sub); mqtt_port=$mqtt_port work=$work mqtt_sub ws-2 -t kestrix/ws-1/command -C 1 -W 3" >"$work/ws2-read.txt" 2>&1
command '{"id": "unseen", "by": "Alice", "action": "message", "text": "x"}'
grep -q unseen "$work/ws2-read.txt" && fail "ws-2 read ws-1's commands"
passed=$((passed + 1))

row "the agent killed: the last will says offline; back, it says the state again"
kill -KILL "$ws1_agent"
wait "$ws1_agent" 2>/dev/null
wait_state ws-1 '"state":"offline"' 10 || fail "no offline after the kill: $(state_of ws-1)"
start_agent "$agent" ws-1
wait_state ws-1 '"state":"in-use"' 20 || fail "the state did not come back: $(state_of ws-1)"
passed=$((passed + 1))

row "the broker gone: the agent keeps trying, the guard is untouched; back, the state is there"
kill -KILL "$broker_pid"
wait "$broker_pid" 2>/dev/null
echo "end 3" >&7
wait_for 10 grep -q 'done end 3' "$work/kestrix.log" || fail "the guard did not take a report without the broker"
wait_for 20 grep -q 'is lost' "$work/agent-ws-1.log" || fail "the agent did not notice the broker's end"
kill -0 "$guard_pid" || fail "the guard has gone"
setpriv --reuid="$broker_uid" --regid="$broker_uid" --clear-groups \
  mosquitto -c "$work/broker/mosquitto.conf" >>"$work/broker.log" 2>&1 &
broker_pid=$!
pids+=($broker_pid)
wait_state ws-1 '"state":"free"' 30 || fail "the agent did not come back to the broker: $(state_of ws-1)"
passed=$((passed + 1))

row "next patron from the desk: Kestrix asks the guard, which ends the session"
# The replies' subscriber of before may have gone with the broker.
mqtt_sub alice -t kestrix/ws-1/reply >>"$work/replies.txt" 2>>"$work/sub.log" &
pids+=($!)
wait_for 10 eval "mqtt_pub alice -t kestrix/ws-1/command -D publish message-expiry-interval 60 -m '{\"id\":\"again\",\"by\":\"Alice\",\"action\":\"nothing\"}' && grep -q '\"id\":\"again\"' $work/replies.txt" ||
  fail "the agent answers no command after the broker's return"
calls_before=$(wc -l <"$work/logind-calls.txt")
command '{"id": "next", "by": "Alice", "action": "next-patron"}'
answer=$(reply_to next) || fail "no reply to next-patron"
grep -q '"ok":true' <<<"$answer" || fail "next-patron: $answer"
grep -q 'next-patron slot=0 minutes=0 by=Alice sender_is_guard=True' "$work/applied.txt" ||
  fail "Kestrix was not asked for the next patron: $(tail -n2 "$work/applied.txt")"
next_patron_done "$calls_before"
grep -q 'command next by "Alice" for ws-1: next-patron: done' "$work/agent-ws-1.log" ||
  fail "the agent did not log the command"
echo "next patron: $answer; logind: $(tail -n +$((calls_before + 1)) "$work/logind-calls.txt" | grep TerminateSession)"
passed=$((passed + 1))

row "a clean stop says offline"
kill -TERM "$agent_pid"
wait "$agent_pid" 2>/dev/null
wait_state ws-1 '"state":"offline"' 10 || fail "the agent's stop did not say offline"
grep -q 'connected to the broker' "$work/agent-ws-1.log" || fail "no connection in the log"
passed=$((passed + 1))

row "the agent refuses root, a settings file others may change, a password file everyone may read"
"$agent" --config "$work/etc/ws-1.conf" >"$work/root.txt" 2>&1 && fail "the agent ran as root"
chmod 666 "$work/etc/ws-1.conf"
setpriv --reuid=$agent_uid --regid=$agent_uid --clear-groups "$agent" --config "$work/etc/ws-1.conf" \
  --log-stderr 2>&1 | grep -q 'is refused' || fail "a settings file others may write was read"
chmod 644 "$work/etc/ws-1.conf"
chmod 604 "$work/etc/ws-1.password"
setpriv --reuid=$agent_uid --regid=$agent_uid --clear-groups "$agent" --config "$work/etc/ws-1.conf" \
  --log-stderr 2>&1 | grep -q 'read by everyone' || fail "a password file everyone may read was taken"
passed=$((passed + 1))

ws2=$(pgrep -f -- "--config $work/etc/ws-2.conf" | head -n1)
echo "figure: an agent's memory: $(grep VmRSS "/proc/$ws2/status" | tr -s ' \t' ' ')"
echo "$passed passed, 0 failed"
