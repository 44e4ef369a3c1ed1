#!/bin/bash
# The system credentials checked by kestrix-guard, end to end: a private bus
# set up as the system bus (with the guard's own policy file), logind as a
# python3-dbusmock template, the guard as root, and Kestrix under its
# supervisor as an unprivileged user (uid 65534) whose logind session the
# mock holds. The credentials are set with the real program's
# --set-system-credentials in /etc/kestrix, which this test sees through an
# overlay of /etc in a mount namespace of its own: the machine's /etc is
# never changed. Rows: the file is root's alone; ten wrong passwords with
# Kestrix killed between them (slowed per session, logged, never accepted);
# Kestrix started again by hand with another HOME (the same session's count,
# the defaults of a fresh home count for nothing); the right password taken
# once the back-off has run out; a shell's own CheckCredentials; the guard
# gone (the login says so, and admits nobody); a debugger attached to
# Kestrix's processes, refused by the kernel.
#   credentials_test.sh GUARD KESTRIX TEST_PROGRAM POLICY BUS_CONF_TEMPLATE
# TEST_PROGRAM: linux_end_to_end_tests, whose "guarded-kestrix" helper runs
# the program (without a renderer) under its supervisor and takes
# "login USER PASSWORD" lines. Needs root; skipped (status 77) otherwise.
set -u

for built in "$1" "$2" "$3"; do
  if [ ! -x "$built" ]; then
    echo "SKIP: $built is not built (this build made only some of the programs)"
    exit 77
  fi
done
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the guard runs as root and the test starts Kestrix as another user; run as root"
  exit 77
fi
# A mount namespace of its own, so that /etc/kestrix is the test's alone.
if [ -z "${KESTRIX_CREDENTIALS_TEST_NS:-}" ]; then
  exec env KESTRIX_CREDENTIALS_TEST_NS=1 unshare --mount --propagation private "$0" "$@"
fi
guard=$(realpath "$1")
kestrix=$(realpath "$2")
test_program=$(realpath "$3")
policy=$(realpath "$4")
bus_template=$(realpath "$5")
source "$(dirname "${BASH_SOURCE[0]}")/../gui/x11_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../common/private_bus_lib.sh"

python=/usr/bin/python3
require_tools "dbus, xvfb, util-linux, procps, libglib2.0-bin, gdb" dbus-daemon dbus-send Xvfb \
  xdpyinfo setpriv pgrep gdbus unshare gdb
"$python" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing"

# /etc seen through an overlay whose changes stay in this namespace.
mkdir "$work/etc-layer"
mount -t tmpfs -o mode=700 tmpfs "$work/etc-layer" || fail "no tmpfs for the overlay of /etc"
mkdir "$work/etc-layer/upper" "$work/etc-layer/work"
mount -t overlay overlay \
  -o "lowerdir=/etc,upperdir=$work/etc-layer/upper,workdir=$work/etc-layer/work" /etc ||
  fail "no overlay of /etc"
rm -rf /etc/kestrix

patron=65534
chmod 755 "$work"
supervisor=
opened=()
stop_programs() {
  [ -n "$supervisor" ] && end_kestrix
  local dir
  for dir in "${opened[@]}"; do chmod o-x "$dir"; done
  umount /etc "$work/etc-layer" 2>/dev/null
}

# ---- the bus, logind, the guard
start_private_system_bus "$bus_template" "$policy"
start_mock_logind
session_path=/org/freedesktop/login1/session/c1
mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddSession string:c1 string:seat0 \
  "uint32:$patron" string:nobody boolean:true >/dev/null || fail "AddSession"
mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddMethod string:org.freedesktop.login1.Manager \
  string:GetSessionByPID string:u string:o \
  "string:ret = dbus.ObjectPath('$session_path')" >/dev/null || fail "AddMethod GetSessionByPID"
set_property() {
  mock "$session_path" org.freedesktop.DBus.Properties.Set string:org.freedesktop.login1.Session \
    "string:$1" "variant:string:$2" >/dev/null || fail "setting the session's $1"
}
set_property Type x11

