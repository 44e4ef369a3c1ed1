#!/bin/bash
# kestrix-guard end to end: a private bus set up as the system bus (with the
# guard's own policy file), logind as a python3-dbusmock template, the guard
# as root, and Kestrix under its supervisor as an unprivileged user (uid
# 65534) whose logind session the mock holds. Each row checks the logind
# calls the mock saw and what was left of the run (a program that forks).
# Prints the figures: the time from the kill to LockSession, what was left
# of the run, the guard's memory.
#   guard_end_to_end_test.sh GUARD KESTRIX TEST_PROGRAM POLICY BUS_CONF_TEMPLATE
# TEST_PROGRAM: linux_end_to_end_tests, whose "guarded-kestrix" helper runs
# the program (without a renderer) under its supervisor as main() does and
# starts slot I's run. Needs root; skipped (status 77) otherwise.
set -u

for built in "$1" "$2" "$3"; do
  if [ ! -x "$built" ]; then
    echo "SKIP: $built is not built (this build made only some of the programs)"
    exit 77
  fi
done
guard=$(realpath "$1")
kestrix=$(realpath "$2")
test_program=$(realpath "$3")
policy=$(realpath "$4")
bus_template=$(realpath "$5")
source "$(dirname "${BASH_SOURCE[0]}")/../gui/x11_test_lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the guard runs as root and the test starts Kestrix as another user; run as root"
  exit 77
fi
python=/usr/bin/python3
require_tools "dbus, xvfb, util-linux, procps" dbus-daemon dbus-send Xvfb xdpyinfo setpriv pgrep
"$python" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing"

patron=65534
chmod 755 "$work"
supervisor=
opened=()
stop_programs() {
  [ -n "$supervisor" ] && end_kestrix
  local dir
  for dir in "${opened[@]}"; do chmod o-x "$dir"; done
  declare -F remove_test_slice >/dev/null && remove_test_slice
  [ -n "${run_pids_file:-}" ] && [ -f "$run_pids_file" ] && kill -KILL $(cat "$run_pids_file") 2>/dev/null
}

# ---- the bus, logind, the guard
sed -e "s|@SOCKET@|$work/bus.socket|" -e "s|@POLICY@|$policy|" "$bus_template" >"$work/bus.conf"
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus.socket"
wait_for 20 test -S "$work/bus.socket" || fail "the private bus did not start"

