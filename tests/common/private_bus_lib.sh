# The private bus that stands for the system bus in the tests of the guard
# and of the desk, with logind as python3-dbusmock's template on it.
# Sourced after tests/gui/x11_test_lib.sh (its $work, $pids, wait_for, fail).
#   start_private_system_bus TEMPLATE POLICY [DESK_POLICY]
#                      dbus-daemon from the bus.conf.in TEMPLATE (its socket
#                      in $work) with the guard's POLICY file and, where the
#                      template names it, DESK_POLICY; DBUS_SYSTEM_BUS_ADDRESS
#                      exported for everything started after it
#   start_mock_logind  logind as the mock's template, without a display of
#                      its own; the calls it takes in $work/logind-calls.txt
#   bus ARGS...        dbus-send --system --print-reply
#   mock ARGS...       the same, to the mock logind
#   has_owner NAME     whether a connection owns NAME on the bus
#   run_guard CONF [OPTIONS...]
#                      the guard ($guard, as root) with CONF, its log in
#                      $work/guard.log, once it owns its name; $guard_pid
#   stop_guard         ends it, once its name is free
#   mark_guard         the guard's log from here on is what guard_new
#                      prints and guard_said TEXT looks in

bus() { dbus-send --system --print-reply "$@"; }
mock() { bus --dest=org.freedesktop.login1 "$@"; }
has_owner() {
  bus --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
    "string:$1" | grep -q 'boolean true'
}

start_private_system_bus() {
  local template=$1 policy=$2 desk_policy=${3:-}
  sed -e "s|@SOCKET@|$work/bus.socket|" -e "s|@POLICY@|$policy|" \
    -e "s|@DESK_POLICY@|$desk_policy|" "$template" >"$work/bus.conf"
  dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
  pids+=($!)
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus.socket"
  wait_for 20 test -S "$work/bus.socket" || fail "the private bus did not start"
}

start_mock_logind() {
  # Without a display of its own the mock's sessions have none until a
  # test sets one.
  env -u DISPLAY "${python:-/usr/bin/python3}" -m dbusmock --system --template logind \
    -l "$work/logind-calls.txt" >"$work/logind.log" 2>&1 &
  pids+=($!)
  wait_for 30 has_owner org.freedesktop.login1 || fail "the mock logind did not start"
}

guard_pid=
run_guard() {
  local conf=$1
  shift
  "$guard" --config "$conf" --log-stderr "$@" >>"$work/guard.log" 2>&1 &
  guard_pid=$!
  pids+=($guard_pid)
  wait_for 30 has_owner org.kestrix.Guard1 || fail "the guard did not take its name"
}
stop_guard() {
  kill "$guard_pid"
  wait "$guard_pid"
  wait_for 30 eval '! has_owner org.kestrix.Guard1' || fail "the guard kept its name"
}
guard_lines=0
mark_guard() { guard_lines=$(wc -l <"$work/guard.log"); }
guard_new() { tail -n +"$((guard_lines + 1))" "$work/guard.log"; }
guard_said() { guard_new | grep -q -- "$1"; }
