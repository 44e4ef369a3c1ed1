#!/bin/bash
# Between patrons end to end: the guard as root on a private bus set up as
# the system bus (with the guard's own policy file), logind as a
# python3-dbusmock template whose sessions the test adds and removes (and
# whose signals it emits), a throw-away patron account made with useradd,
# its home and the template under the test's folder. Rows: no reset while
# the account has a session; the session ended → the account's processes
# ended, its files in /dev/shm gone, the home made the template again and
# kestrix-login-hold let go; a reset that cannot finish (an immutable file)
# → the login held and why logged; "next patron" from the session's
# registered program ends the session; a session left closing (a program
# running on after the patron logged out) counts as ended at the next login; LoginReady refused to others than
# root; the guard not running → the login waits its limit and goes ahead.
#   between_patrons_test.sh GUARD LOGIN_HOLD POLICY BUS_CONF_TEMPLATE
# Needs root; skipped (status 77) otherwise.
set -u

for built in "$1" "$2"; do
  if [ ! -x "$built" ]; then
    echo "SKIP: $built is not built"
    exit 77
  fi
done
guard=$(realpath "$1")
hold=$(realpath "$2")
policy=$(realpath "$3")
bus_template=$(realpath "$4")
source "$(dirname "${BASH_SOURCE[0]}")/../gui/x11_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../common/private_bus_lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the guard resets homes as root; run as root"
  exit 77
fi
python=/usr/bin/python3
require_tools "dbus, util-linux, passwd, e2fsprogs" dbus-daemon dbus-send setpriv useradd userdel chattr
"$python" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing"

chmod 755 "$work"
patron=kxb$$
home=$work/home
# A number nothing uses: no entry, no process anywhere (a container on this
# machine has accounts of its own).
for try in $(seq 200); do
  uid=$((62000 + (RANDOM % 3000)))
  getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null || pgrep -U "$uid" >/dev/null || break
done
useradd -u "$uid" -U -M -d "$home" -s /usr/sbin/nologin "$patron" || fail "useradd"
uid=$(id -u "$patron")
gid=$(id -g "$patron")
immutable=
stop_programs() {
  [ -n "$immutable" ] && chattr -i "$immutable" 2>/dev/null
  pkill -KILL --ns $$ -U "$uid" 2>/dev/null
  rm -f "/dev/shm/kestrix-test-$patron" "/dev/shm/kestrix-test-root-$$"
  userdel "$patron" 2>/dev/null
}