bus() { dbus-send --system --print-reply "$@"; }
mock() { bus --dest=org.freedesktop.login1 "$@"; }
has_owner() { bus --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'; }

"$python" -m dbusmock --system --template logind -l "$work/logind-calls.txt" >"$work/logind.log" 2>&1 &
pids+=($!)
wait_for 30 has_owner org.freedesktop.login1 || fail "the mock logind did not start"
session_path=/org/freedesktop/login1/session/c1
add_session() {
  mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddSession string:c1 string:seat0 \
    "uint32:$patron" string:nobody boolean:true >/dev/null || fail "AddSession"
}
add_session
# Every process is in session c1 (the mock's answer to GetSessionByPID).
mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddMethod string:org.freedesktop.login1.Manager \
  string:GetSessionByPID string:u string:o \
  "string:ret = dbus.ObjectPath('$session_path')" >/dev/null || fail "AddMethod GetSessionByPID"
set_type() {
  mock "$session_path" org.freedesktop.DBus.Properties.Set string:org.freedesktop.login1.Session \
    string:Type "variant:string:$1" >/dev/null || fail "setting the session's type"
}
set_type x11

printf '# the test: short windows\nRestartWindowSeconds = 2\nGraceSeconds = 1\n' >"$work/guard.conf"
chmod 644 "$work/guard.conf"
guard_pid=
start_guard() {
  "$guard" --config "$work/guard.conf" --log-stderr >>"$work/guard.log" 2>&1 &
  guard_pid=$!
  pids+=($guard_pid)
  wait_for 30 has_owner org.kestrix.Guard1 || fail "the guard did not take its name"
}
stop_guard() {
  kill "$guard_pid"
  wait "$guard_pid"
  wait_for 30 eval '! has_owner org.kestrix.Guard1' || fail "the guard kept its name"
}
# Where the guard holds runs: its own cgroups, or (with systemd on the bus) scopes.
run_group=kestrix-guard/run-

# ---- Kestrix as the patron
start_x_server xvfb Xvfb -ac -screen 0 1024x768x24
home=$work/home
mkdir -p "$home/.config" "$home/.local/share" "$home/runtime"
chmod 700 "$home/runtime"
chown -R "$patron:$patron" "$home"
# A command line that runs the rest as the patron (setpriv and env exec it:
# started in the background, $! is the program itself).
as_patron=(setpriv --reuid="$patron" --regid="$patron" --clear-groups env HOME="$home"
  XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
  XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$x_display" PULSE_SERVER="$work/no-sound"
  DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SYSTEM_BUS_ADDRESS")

# The patron must reach the programs: a folder on their way that is closed
# to others (a checkout in a private temporary folder) is opened for passing
# through (o+x) while the test runs, and closed again at its end.
open_way_to() {
  local dir
  dir=$(dirname "$1")
  while [ "$dir" != / ]; do
    if ! "${as_patron[@]}" test -x "$dir" 2>/dev/null; then
      chmod o+x "$dir" && opened+=("$dir")
    fi
    dir=$(dirname "$dir")
  done
}
for program in "$test_program" "$kestrix" "$(dirname "$kestrix")/kestrix-run"; do
  open_way_to "$program"
  "${as_patron[@]}" test -x "$program" || fail "uid $patron cannot run $program"
done

# The run's program: two children that ignore TERM, their numbers in a file;
# then $1 is done to its own keeper (its parent): kill, stop or nothing.
run_pids_file=$work/run.pids
cat >"$work/run.sh" <<SCRIPT
#!/bin/sh
trap '' TERM
sh -c 'trap "" TERM; while :; do sleep 1; done' &
one=\$!
sh -c 'trap "" TERM; while :; do sleep 1; done' &
two=\$!
echo "\$\$ \$one \$two" > $run_pids_file.new && mv $run_pids_file.new $run_pids_file
case "\$1" in
  kill) kill -KILL \$PPID ;;
  stop) kill -STOP \$PPID ;;
esac
while :; do sleep 1; done
SCRIPT
chmod 755 "$work/run.sh"
chmod 777 "$work"  # the run writes its numbers here

calls_seen=0
mark_calls() { calls_seen=$(wc -l <"$work/logind-calls.txt" 2>/dev/null || echo 0); }
new_calls() { tail -n +"$((calls_seen + 1))" "$work/logind-calls.txt" 2>/dev/null | grep -E 'LockSession|TerminateSession' || true; }
saw_call() { new_calls | grep -q "$1"; }
guard_lines=0
mark_guard() { guard_lines=$(wc -l <"$work/guard.log"); }
guard_said() { tail -n +"$((guard_lines + 1))" "$work/guard.log" | grep -q "$1"; }

