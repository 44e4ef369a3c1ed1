#!/bin/bash
# kestrix-guard end to end: a private bus set up as the system bus (with the
# guard's own policy file), logind as a python3-dbusmock template, the guard
# as root, and Kestrix under its supervisor as an unprivileged user (uid
# 65534) whose logind session the mock holds. Each row checks the logind
# calls the mock saw and what was left of the run (a program that forks).
# Prints the figures: the time from the kill to LockSession, what was left
# of the run, the guard's memory. The attacks of a patron with a shell are
# rows too: a flood of registrations, forged calls after a kill, reaching
# into Kestrix's processes, stopping them, a registration left by an ended
# session, a patron session without Kestrix, Kestrix started with each
# variable the guard refuses, and runs without cgroup2. The guard only takes
# registrations of the installed program: the programs are copied into a
# root-owned folder, and guard.conf names the copy.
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
source "$(dirname "${BASH_SOURCE[0]}")/../common/private_bus_lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the guard runs as root and the test starts Kestrix as another user; run as root"
  exit 77
fi
python=/usr/bin/python3
require_tools "dbus, xvfb, util-linux, procps, libglib2.0-bin" dbus-daemon dbus-send Xvfb xdpyinfo setpriv \
  pgrep gdbus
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
start_private_system_bus "$bus_template" "$policy"
start_mock_logind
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
set_display() {
  mock "$session_path" org.freedesktop.DBus.Properties.Set string:org.freedesktop.login1.Session \
    string:Display "variant:string:$1" >/dev/null || fail "setting the session's display"
}

