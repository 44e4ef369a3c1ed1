#!/bin/bash
# kestrix-guard at idle: its memory, and how often it wakes while nothing
# happens (voluntary and involuntary context switches over a quiet
# interval), on a private bus set up as the system bus with a mock logind
# (python3-dbusmock) holding 50 sessions, each a patron's (learnt at the
# guard's start; none has a Kestrix, so RegisterWithinSeconds is set past
# the interval). Needs root. Prints figures only.
#   bench/guard_idle.sh BUILD_DIR        KESTRIX_BENCH_GUARD_IDLE_SECONDS=N (default 10)
build=$(cd "${1:?usage: bench/guard_idle.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
seconds=${KESTRIX_BENCH_GUARD_IDLE_SECONDS:-10}
if [ "$(id -u)" -ne 0 ]; then
  echo "guard idle: not root, not measured"
  exit 0
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
wait_for() {
  for _ in $(seq 1 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
sed -e "s|@SOCKET@|$work/bus.socket|" -e "s|@POLICY@|$source_dir/packaging/org.kestrix.Guard1.conf|" \
  "$source_dir/tests/guard/bus.conf.in" >"$work/bus.conf"
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile 2>/dev/null &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus.socket"
wait_for test -S "$work/bus.socket" || { echo "guard idle: no bus"; exit 0; }
owner() { dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q 'boolean true'; }
/usr/bin/python3 -m dbusmock --system --template logind >/dev/null 2>&1 &
pids+=($!)
wait_for owner org.freedesktop.login1 || { echo "guard idle: no mock logind"; exit 0; }
sessions=${KESTRIX_BENCH_GUARD_SESSIONS:-50}
for i in $(seq 1 "$sessions"); do
  dbus-send --system --print-reply --dest=org.freedesktop.login1 /org/freedesktop/login1 \
    org.freedesktop.DBus.Mock.AddSession "string:c$i" string:seat0 uint32:65534 \
    string:nobody boolean:true >/dev/null || { echo "guard idle: AddSession"; exit 0; }
done
mkdir -m 755 "$work/etc"
printf 'PatronUsers = nobody\nRegisterWithinSeconds = 300\n' >"$work/etc/guard.conf"
chmod 644 "$work/etc/guard.conf"
"$build/guard/kestrix-guard" --config "$work/etc/guard.conf" 2>/dev/null &
guard=$!
pids+=($guard)
wait_for owner org.kestrix.Guard1 || { echo "guard idle: the guard did not start"; exit 0; }
field() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$guard/status"; }
# Summed over every thread (QtDBus has one of its own).
switches() { cat /proc/"$guard"/task/*/status | awk -v key="$1:" '$1 == key {n += $2} END {print n}'; }
sleep 1  # the start-up settles
voluntary=$(switches voluntary_ctxt_switches)
involuntary=$(switches nonvoluntary_ctxt_switches)
sleep "$seconds"  # the quiet interval measured
rollup() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$guard/smaps_rollup"; }
echo "guard idle: $sessions sessions known"
echo "guard idle: VmRSS $(field VmRSS) kB (Pss $(rollup Pss) kB, private" \
  "$(($(rollup Private_Clean) + $(rollup Private_Dirty))) kB: the rest is shared libraries)," \
  "threads $(field Threads)"
echo "guard idle: over ${seconds} s, $(($(switches voluntary_ctxt_switches) - voluntary)) voluntary and" \
  "$(($(switches nonvoluntary_ctxt_switches) - involuntary)) involuntary context switches, all threads"