# Starts the guarded program (NT security on) with slot I's run for $2
# seconds doing $1 to its keeper; waits for its run to be in the guard's hands.
start_kestrix() {
  rm -f "$run_pids_file" "$work/instances"
  "${as_patron[@]}" "$test_program" --helper guarded-run-settings "$work/run.sh $1" "$2" || fail "settings"
  rm -f "$work/kestrix.in"
  mkfifo "$work/kestrix.in"
  chmod 666 "$work/kestrix.in"
  mark_guard
  "${as_patron[@]}" QT_QPA_PLATFORM=offscreen "$test_program" --helper guarded-kestrix "$work/instances" \
    <"$work/kestrix.in" >>"$work/kestrix.log" 2>&1 &
  supervisor=$!
  exec 7>"$work/kestrix.in"
  wait_for 30 test -s "$run_pids_file" || fail "the run did not start"
  wait_for 30 guard_said "registered" || fail "Kestrix did not register"
  for pid in $(cat "$run_pids_file"); do
    wait_for 10 grep -q "$run_group" "/proc/$pid/cgroup" 2>/dev/null ||
      [ "$1" = kill ] || fail "process $pid of the run is not in a guard's group"
  done
}
# The supervisor's pid is setpriv's, which execs: the supervisor itself.
program_of() { pgrep -P "$supervisor" | head -n1; }
end_kestrix() {
  local program
  program=$(program_of)
  kill -KILL "$supervisor" $program 2>/dev/null
  wait "$supervisor" 2>/dev/null
  supervisor=
  exec 7>&-
}
# Processes of the run still there: a zombie does not count (with Kestrix
# stopped, the run's ends wait for it to collect them).
left_of_run() {
  local pid state left=0
  for pid in $(cat "$run_pids_file"); do
    state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)
    [ -n "$state" ] && [ "$state" != Z ] && left=$((left + 1))
  done
  echo "$left"
}
run_gone() { [ "$(left_of_run)" -eq 0 ]; }
# What is left of the run, for a failure's message.
run_state() {
  local pid
  for pid in $(cat "$run_pids_file"); do
    [ -e "/proc/$pid" ] || continue
    printf '%s: %s, parent %s, cgroup %s; ' "$pid" "$(sed 's/.*) //' "/proc/$pid/stat" | cut -d' ' -f1)" \
      "$(awk '$1 == "PPid:" {print $2}' "/proc/$pid/status")" "$(grep '^0::' "/proc/$pid/cgroup")"
  done
}
no_call() {
  local calls
  calls=$(new_calls)
  [ -z "$calls" ] || fail "$1: the mock saw $calls"
}

passed=0
row() { echo "-- $1 ($mode)"; }

# The rows about runs, each way the guard can hold them.
run_rows() {

row "SIGKILL of the supervisor and the program together"
start_kestrix none 600
mark_calls
program=$(program_of)
started=$(date +%s.%N)
kill -KILL "$supervisor" "$program"
wait "$supervisor" 2>/dev/null
supervisor=
exec 7>&-
wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession after the kill"
locked=$(new_calls | grep LockSession | head -n1 | cut -d' ' -f1)
wait_for 30 run_gone || fail "the run has $(left_of_run) processes left after the kill: $(run_state)"
echo "figure: LockSession $(echo "($locked - $started) * 1000" | bc | cut -d. -f1) ms after the kill" \
  "(restart window 2 s); left of the run: $(left_of_run) processes"
passed=$((passed + 1))

row "SIGSTOP of the supervisor and the program past the run's deadline"
start_kestrix none 3
mark_calls
program=$(program_of)
kill -STOP "$supervisor" "$program"
wait_for 60 run_gone || fail "the run has $(left_of_run) processes left past its deadline: $(run_state)"
wait_for 10 guard_said "outlived its deadline" || fail "the guard did not end the run"
echo "left of the run past its deadline: $(left_of_run) processes"
no_call "stopped past the deadline"
kill -CONT "$supervisor" "$program"
mark_guard
echo exit >&7
wait_for 30 guard_said "ended regularly" || fail "exit timer after the stop was not a regular exit"
wait "$supervisor" 2>/dev/null
supervisor=
exec 7>&-
no_call "exit timer after the stop"
passed=$((passed + 1))

for attack in kill stop; do
  row "a run whose program ${attack}s its own keeper"
  start_kestrix "$attack" 3
  mark_calls
  wait_for 60 run_gone ||
    fail "$attack of the keeper: $(left_of_run) processes of the run left after its end: $(run_state)"
  echo "left of the run after its end: $(left_of_run) processes"
  mark_guard
  echo exit >&7
  wait_for 30 guard_said "ended regularly" || fail "$attack of the keeper: no regular exit"
  wait "$supervisor" 2>/dev/null
  supervisor=
  exec 7>&-
  no_call "$attack of the keeper"
  passed=$((passed + 1))
done

row "exit timer"
start_kestrix none 600
mark_calls
echo exit >&7
wait_for 30 guard_said "ended regularly" || fail "exit timer was not a regular exit"
wait "$supervisor" 2>/dev/null
supervisor=
exec 7>&-
wait_for 30 run_gone || fail "the run outlived exit timer"
no_call "exit timer"
passed=$((passed + 1))

row "the end of the session"
start_kestrix none 600
mark_calls
mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.RemoveObject "objpath:$session_path" >/dev/null ||
  fail "RemoveObject"
end_kestrix
wait_for 30 guard_said "session c1 has ended" || fail "the guard did not look at the ended session"
wait_for 30 run_gone || fail "the run outlived its session"
no_call "the end of the session"
add_session
set_type x11
passed=$((passed + 1))

}