# ---- the template and what a patron leaves
template=$work/template
mkdir -p "$template/.config/app" "$template/Documents"
printf '# the site\n' >"$template/.bashrc"
printf 'history=off\n' >"$template/.config/app/settings"
chmod 600 "$template/.config/app/settings"
chmod 700 "$template/Documents"
template_picture() { (cd "$template" && find . -mindepth 1 -printf '%p %M %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
home_picture() { (cd "$home" && find . -mindepth 1 -printf '%p %M %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
template_before=$(template_picture)

leave_things() {
  mkdir -p "$home/Downloads" "$home/.config/autostart"
  echo "statement" >"$home/Downloads/statement.pdf"
  printf '[Desktop Entry]\nHidden=true\n' >"$home/.config/autostart/kestrix.desktop"
  ln -sfn /etc "$home/etc-link"
  chown -hR "$uid:$gid" "$home"
  echo left >"/dev/shm/kestrix-test-$patron"
  chown "$uid:$gid" "/dev/shm/kestrix-test-$patron"
  echo kept >"/dev/shm/kestrix-test-root-$$"
}
mkdir -p "$home"
chown "$uid:$gid" "$home"
chmod 710 "$home"
home_inode=$(stat -c '%i %u %a' "$home")
leave_things

# ---- the bus, logind, the guard
start_private_system_bus "$bus_template" "$policy"
start_mock_logind
# A session of the patron: added to the mock, SessionNew emitted.
add_session() {
  mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddSession string:"$1" string:seat0 \
    "uint32:$uid" string:"$patron" boolean:true >/dev/null || fail "AddSession $1"
  emit SessionNew "$1"
}
# The session ended: gone from the mock, SessionRemoved emitted.
remove_session() {
  mock "/org/freedesktop/login1/session/$1" org.freedesktop.DBus.Mock.RemoveObject \
    "objpath:/org/freedesktop/login1/session/$1" >/dev/null 2>&1 ||
    mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.RemoveObject \
      "objpath:/org/freedesktop/login1/session/$1" >/dev/null || fail "RemoveObject $1"
  emit SessionRemoved "$1"
}
emit() {
  "$python" - "$1" "$2" <<'PY' || fail "emitting $1"
import sys, dbus
bus = dbus.SystemBus()
mock = bus.get_object('org.freedesktop.login1', '/org/freedesktop/login1')
path = dbus.ObjectPath('/org/freedesktop/login1/session/' + sys.argv[2])
mock.EmitSignal('org.freedesktop.login1.Manager', sys.argv[1], 'so', [sys.argv[2], path],
                dbus_interface='org.freedesktop.DBus.Mock')
PY
}
add_session c1

# A process the patron left running, in a group of its own.
setpriv --reuid="$uid" --regid="$gid" --clear-groups setsid sh -c 'trap "" TERM HUP; while :; do sleep 1; done' \
  >/dev/null 2>&1 &
left_behind=$!
disown "$left_behind"
wait_for 10 pgrep --ns $$ -U "$uid" -x sleep || fail "the patron's process did not start"

# The "Kestrix" of the next-patron row is python: the program whose
# processes register.
printf '# the test\nPatronUsers = %s\nResetHomeFrom = %s\nProgram = %s\n' "$patron" "$template" \
  "$(readlink -f "$python")" >"$work/guard.conf"
chmod 644 "$work/guard.conf"
start_guard() { run_guard "$work/guard.conf"; }
# kestrix-login-hold as pam_exec runs it; its status in $held_status.
hold_login() {
  PAM_TYPE=account PAM_USER="$patron" "$hold" --limit "$1" >>"$work/hold.log" 2>&1
  held_status=$?
}
hold_lines=0
mark_hold() { hold_lines=$(wc -l <"$work/hold.log" 2>/dev/null || echo 0); }
hold_said() { tail -n +"$((hold_lines + 1))" "$work/hold.log" | grep -q -- "$1"; }
touch "$work/hold.log"

start_guard
wait_for 30 grep -q "between patrons: 1 patron accounts" "$work/guard.log" || fail "the guard did not take the patron account"

# ---- row: a session is open, nothing is reset and the login is held
mark_hold
hold_login 1
[ "$held_status" -eq 1 ] || fail "a login was let go while the account's session is open"
hold_said "session of the account" || fail "the held login did not say why"
[ -e "$home/Downloads/statement.pdf" ] || fail "the home was reset while its session was open"
echo "row session open: login held, home untouched"

# ---- row: the session ends; processes ended, the home made the template
mark_guard
started=$(date +%s%N)
remove_session c1
wait_for 60 guard_said "the home is ready" || fail "the home was not made ready"
ready=$(date +%s%N)
mark_hold
hold_login 5
[ "$held_status" -eq 0 ] || fail "the login of a ready home was held"
kill -0 "$left_behind" 2>/dev/null && fail "the patron's process was left running"
pgrep --ns $$ -U "$uid" >/dev/null && fail "processes of the patron are left: $(pgrep -a --ns $$ -U "$uid")"
grep -q "TerminateUser $uid" "$work/logind-calls.txt" || fail "logind's TerminateUser was not called"
[ -e "/dev/shm/kestrix-test-$patron" ] && fail "the patron's file in /dev/shm is left"
[ "$(cat "/dev/shm/kestrix-test-root-$$")" = kept ] || fail "another account's file in /dev/shm was touched"
[ "$(home_picture)" = "$(template_picture)" ] || fail "the home is not the template: $(diff <(home_picture) <(template_picture))"
[ -z "$(find "$home" -mindepth 1 \( ! -uid "$uid" -o ! -gid "$gid" \))" ] || fail "files of the home are not the account's"
[ "$(stat -c '%i %u %a' "$home")" = "$home_inode" ] || fail "the home itself changed"
[ "$(template_picture)" = "$template_before" ] || fail "the template changed"
tail -n +"$((guard_lines + 1))" "$work/guard.log" | grep "the home is ready" | grep -q statement &&
  fail "the log names a file"
echo "row session ended: home ready in $(((ready - started) / 1000000)) ms, processes ended, login let go"
echo "  guard: $(grep 'the home is ready' "$work/guard.log" | tail -n1 | sed 's/^.*between patrons/between patrons/')"

# ---- row: a reset that cannot finish holds the next login
add_session c2
leave_things
immutable=$home/Downloads/kept-by-the-file-system
echo x >"$immutable"
if chattr +i "$immutable" 2>/dev/null; then
  mark_guard
  remove_session c2
  wait_for 60 guard_said "could not finish" || fail "the failed reset was not logged"
  guard_said "Operation not permitted" || fail "the log does not say why the reset failed"
  mark_hold
  hold_login 2
  [ "$held_status" -eq 1 ] || fail "the login was let go after a reset that could not finish"
  hold_said "could not finish" || fail "the held login did not say why"
  [ -e "$home/.bashrc" ] && fail "a home that could not be reset looks clean"
  [ -e "$home/Downloads/statement.pdf" ] && fail "the patron's files were left beside the immutable one"
  [ "$(template_picture)" = "$template_before" ] || fail "the template changed"
  echo "row immutable file: reset not finished, login held, logged"
  chattr -i "$immutable"
else
  echo "row immutable file: skipped (this file system keeps no immutable flag)"
fi
immutable=

# ---- row: LoginReady is root's alone
if setpriv --reuid="$uid" --regid="$gid" --clear-groups dbus-send --system --print-reply \
  --dest=org.kestrix.Guard1 /org/kestrix/Guard1/BetweenPatrons \
  org.kestrix.Guard1.BetweenPatrons.LoginReady "string:$patron" >/dev/null 2>&1; then
  fail "the patron's account could ask LoginReady"
fi
echo "row LoginReady from the patron's account: refused"

# ---- row: "next patron" from the session's registered program ends the session
add_session c3
mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddMethod string:org.freedesktop.login1.Manager \
  string:GetSessionByPID string:u string:o \
  "string:ret = dbus.ObjectPath('/org/freedesktop/login1/session/c3')" >/dev/null || fail "AddMethod GetSessionByPID"
calls_before=$(wc -l <"$work/logind-calls.txt")
setpriv --reuid="$uid" --regid="$gid" --clear-groups "$python" - >"$work/next.log" 2>&1 <<'PY' || fail "NextPatron was refused"
import dbus
guard = dbus.SystemBus().get_object('org.kestrix.Guard1', '/org/kestrix/Guard1')
try:
    guard.NextPatron(dbus_interface='org.kestrix.Guard1')
    raise SystemExit('NextPatron was taken before Register')
except dbus.exceptions.DBusException:
    pass
guard.Register(dbus_interface='org.kestrix.Guard1')
guard.NextPatron(dbus_interface='org.kestrix.Guard1')
PY
wait_for 10 eval 'tail -n +$((calls_before + 1)) "$work/logind-calls.txt" | grep -q "TerminateSession \"c3\""' ||
  fail "NextPatron did not end the session"
echo "row next patron: refused before Register, then TerminateSession c3"
remove_session c3
wait_for 60 eval 'grep -c "the home is ready" "$work/guard.log" | grep -q 2' || fail "no reset after next patron"

# ---- row: a session left closing (the patron logged out while a program of
# theirs runs on, so logind keeps the session) holds no reset: the next
# login's check finds it closing, and the home is made ready for it
add_session c4
leave_things
setpriv --reuid="$uid" --regid="$gid" --clear-groups setsid sh -c 'trap "" TERM HUP; while :; do sleep 1; done' \
  >/dev/null 2>&1 &
left_behind=$!
disown "$left_behind"
wait_for 10 pgrep --ns $$ -U "$uid" -x sleep || fail "the patron's process did not start"
mark_guard
mark_hold
hold_login 1
[ "$held_status" -eq 1 ] || fail "a login was let go while the account's session is open"
mock /org/freedesktop/login1/session/c4 org.freedesktop.DBus.Properties.Set \
  string:org.freedesktop.login1.Session string:State variant:string:closing >/dev/null ||
  fail "setting the session's state"
mark_hold
hold_login 30
[ "$held_status" -eq 0 ] || fail "the login after a closing session was held: $(tail -n 3 "$work/hold.log")"
guard_said "the home is ready" || fail "the login went ahead without a reset"
kill -0 "$left_behind" 2>/dev/null && fail "the patron's process was left running"
[ "$(home_picture)" = "$(template_picture)" ] || fail "the home is not the template: $(diff <(home_picture) <(template_picture))"
echo "row session left closing: the next login's check reset the home, the process ended"
remove_session c4

# ---- row: the guard not running; the login waits its limit and goes ahead
kill "$guard_pid"
wait "$guard_pid"
mark_hold
before=$SECONDS
hold_login 2
[ "$held_status" -eq 0 ] || fail "without the guard the login did not go ahead"
[ $((SECONDS - before)) -ge 2 ] || fail "without the guard the login did not wait its limit"
hold_said "goes ahead without a reset" || fail "the login going ahead was not said"
echo "row guard not running: the login waited 2 s and went ahead, logged"
echo "PASS"