# The installed program: root's copy in a root-owned folder, named by guard.conf.
installed=$work/installed
mkdir -m 755 "$installed"
cp "$test_program" "$(dirname "$kestrix")/kestrix-run" "$installed/"
chmod 755 "$installed"/*
test_program=$installed/$(basename "$test_program")
printf 'RestartWindowSeconds = 2\nProgram = %s\n' "$test_program" >"$installed/guard.conf"
chmod 644 "$installed/guard.conf"
start_guard() { run_guard "$installed/guard.conf"; }

start_x_server xvfb Xvfb -ac -screen 0 1024x768x24
set_property Display "$x_display"
make_home() {
  mkdir -p "$1/.config" "$1/.local/share" "$1/runtime"
  chmod 700 "$1/runtime"
  chown -R "$patron:$patron" "$1"
}
home=$work/home
make_home "$home"
# `as_patron` becomes a command line that runs the rest as the patron in
# home $1 (setpriv and env exec it: started in the background, $! is the
# program itself).
patron_in() {
  as_patron=(setpriv --reuid="$patron" --regid="$patron" --clear-groups env HOME="$1"
    XDG_CONFIG_HOME="$1/.config" XDG_DATA_HOME="$1/.local/share" XDG_RUNTIME_DIR="$1/runtime"
    DISPLAY="$x_display" PULSE_SERVER="$work/no-sound" DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SYSTEM_BUS_ADDRESS")
}
as_patron_in() {
  patron_in "$1"
  shift
  "${as_patron[@]}" "$@"
}
dir=$(dirname "$test_program")
while [ "$dir" != / ]; do
  if ! as_patron_in "$home" test -x "$dir" 2>/dev/null; then chmod o+x "$dir" && opened+=("$dir"); fi
  dir=$(dirname "$dir")
done
as_patron_in "$home" test -x "$test_program" || fail "uid $patron cannot run $test_program"

# Kestrix (the helper) as the patron in home $1; what it says of the
# login is $work/answers.log, its input the pipe on descriptor 7.
kestrix_lines=0
start_kestrix() {
  rm -f "$work/kestrix.in"
  mkfifo "$work/kestrix.in"
  mark_guard
  patron_in "$1"
  "${as_patron[@]}" "$test_program" --helper guarded-kestrix "$work/instances" \
    <"$work/kestrix.in" >>"$work/answers.log" 2>>"$work/kestrix.log" &
  supervisor=$!
  exec 7>"$work/kestrix.in"
  wait_for 30 guard_said "registered" || fail "Kestrix did not register"
}
program_of() { pgrep -P "$supervisor" | head -n1; }
end_kestrix() {
  local program
  program=$(program_of)
  kill -KILL "$supervisor" $program 2>/dev/null
  wait "$supervisor" 2>/dev/null
  supervisor=
  exec 7>&-
}
# Types $1 and $2 in the login and enters; `answer` becomes what it
# answered once it has: the message shown, or "admin mode".
answered() { [ "$(tail -n +"$((kestrix_lines + 1))" "$work/answers.log" | grep -c '^message: \|^admin mode')" -gt 0 ]; }
log_in() {
  kestrix_lines=$(wc -l <"$work/answers.log")
  echo "login $1 $2" >&7 || fail "Kestrix has gone before the login $1: $(tail -n 20 "$work/kestrix.log")"
  wait_for 60 answered || fail "the login did not answer $1"
  answer=$(tail -n +"$((kestrix_lines + 1))" "$work/answers.log" | grep -m1 '^message: \|^admin mode')
}
touch "$work/answers.log" "$work/instances"
chmod 666 "$work/instances"  # each Kestrix adds its line

trap '' PIPE  # a Kestrix gone is told by the write that fails
passed=0
row() { echo "-- $1"; }
right=moss-and-lichen-7

row "the system credentials are root's alone"
printf '%s\n' "$right" | "$kestrix" --set-system-credentials warden --password-stdin >"$work/set.log" 2>&1 ||
  fail "--set-system-credentials failed: $(cat "$work/set.log")"
[ "$(stat -c '%a %U' /etc/kestrix/credentials)" = "600 root" ] ||
  fail "the credentials' file is $(stat -c '%a %U' /etc/kestrix/credentials)"
as_patron_in "$home" cat /etc/kestrix/credentials >/dev/null 2>&1 && fail "the patron read the credentials"
as_patron_in "$home" test -e /etc/kestrix/credentials || fail "the patron cannot see the file is there"
echo "the file: $(stat -c '%A %U:%G' /etc/kestrix/credentials); the patron reads it: no"
passed=$((passed + 1))

start_guard
row "ten wrong passwords with Kestrix killed between them"
mark_guard
all_start=$guard_lines
checked=0
slowed=0
for attempt in $(seq 1 10); do
  start_kestrix "$home"
  log_in warden "wrong-$attempt"
  case "$answer" in
    "message: Either Username or Password is Invalid!") checked=$((checked + 1)) ;;
    "message: Too many failed logins. Try again in "*) slowed=$((slowed + 1)) ;;
    *) fail "wrong password $attempt: $answer" ;;
  esac
  end_kestrix
done
failures=$(tail -n +"$((all_start + 1))" "$work/guard.log" | grep -c 'administrator login failed in session c1')
[ "$failures" -eq "$checked" ] || fail "$checked wrong passwords checked, $failures failures logged"
# The count is the session's: each failure logged carries the next number.
tail -n +"$((all_start + 1))" "$work/guard.log" | grep -o 'failure [0-9]* in a row' | awk '{print $2}' |
  awk 'NR != $1 {exit 1}' || fail "the count started again with a new Kestrix: $(grep -o 'failure [0-9]* in a row' "$work/guard.log" | tr '\n' ' ')"
[ "$slowed" -gt 0 ] || fail "no attempt was slowed"
grep -q 'accepted' "$work/guard.log" && fail "a wrong password was accepted"
grep -q 'admin mode' "$work/answers.log" && fail "a wrong password opened the administrator area"
echo "ten attempts, Kestrix killed after each: $checked checked and refused, $slowed refused unchecked" \
  "(back-off); the guard: $(grep 'login failed' "$work/guard.log" | tail -n1 | sed 's/.*: administrator/administrator/')"
passed=$((passed + 1))

row "Kestrix started again by hand with another HOME"
other=$work/other-home
make_home "$other"
start_kestrix "$other"
mark_guard
log_in wicket tundra  # the defaults, which a fresh home would take
case "$answer" in
  "message: Either Username or Password is Invalid!") guard_said "login failed in session c1 (user \"wicket\"" ||
    fail "the defaults' check was not logged as the session's" ;;
  "message: Too many failed logins. Try again in "*) ;;
  *) fail "the defaults in another home: $answer" ;;
esac
if [ "$answer" = "message: Either Username or Password is Invalid!" ]; then
  guard_said "failure $((failures + 1)) in a row" || fail "the new Kestrix's failure did not count on"
fi
echo "another HOME, the defaults: $answer"
passed=$((passed + 1))

row "the right password, once the back-off has run out"
for turn in 1 2 3 4; do
  log_in warden "$right"
  case "$answer" in
    "admin mode") break ;;
    "message: Too many failed logins. Try again in "*)
      # The back-off is what is under test: its wait, as told, is awaited.
      sleep "$(echo "$answer" | grep -o '[0-9]* second' | cut -d' ' -f1)" ;;
    *) fail "the right password: $answer" ;;
  esac
done
[ "$answer" = "admin mode" ] || fail "the right password was never taken: $answer"
wait_for 10 grep -q 'administrator login accepted in session c1 (user "warden", account nobody' \
  "$work/guard.log" || fail "the accepted login was not logged"
grep -q -e "$right" -e 'wrong-[0-9]' "$work/guard.log" "$work/bus.log" "$work/logind.log" &&
  fail "a password reached a log"
echo "the guard: $(grep 'login accepted' "$work/guard.log" | tail -n1 | sed 's/.*: administrator/administrator/')"
passed=$((passed + 1))

row "a shell's own CheckCredentials"
mark_guard
told=$(as_patron_in "$home" gdbus call --system --dest org.kestrix.Guard1 --object-path /org/kestrix/Guard1 \
  --method org.kestrix.Guard1.CheckCredentials warden "b'$right'" 2>&1)
echo "$told" | grep -q 'AccessDenied' || fail "a shell's CheckCredentials was taken: $told"
guard_said 'check credentials before Register' || fail "the shell's check was not logged as refused"
echo "the shell: $(echo "$told" | grep -o 'AccessDenied.*')"
passed=$((passed + 1))

row "a debugger attached to Kestrix's processes"
program=$(program_of)
# A process of the patron's own, which the kernel lets the patron trace.
patron_in "$home"
"${as_patron[@]}" sleep 600 &
own=$!
pids+=($own)
traced_own=$(as_patron_in "$home" gdb -p "$own" -batch -nx -ex 'info inferiors' 2>&1)
echo "$traced_own" | grep -q 'process '"$own" || fail "gdb could not trace the patron's own process: $traced_own"
for pid in "$supervisor" "$program"; do
  traced=$(as_patron_in "$home" gdb -p "$pid" -batch -nx -ex 'info inferiors' 2>&1)
  echo "$traced" | grep -q 'ptrace: Operation not permitted' ||
    fail "gdb was not refused by process $pid: $traced"
  grep -q '^TracerPid:[[:space:]]*0$' "/proc/$pid/status" || fail "process $pid is traced"
done
kill "$own"
echo "gdb -p as the patron: its own process traced; Kestrix's supervisor and program:" \
  "ptrace: Operation not permitted (ptrace_scope: $(cat /proc/sys/kernel/yama/ptrace_scope 2>/dev/null || echo none))"
passed=$((passed + 1))

row "the guard gone"
stop_guard
log_in warden "$right"
case "$answer" in
  *"checked by kestrix-guard, which cannot check them now"*"Nobody can log in"*) ;;
  *) fail "without the guard: $answer" ;;
esac
echo "without the guard: $answer"
end_kestrix
passed=$((passed + 1))

echo "$passed passed, 0 failed"