mode="cgroup v2 directly"
start_guard
run_rows
stop_guard
# systemd on the bus: the same rows with the runs in transient scopes.
mode="systemd scopes"
cgroup_root=$(awk '$9 == "cgroup2" {print $5; exit}' /proc/self/mountinfo)
[ -n "$cgroup_root" ] || fail "no cgroup2 mount"
"$python" -m dbusmock --system --template "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/mock_systemd.py" \
  -p "{\"cgroup_root\": \"$cgroup_root\"}" >"$work/systemd.log" 2>&1 &
pids+=($!)
wait_for 30 has_owner org.freedesktop.systemd1 || fail "the mock systemd did not start"
remove_test_slice() {
  local scope
  for scope in "$cgroup_root"/kestrix-test-system.slice/*/; do [ -d "$scope" ] && rmdir "$scope"; done
  rmdir "$cgroup_root/kestrix-test-system.slice" "$cgroup_root/kestrix-guard" 2>/dev/null
}
mark_guard
start_guard
wait_for 10 guard_said "systemd scopes" || fail "the guard did not take systemd's scopes"
run_group=kestrix-test-system.slice/kestrix-run-
run_rows
remove_test_slice

row "the lockout screen in a Wayland session (the real program on Xvfb)"
set_type wayland
mark_calls
mark_guard
printf '[ControlSettings]\nchkNTValue=1\n' >"$home/.config/Kestrix/Kestrix.ini"
chown "$patron:$patron" "$home/.config/Kestrix/Kestrix.ini"
exec 7>/dev/null
"${as_patron[@]}" "$kestrix" >>"$work/kestrix.log" 2>&1 &
supervisor=$!
wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession for the lockout under Wayland"
guard_said "Wayland session c1" || fail "the guard did not say why it locked"
# Killed, it does not come back: the session is locked once more.
end_kestrix
wait_for 30 guard_said "did not come back" || fail "the killed program under Wayland was not noticed"
set_type x11
passed=$((passed + 1))

row "bad messages from the patron"
mark_calls
bad() { "${as_patron[@]}" dbus-send --system --print-reply --dest=org.kestrix.Guard1 /org/kestrix/Guard1 "$@" 2>&1; }
mark_guard
bad org.kestrix.Guard1.RunStarted int32:1 uint32:1 | grep -q AccessDenied || fail "a report before Register was taken"
bad org.kestrix.Guard1.RunStarted string:x | grep -q 'Error' || fail "garbage arguments were taken"
bad org.kestrix.Guard1.RunDeadline int32:1 int64:-1 array:string:$(head -c 60000 /dev/zero | tr '\0' x) |
  grep -q 'Error' || fail "a huge message was taken"
bad org.kestrix.Guard1.NoSuchMethod | grep -q 'Error' || fail "an unknown method was taken"
"${as_patron[@]}" dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.RequestName string:org.kestrix.Guard1 uint32:0 2>&1 | grep -q AccessDenied ||
  fail "the patron could own the guard's name"
kill -0 "$guard_pid" || fail "the guard has gone"
guard_said "RunStarted before Register" || fail "the refusal was not logged"
passed=$((passed + 1))

echo "figure: the guard's memory: $(grep VmRSS "/proc/$guard_pid/status" | tr -s ' \t' ' ')"
no_call "the bad messages"
echo "$passed passed, 0 failed"