# The installed programs: root's copies in a root-owned folder.
installed=$work/installed
mkdir -m 755 "$installed"
cp "$test_program" "$kestrix" "$(dirname "$kestrix")/kestrix-run" "$installed/"
chmod 755 "$installed"/*
test_program=$installed/$(basename "$test_program")
kestrix=$installed/$(basename "$kestrix")
# guard.conf: short windows, the program installed, and $1 more lines.
write_guard_conf() {
  printf '# the test: short windows\nRestartWindowSeconds = 2\nGraceSeconds = 1\nProgram = %s\n%s' \
    "$1" "${2:-}" >"$installed/guard.conf"
  chmod 644 "$installed/guard.conf"
}
write_guard_conf "$test_program"
guard_options=()
start_guard() { run_guard "$installed/guard.conf" "${guard_options[@]}"; }
# Where the guard holds runs: its own cgroups, or (with systemd on the bus) scopes.
run_group=kestrix-guard/run-

# ---- Kestrix as the patron
start_x_server xvfb Xvfb -ac -screen 0 1024x768x24
set_display "$x_display"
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
for program in "$test_program" "$kestrix" "$installed/kestrix-run"; do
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

# Starts the guarded program (NT security on) with slot I's run for $2
# seconds doing $1 to its keeper, on the session's X display (its windows
# drawn there: Qt's platform is the session's own), with the variables
# $3... more; waits for its run to be in the guard's hands.
launch_kestrix() {
  rm -f "$run_pids_file" "$work/instances"
  "${as_patron[@]}" "$test_program" --helper guarded-run-settings "$work/run.sh $1" "$2" || fail "settings"
  rm -f "$work/kestrix.in"
  mkfifo "$work/kestrix.in"
  chmod 666 "$work/kestrix.in"
  mark_guard
  "${as_patron[@]}" "${@:3}" "$test_program" --helper guarded-kestrix "$work/instances" \
    <"$work/kestrix.in" >>"$work/kestrix.log" 2>&1 &
  supervisor=$!
  exec 7>"$work/kestrix.in"
  wait_for 30 test -s "$run_pids_file" || fail "the run did not start"
}
start_kestrix() {
  launch_kestrix "$@"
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

for deadline in 3 600; do
  # Attack 6 (3 s: the run outlives its deadline) and 5 (600 s: Kestrix
  # stopped, still connected, on its lockout or with a run): each locks.
  row "SIGSTOP of the supervisor and the program, a run of $deadline s"
  start_kestrix none "$deadline"
  mark_calls
  program=$(program_of)
  started=$(date +%s.%N)
  kill -STOP "$supervisor" "$program"
  wait_for 60 run_gone || fail "the run has $(left_of_run) processes left with Kestrix stopped: $(run_state)"
  wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession with Kestrix stopped"
  locked=$(new_calls | grep LockSession | head -n1 | cut -d' ' -f1)
  if [ "$deadline" = 3 ]; then
    wait_for 10 guard_said "outlived its deadline" || fail "the guard did not say the run outlived its deadline"
  else
    guard_said "stopped answering" || fail "the guard did not say Kestrix stopped answering"
  fi
  echo "figure: stopped with a run of $deadline s: LockSession $(echo "($locked - $started) * 1000" |
    bc | cut -d. -f1) ms after the stop; left of the run: $(left_of_run) processes"
  # Continued, it registers again (when the guard had taken it as gone)
  # and its exit timer is a regular exit.
  dropped=no
  guard_said "stopped answering" && dropped=yes
  mark_guard
  kill -CONT "$supervisor" "$program"
  if [ "$dropped" = yes ]; then
    wait_for 30 guard_said "registered" || fail "Kestrix continued did not register again"
  fi
  mark_guard
  echo exit >&7
  wait_for 30 guard_said "ended regularly" || fail "exit timer after the stop was not a regular exit"
  wait "$supervisor" 2>/dev/null
  supervisor=
  exec 7>&-
  passed=$((passed + 1))
done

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
set_display "$x_display"
passed=$((passed + 1))

# Attack 8: what an ended session leaves registered (a Kestrix that
# outlived it) goes with the session, its run too.
row "a registration left by an ended session"
start_kestrix none 600
mark_calls
mark_guard
gdbus call --system --dest org.freedesktop.login1 --object-path /org/freedesktop/login1 \
  --method org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.login1.Manager SessionRemoved so \
  "[<'c1'>, <objectpath '$session_path'>]" >/dev/null || fail "SessionRemoved"
wait_for 30 run_gone || fail "the run of the ended session's registration is left: $(run_state)"
end_kestrix
no_call "a registration left by an ended session"
passed=$((passed + 1))

}


# ---- the attacks of a patron with a shell (the runs in the guard's own cgroups)
attack_rows() {

as_patron_call() {
  "${as_patron[@]}" dbus-send --system --print-reply --dest=org.kestrix.Guard1 /org/kestrix/Guard1 \
    "org.kestrix.Guard1.$1" "${@:2}" 2>&1
}
guard_answers() { as_patron_call Register | grep -q 'rule program'; }

# Attack 1: a flood of Register on two connections while Kestrix is killed.
row "a flood of registrations, then Kestrix killed"
start_kestrix none 600
mark_calls
cat >"$work/flood.py" <<'FLOOD'
import sys, time, dbus
bus = dbus.SystemBus()
guard = bus.get_object('org.kestrix.Guard1', '/org/kestrix/Guard1', introspect=False)
end = time.monotonic() + float(sys.argv[1])
sent = 0
while time.monotonic() < end:
    for _ in range(50):
        guard.Register(dbus_interface='org.kestrix.Guard1', ignore_reply=True)
    try:
        guard.Register(dbus_interface='org.kestrix.Guard1')
    except dbus.exceptions.DBusException:
        pass
    sent += 51
print(sent)
FLOOD
"${as_patron[@]}" "$python" "$work/flood.py" 12 >"$work/flood-1.out" 2>&1 &
flood_one=$!
"${as_patron[@]}" "$python" "$work/flood.py" 12 >"$work/flood-2.out" 2>&1 &
flood_two=$!
sleep 2  # the flood under way (a fixed wait of the attack, not of a check)
program=$(program_of)
started=$(date +%s.%N)
kill -KILL "$supervisor" "$program"
wait "$supervisor" 2>/dev/null
supervisor=
exec 7>&-
wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession under the flood"
locked=$(new_calls | grep LockSession | head -n1 | cut -d' ' -f1)
wait_for 30 run_gone || fail "the run outlived the kill under the flood: $(run_state)"
wait "$flood_one" "$flood_two"
guard_answers || fail "the guard does not answer after the flood"
echo "figure: under a flood of $(($(cat "$work/flood-1.out") + $(cat "$work/flood-2.out"))) Register" \
  "calls: LockSession $(echo "($locked - $started) * 1000" | bc | cut -d. -f1) ms after the kill;" \
  "the guard's memory: $(grep VmRSS "/proc/$guard_pid/status" | tr -s ' \t' ' ')"
passed=$((passed + 1))

# Attack 2: after the kill, a bare Register and the calls that would cancel
# the lock, from the patron's shell.
row "forged Register, SetGuarded, SetLockout, RegularExit after a kill"
start_kestrix none 600
mark_calls
program=$(program_of)
kill -KILL "$supervisor" "$program"
wait "$supervisor" 2>/dev/null
supervisor=
exec 7>&-
as_patron_call Register | grep -q 'rule program' || fail "a shell's Register was not refused by its program"
for call in "SetGuarded boolean:false" "SetLockout boolean:false" RegularExit; do
  # shellcheck disable=SC2086
  as_patron_call $call | grep -q 'before Register' || fail "a shell's $call was taken"
done
wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession after the forged calls"
wait_for 30 run_gone || fail "the run outlived the forged calls: $(run_state)"
passed=$((passed + 1))

# Attack 4 and a debugger: the kernel refuses the patron's reach into
# Kestrix's processes (they are not dumpable): no descriptor taken, no
# trace attached, its environment unread.
row "reaching into Kestrix's processes"
start_kestrix none 600
mark_calls
program=$(program_of)
cat >"$work/reach.py" <<'REACH'
import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
SYS_pidfd_open, SYS_pidfd_getfd, PTRACE_ATTACH = 434, 438, 16
for pid in map(int, sys.argv[1:]):
    pidfd = libc.syscall(SYS_pidfd_open, pid, 0)
    taken = [fd for fd in range(3, 64) if pidfd >= 0 and libc.syscall(SYS_pidfd_getfd, pidfd, fd, 0) >= 0]
    traced = libc.ptrace(PTRACE_ATTACH, pid, None, None) == 0
    try:
        open('/proc/%d/environ' % pid).read()
        environ = True
    except OSError:
        environ = False
    print(pid, 'descriptors taken:', len(taken), 'traced:', traced, 'environ read:', environ)
    if taken or traced or environ:
        sys.exit(1)
REACH
keeper=$(pgrep -P "$program" -x kestrix-run | head -n1)
"${as_patron[@]}" "$python" "$work/reach.py" "$supervisor" "$program" $keeper >"$work/reach.out" 2>&1 ||
  fail "the patron reached into Kestrix: $(cat "$work/reach.out")"
echo "the patron's reach: $(tr '\n' ';' <"$work/reach.out")"
end_kestrix
wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession after the kill"
passed=$((passed + 1))

# Attack 7's ground: the guard says when the kernel lets a process trace
# another of its account.
row "the kernel's ptrace scope is logged"
grep -q 'ptrace_scope' "$work/guard.log" || fail "the guard did not log the ptrace scope"
echo "the guard: $(grep -m1 -o 'no Yama.*\|kernel.yama.ptrace_scope is [0-9]' "$work/guard.log")"
passed=$((passed + 1))

}

# Kestrix started with each variable the guard refuses: no registration,
# one log line naming the rule, and the patron session without its
# Kestrix is locked. Attack 9: a patron session where Kestrix never starts.
patron_rows() {

row "a patron session in which Kestrix never registers"
mark_calls
wait_for 30 saw_call 'LockSession "c1"' || fail "the patron session without Kestrix was not locked"
guard_said "no Kestrix registered in patron session c1" || fail "the guard did not say why it locked"
passed=$((passed + 1))

for variable in LD_PRELOAD= LD_LIBRARY_PATH=/nonexistent LD_AUDIT= QT_PLUGIN_PATH=/nonexistent \
  QT_QPA_PLATFORM_PLUGIN_PATH=/nonexistent QT_QPA_PLATFORM=offscreen "DISPLAY=$x_display.0"; do
  row "Kestrix started with $variable"
  mark_calls
  launch_kestrix none 600 "$variable"
  wait_for 30 guard_said "refused.*rule" || fail "Kestrix with $variable was not refused"
  guard_said "registered :" && fail "Kestrix with $variable registered"
  wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession with Kestrix started with $variable"
  echo "the guard: $(tail -n +"$((guard_lines + 1))" "$work/guard.log" | grep -m1 -o 'not the real Kestrix.*')"
  end_kestrix
  wait_for 30 run_gone || fail "the run of Kestrix with $variable is left: $(run_state)"
  passed=$((passed + 1))
done


}

mode="cgroup v2 directly"
start_guard
run_rows
attack_rows
stop_guard

# A guard restarted with patron accounts named learns the session from
# logind, and asks for its Kestrix.
mode="patron sessions"
write_guard_conf "$test_program" $'PatronUsers = nobody\nRegisterWithinSeconds = 3\n'
mark_guard
start_guard
patron_rows
stop_guard
write_guard_conf "$test_program"

# Attack 10: no cgroup2. An overdue run is ended through its keeper's tree.
mode="no cgroup2"
mkdir "$work/not-a-cgroup"
guard_options=(--cgroup-root "$work/not-a-cgroup")
mark_guard
start_guard
wait_for 10 guard_said "runs are not contained" || fail "the guard did not say runs are not contained"
run_group=
row "SIGSTOP of the supervisor and the program past the run's deadline"
start_kestrix none 3
mark_calls
program=$(program_of)
kill -STOP "$supervisor" "$program"
wait_for 60 run_gone || fail "without cgroup2 the run has $(left_of_run) processes left: $(run_state)"
wait_for 30 saw_call 'LockSession "c1"' || fail "no LockSession without cgroup2"
kill -CONT "$supervisor" "$program"
end_kestrix
passed=$((passed + 1))
stop_guard
guard_options=()
run_group=kestrix-guard/run-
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

# The real program is the installed one from here on.
stop_guard
write_guard_conf "$kestrix"
mark_guard
start_guard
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
