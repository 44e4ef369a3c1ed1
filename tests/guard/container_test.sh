#!/bin/bash
# kestrix-guard against the real systemd and logind. Boots this machine's own
# Debian system in a container (systemd-nspawn --boot on the host's / bound
# read-only under a tmpfs overlay: a real systemd as PID 1, a real system
# bus, a real logind, pure cgroup v2), installs the package the test
# command's package step built, enables kestrix-guard under its own unit
# (its sandbox, and its watchdog where the unit has one) and drives rows
# against the real services, with the installed kestrix guarded (NT security
# on in the system-wide settings file) on an Xvfb in a patron's logind
# session started through PAM (openbox as the session's program):
#   - the guard runs under its unit's sandbox and is never restarted;
#   - a guarded Kestrix killed: logind's Lock signal for the session (the
#     time from the kill is printed);
#   - a run started by clicks (xdotool): all of it in its real transient
#     scope, and ended when Kestrix is killed;
#   - a run whose program kills its own keeper (and leaves its process
#     group): ended at its time;
#   - OnKestrixEnd=terminate: the session ended;
#   - a patron session without Kestrix is locked (when the installed guard
#     knows PatronUsers=; otherwise a SKIP line);
#   - between patrons (when the package has kestrix-login-hold): a patron's
#     files in the home and /tmp and a background process, the session
#     ended, the next login held by the PAM step until the home is the
#     template again, with the process and the /tmp file gone.
#   container_test.sh PACKAGE.deb
# Needs root. Where the container cannot be made or does not boot, says why
# and ends with status 77 (skipped). A killed earlier run's container,
# mounts and cgroups are swept first.
set -u

deb=$(realpath "$1")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/../gui/x11_test_lib.sh"

skip() {
  echo "SKIP ($(basename "$0")): $*"
  exit 77
}

# Milliseconds from the time $1 to the time $2 (seconds since the epoch).
ms_between() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%d", (to - from) * 1000 }'; }

[ "$(id -u)" -eq 0 ] || skip "the container is booted by root; run as root"
[ -f "$deb" ] || fail "no package at $1 (the test command's package step makes it)"
require_tools "systemd-container, libpam-systemd, util-linux, dbus, xvfb, x11-utils, xdotool, openbox, procps" \
  systemd-nspawn nsenter setpriv mountpoint busctl dbus-monitor Xvfb xdpyinfo xdotool openbox pgrep

# Where each run keeps its container: state/PID (a tmpfs holding the
# overlay's upper layer and the merged root), and a cgroup of that name
# under each of the host's hierarchies that nspawn uses.
state=/run/kestrix-container-test
cgroup2=$(awk '$9 == "cgroup2" {print $5; exit}' /proc/self/mountinfo)
named=$(awk '$9 == "cgroup" && $NF ~ /(^|,)name=systemd(,|$)/ {print $5; exit}' /proc/self/mountinfo)
[ -n "$cgroup2" ] || skip "no cgroup2 filesystem is mounted on this machine; the container's systemd needs one"
hierarchies="$cgroup2 $named"

# Ends everything of the container of run $1 and removes what it left.
teardown() {
  local run=$1 hierarchy group
  group=$cgroup2/kestrix-container-test-$run
  if [ -d "$group" ]; then
    echo 1 >"$group/cgroup.kill" 2>/dev/null
    wait_for 30 grep -qx 'populated 0' "$group/cgroup.events" ||
      echo "warning: processes of container $run are left in $group" >&2
  fi
  for hierarchy in $hierarchies; do
    group=$hierarchy/kestrix-container-test-$run
    [ -d "$group" ] && find "$group" -depth -type d -exec rmdir {} + 2>/dev/null
  done
  if [ -d "$state/$run" ]; then
    mountpoint -q "$state/$run/root" && umount "$state/$run/root"
    mountpoint -q "$state/$run" && umount "$state/$run"
    rmdir "$state/$run"
  fi
}
# A container whose test is no longer running (killed) is swept.
for left in "$state"/*/ "$cgroup2"/kestrix-container-test-*/ ${named:+"$named"/kestrix-container-test-*/}; do
  [ -d "$left" ] || continue
  run=$(basename "$left")
  run=${run#kestrix-container-test-}
  if kill -0 "$run" 2>/dev/null && grep -qa container_test "/proc/$run/cmdline" 2>/dev/null; then
    continue
  fi
  echo "sweeping the container left by run $run"
  teardown "$run"
done

# At the end: the container's processes first (its PID 1 taken down with
# its cgroup takes every process of its PID namespace along), then mounts.
nspawn_pid=
stop_programs() {
  # Asked to power off first (a second or two), then whatever is left killed.
  if [ -n "$nspawn_pid" ] && kill -TERM "$nspawn_pid" 2>/dev/null; then
    wait_for 20 eval '! kill -0 "$nspawn_pid"'
  fi
  teardown $$
  [ -n "$nspawn_pid" ] && wait "$nspawn_pid" 2>/dev/null
}

# ---- the container's root: the host's / under a tmpfs
base=$state/$$
root=$base/root
mkdir -p "$base"
mount -t tmpfs -o mode=755 kestrix-container "$base" || skip "cannot mount a tmpfs on $base"
mkdir "$base/upper" "$base/work" "$root"
mount -t overlay kestrix-container -o "lowerdir=/,upperdir=$base/upper,workdir=$base/work" "$root" ||
  skip "cannot mount an overlay of / (overlayfs missing or refused here)"
[ -x "$root/lib/systemd/systemd" ] || skip "this machine has no systemd installed to boot (package systemd)"

# Booted into a target of its own: the system bus, logind and user sessions,
# none of the services this machine has enabled for itself.
cat >"$root/etc/systemd/system/kestrix-test.target" <<'UNIT'
[Unit]
Description=Kestrix's container test
Requires=basic.target
Wants=dbus.service systemd-logind.service systemd-user-sessions.service
After=basic.target dbus.service systemd-logind.service systemd-user-sessions.service
AllowIsolate=yes
UNIT
# The package's manual pages need no index rebuilt (slow over a whole system).
rm -f "$root/var/lib/man-db/auto-update"
cp "$deb" "$root/var/tmp/kestrix.deb"
mkdir -p "$root/usr/local/libexec"
cp "$here/container_session.py" "$root/usr/local/libexec/kestrix-test-session"

# ---- boot
# The host's PID 1 need not be systemd: nspawn is not registered with a
# machine manager and keeps the cgroup it is started in, one of its own.
for hierarchy in $hierarchies; do
  mkdir -p "$hierarchy/kestrix-container-test-$$" || skip "cannot make a cgroup under $hierarchy"
done
(
  for hierarchy in $hierarchies; do
    echo "$BASHPID" >"$hierarchy/kestrix-container-test-$$/cgroup.procs" || exit 1
  done
  # A killed test takes the container along.
  exec env SYSTEMD_NSPAWN_UNIFIED_HIERARCHY=1 setpriv --pdeathsig TERM systemd-nspawn --quiet \
    --boot --directory="$root" --machine="kestrix-test-$$" --register=no --keep-unit \
    --private-network --tmpfs=/tmp --console=read-only -- systemd.unit=kestrix-test.target
) </dev/null >"$work/boot.log" 2>&1 &
nspawn_pid=$!

# The container's PID 1: the process of its cgroup that is PID 1 in its own namespace.
container_init() {
  local pid
  for pid in $(find "$cgroup2/kestrix-container-test-$$" -name cgroup.procs -exec cat {} + 2>/dev/null); do
    grep -Eq '^NSpid:.*[[:space:]]1$' "/proc/$pid/status" 2>/dev/null && { echo "$pid"; return 0; }
  done
  return 1
}
booted() {
  local pid
  pid=$(container_init) || return 1
  init=$pid
  nsenter -t "$init" -a systemctl is-system-running 2>/dev/null | grep -Eqx 'running|degraded'
}
init=
started=$(date +%s.%N)
if ! wait_for 90 booted; then
  kill -0 "$nspawn_pid" 2>/dev/null || skip "systemd-nspawn ended before the container booted: $(tail -n 5 "$work/boot.log")"
  skip "the container did not reach running within 90 s: $(tail -n 5 "$work/boot.log")"
fi
echo "figure: the container booted in $(ms_between "$started" "$(date +%s.%N)") ms"

# Runs a command inside the container, as its root, with a clean environment.
inside() {
  nsenter -t "$init" -a env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"
}
# A failure shows the end of the container's journal and its windows as well.
fail_outside=$(declare -f fail | sed '1s/^fail/fail_with_logs/')
eval "$fail_outside"
fail() {
  inside journalctl --no-pager -o short-monotonic -n 60 >"$work/journal.log" 2>&1
  inside env DISPLAY=:0 xdotool search --onlyvisible --name . getwindowname %@ >"$work/windows.log" 2>&1
  inside ps -e -o pid=,ppid=,user=,cgroup:60=,args= >"$work/processes.log" 2>&1
  fail_with_logs "$@"
}
inside systemctl --failed --no-legend --no-pager >"$work/failed-units.log"
bus_get() { inside busctl get-property org.freedesktop.login1 "$1" org.freedesktop.login1.Session "$2"; }

# ---- the package, the patron, the display
inside dpkg --install /var/tmp/kestrix.deb >"$work/dpkg.log" 2>&1 ||
  fail "dpkg --install in the container (whose packages are this machine's) failed"
inside useradd --create-home --user-group patron || fail "useradd patron"
mkdir -p "$root/etc/xdg/Kestrix"
printf '[ControlSettings]\nchkNTValue=1\n' >"$root/etc/xdg/Kestrix/Kestrix.ini"
inside systemd-run --quiet --unit=kestrix-test-display Xvfb :0 -ac -nolisten tcp -noreset \
  -screen 0 1024x768x24 || fail "Xvfb in the container"
wait_for 30 inside env DISPLAY=:0 xdpyinfo || fail "the container's Xvfb does not answer"

# logind's Lock signals, each with its time and the session's path.
inside dbus-monitor --system \
  "type='signal',interface='org.freedesktop.login1.Session',member='Lock'" >"$work/lock-signals.txt" 2>&1 &
monitor=$!
pids+=("$monitor")
wait_for 30 grep -q NameLost "$work/lock-signals.txt" || fail "dbus-monitor did not start"
# The time of the first Lock of the session at path $1, or nothing.
lock_time() {
  grep "^signal .* path=$1; .*member=Lock" "$work/lock-signals.txt" | head -n1 |
    grep -o 'time=[0-9.]*' | cut -d= -f2
}
locked() { [ -n "$(lock_time "$1")" ]; }

# ---- the guard under its unit
guard_log() { inside journalctl --quiet --no-pager -o cat -t kestrix-guard; }
# Writes guard.conf from the lines given and (re)starts the guard under its unit.
configure_guard() {
  mkdir -p "$root/etc/kestrix"
  printf '# the container test\nRestartWindowSeconds = 2\nGraceSeconds = 1\n' >"$root/etc/kestrix/guard.conf"
  printf '%s\n' "$@" >>"$root/etc/kestrix/guard.conf"
  chmod 644 "$root/etc/kestrix/guard.conf"
  inside systemctl enable --quiet kestrix-guard 2>/dev/null || fail "systemctl enable kestrix-guard"
  inside systemctl restart kestrix-guard || fail "kestrix-guard did not start: $(guard_log | tail -n 5)"
}

# ---- patron sessions: opened through PAM as a display manager does
# (container_session.py: the X display as logind's Display, type x11, class
# user), openbox as the session's program, Kestrix started by it.
sessions=0
session_unit=
session_id=
session_path=
start_session() {
  sessions=$((sessions + 1))
  session_unit=kestrix-test-session-$sessions
  local program=(openbox)
  [ "$1" = with-kestrix ] && program+=(--startup /usr/bin/kestrix)
  # Or a program of the test's own, with its arguments.
  [ "${1#/}" != "$1" ] && program=("$@")
  inside systemd-run --quiet --unit="$session_unit" /usr/local/libexec/kestrix-test-session patron :0 \
    "${program[@]}" || fail "systemd-run of the patron's session"
  # The session's leader (the helper) once logind has its session.
  session_of_leader() {
    local leader
    leader=$(inside systemctl show -P MainPID "$session_unit")
    [ -n "$leader" ] && [ "$leader" != 0 ] || return 1
    session_path=$(inside busctl call org.freedesktop.login1 /org/freedesktop/login1 \
      org.freedesktop.login1.Manager GetSessionByPID u "$leader" 2>/dev/null | cut -d'"' -f2)
    [ -n "$session_path" ]
  }
  wait_for 30 session_of_leader || fail "logind knows no session of the patron's program"
  session_id=$(bus_get "$session_path" Id | cut -d'"' -f2)
  [ "$(bus_get "$session_path" Class)" = 's "user"' ] && [ "$(bus_get "$session_path" Type)" = 's "x11"' ] &&
    [ "$(bus_get "$session_path" Display)" = 's ":0"' ] ||
    fail "session $session_id is not a user's x11 session on :0: $(inside loginctl show-session "$session_id")"
}
# Ends the session and everything in it (what is left of Kestrix too).
end_session() {
  inside loginctl terminate-session "$session_id" 2>/dev/null
  inside systemctl stop "$session_unit" 2>/dev/null
  wait_for 30 eval '! bus_get "$session_path" Id' || fail "session $session_id outlived its program"
}
registered() { guard_log | grep -Eq "registered .*session ${session_id}([^0-9]|\$)"; }
# The supervisor (openbox's child) and the windows' process (the supervisor's).
kestrix_processes() {
  local leader openbox supervisor
  leader=$(inside systemctl show -P MainPID "$session_unit")
  openbox=$(inside pgrep -P "$leader" -x openbox) || return 1
  supervisor=$(inside pgrep -P "$openbox" -x kestrix) || return 1
  echo "$supervisor $(inside pgrep -P "$supervisor" -x kestrix)"
}
start_guarded_kestrix() {
  start_session with-kestrix
  wait_for 60 registered || fail "Kestrix of session $session_id did not register with the guard"
  wait_for 30 kestrix_processes || fail "no supervisor and windows' process of Kestrix"
}

passed=0
row() { echo "-- $1"; }

configure_guard
row "the guard under its unit's sandbox"
guard_pid=$(inside systemctl show -P MainPID kestrix-guard)
[ "$(inside systemctl show -P ActiveState kestrix-guard)" = active ] || fail "kestrix-guard is not active"
status=$(inside cat "/proc/$guard_pid/status")
grep -Eq '^NoNewPrivs:[[:space:]]+1$' <<<"$status" || fail "the guard runs without NoNewPrivileges"
grep -Eq '^Seccomp:[[:space:]]+2$' <<<"$status" || fail "the guard runs without its system call filter"
watchdog=$(inside systemctl show -P WatchdogUSec kestrix-guard)
echo "the guard: process $guard_pid, $(grep -E '^CapBnd' <<<"$status" | tr -s '\t ' ' '), watchdog ${watchdog:-none}"
passed=$((passed + 1))

row "a guarded Kestrix killed: the real logind locks the session"
start_guarded_kestrix
processes=$(kestrix_processes)
killed=$(date +%s.%N)
inside kill -KILL $processes
wait_for 60 locked "$session_path" || fail "no Lock signal for session $session_id after the kill"
echo "figure: logind's Lock of the session $(ms_between "$killed" "$(lock_time "$session_path")") ms" \
  "after the kill (restart window 2 s)"
guard_log | grep -Eq "session ${session_id}[^0-9].*lock" || fail "the guard did not say why it locked"
end_session
passed=$((passed + 1))

# ---- runs, started by a person's clicks (xdotool) on the main window
# NT security off in the system-wide settings file for these rows; slot I
# offers a program that forks (one child in a session of its own), and kills
# its own keeper when told.
cat >"$root/usr/local/bin/kestrix-test-run" <<'SCRIPT'
#!/bin/sh
sleep 1800 &
setsid sleep 1801 &
[ "$1" = kill-keeper ] && kill -KILL $PPID
wait
SCRIPT
chmod 755 "$root/usr/local/bin/kestrix-test-run"
on_display() { inside env DISPLAY=:0 "$@"; }
run_scope() { inside systemctl list-units --plain --no-legend --state=active 'kestrix-run-*.scope' | awk '{print $1}'; }
# The run's processes: its keeper, the program and the program's children.
run_processes() {
  { inside pgrep -u patron -x kestrix-run
    inside pgrep -u patron -f '^(/bin/sh /usr/local/bin/kestrix-test-run|sleep 180[01])'; } | sort -n
}
left_of_run() { inside ps -o pid=,args= -p "$(paste -sd, <<<"$run_pids")" 2>/dev/null; }
# Starts a session whose Kestrix runs slot I for $1 seconds with the
# program's argument $2, and waits for Kestrix to say it started.
start_run() {
  cat >"$root/etc/xdg/Kestrix/Kestrix.ini" <<INI
[TextSettings]
txtHoursText=00
txtMinutesText=$(printf %02d $(($1 / 60)))
txtSecondsText=$(printf %02d $(($1 % 60)))
txtProgramText=/usr/local/bin/kestrix-test-run $2
txtTitleText=Forks
[ControlSettings]
chkStartProgramValue=1
chkProgramVisible=True
lblTitleVisible=True
picProgramsVisible=True
INI
  start_session with-kestrix
  wait_for 60 registered || fail "Kestrix of session $session_id did not register with the guard"
  runs_before=$(runs_started)
  wait_for 30 on_display xdotool search --onlyvisible --name '^Kestrix$' || fail "no Kestrix window was mapped"
  local window
  window=$(on_display xdotool search --onlyvisible --name '^Kestrix$' | head -n1)
  # Slot I's tick box and "start", in pixels of the 320x158 window (15 twips a pixel).
  on_display xdotool mousemove --window "$window" 24 65 click 1
  on_display xdotool mousemove --window "$window" 288 64 click 1
  wait_for 30 eval '[ "$(runs_started)" -gt "$runs_before" ]' || fail "Kestrix did not start the run"
}
runs_started() { inside journalctl --quiet --no-pager -o cat -t kestrix | grep -c 'run started: slot="I"'; }
end_runs() {
  end_session
  printf '[ControlSettings]\nchkNTValue=1\n' >"$root/etc/xdg/Kestrix/Kestrix.ini"
}

row "a run in its real transient scope ends with a killed Kestrix"
start_run 1800 ""
wait_for 30 eval '[ "$(inside pgrep -u patron -f "^sleep 180[01]$" | wc -l)" -eq 2 ]' ||
  fail "the run's program did not start its children"
run_pids=$(run_processes)
wait_for 30 eval '[ -n "$(run_scope)" ]' || fail "no run in a kestrix-run scope after start was pressed"
scope=$(run_scope)
scope_group=$(inside systemctl show -P ControlGroup "$scope")
in_scope() { inside cat "/sys/fs/cgroup$scope_group/cgroup.procs" 2>/dev/null | sort -n; }
wait_for 10 eval '[ "$(in_scope | wc -l)" -ge 4 ]'
outside=$(comm -23 <(echo "$run_pids") <(in_scope) | paste -sd,)
echo "the run: processes $(paste -sd, <<<"$run_pids"); in $scope: $(in_scope | paste -sd,)"
processes=$(kestrix_processes) || fail "no supervisor and windows' process of Kestrix"
killed=$(date +%s.%N)
inside kill -KILL $processes
wait_for 30 eval '[ -z "$(left_of_run)" ]'
ended=$(date +%s.%N)
left=$(left_of_run | paste -sd,)
[ -z "$outside" ] && [ -z "$left" ] ||
  fail "processes of the run outside its scope: ${outside:-none}; left 30 s after the kill: ${left:-none}"
echo "figure: the run ended $(ms_between "$killed" "$ended") ms after the kill"
wait_for 30 eval '[ -z "$(run_scope)" ]' || fail "the run's scope $scope outlived it"
locked "$session_path" && fail "the session of an unguarded Kestrix was locked"
end_runs
passed=$((passed + 1))

row "a run whose program kills its own keeper ends at its time"
start_run 5 kill-keeper
started=$(date +%s.%N)
# Whatever of it is still there (its keeper may already have gone).
left_of_run() { inside pgrep -a -u patron -f '^(/usr/libexec/kestrix/kestrix-run|/bin/sh /usr/local/bin/kestrix-test-run|sleep 180[01])'; }
wait_for 60 eval '[ -z "$(left_of_run)" ]'
left=$(left_of_run | paste -sd,)
[ -z "$left" ] || fail "left of the run 60 s after its start (5 s run, grace 1 s): $left"
echo "figure: the run ended $(ms_between "$started" "$(date +%s.%N)") ms after Kestrix said it started (5 s run)"
end_runs
passed=$((passed + 1))

row "OnKestrixEnd=terminate: the real logind ends the session"
configure_guard "OnKestrixEnd = terminate"
start_guarded_kestrix
processes=$(kestrix_processes)
killed=$(date +%s.%N)
inside kill -KILL $processes
wait_for 60 eval '! bus_get "$session_path" Id' || fail "session $session_id was not ended after the kill"
echo "figure: session ended $(ms_between "$killed" "$(date +%s.%N)") ms after the kill (restart window 2 s)"
locked "$session_path" && fail "session $session_id was locked, not terminated"
inside systemctl is-active --quiet "$session_unit" && fail "the session's program outlived the session"
passed=$((passed + 1))

row "a patron session without Kestrix is locked"
if inside sh -c 'zcat /usr/share/man/man8/kestrix-guard.8.gz | grep -q PatronUsers'; then
  configure_guard "PatronUsers = patron" "RegisterWithinSeconds = 2"
  # Taken before the session is asked for: starting it may take longer than
  # the 2 s in which the guard locks it.
  opened=$(date +%s.%N)
  start_session without-kestrix
  wait_for 60 locked "$session_path" || fail "session $session_id without Kestrix was not locked"
  echo "figure: logind's Lock $(ms_between "$opened" "$(lock_time "$session_path")") ms after the session" \
    "was asked for (RegisterWithinSeconds 2)"
  end_session
  passed=$((passed + 1))
else
  echo "SKIP: the installed guard does not know PatronUsers= (not in its manual page)"
fi

row "between patrons: the next login finds the template's home"
if inside test -x /usr/libexec/kestrix/kestrix-login-hold; then
  template=/etc/kestrix/patron-home
  mkdir -p "$root$template/Documents" "$root$template/.config/autostart"
  printf 'Welcome to the library.\n' >"$root$template/Documents/welcome.txt"
  printf '# the template\n' >"$root$template/.profile"
  printf '[Desktop Entry]\nType=Application\nName=Kestrix\nExec=kestrix\n' \
    >"$root$template/.config/autostart/kestrix.desktop"
  chmod -R go-w "$root$template"
  # The unit's sandbox opened for the reset, as the workstation guide says.
  inside mkdir -p /etc/systemd/system/kestrix-guard.service.d
  inside sh -c 'zcat -f /usr/share/doc/kestrix/examples/between-patrons.conf* \
    >/etc/systemd/system/kestrix-guard.service.d/between-patrons.conf' ||
    fail "the package has no example between-patrons.conf"
  inside systemctl daemon-reload
  # The PAM step in the account stack of the service the sessions open with.
  echo 'account required pam_exec.so quiet /usr/libexec/kestrix/kestrix-login-hold --limit 60' \
    >>"$root/etc/pam.d/login"
  resets() { guard_log | grep -c 'between patrons, patron: the home is ready'; }
  before=$(resets)
  configure_guard "PatronUsers = patron" "ResetHomeFrom = $template"
  # At its start the guard resets a patron account without a session.
  wait_for 60 eval '[ "$(resets)" -gt "$before" ]' ||
    fail "the guard did not make the patron's home ready at its start: $(guard_log | tail -n 5)"
  cat >"$root/usr/local/bin/kestrix-test-patron" <<'SCRIPT'
#!/bin/sh
# What a patron leaves behind: files in the home and in /tmp, a changed
# file of the template's, and a program in the background.
mkdir -p "$HOME/Downloads"
echo "bank statement" >"$HOME/Downloads/statement.txt"
echo "alias ls=rm" >>"$HOME/.profile"
echo "left behind" >/tmp/kestrix-test-left
setsid sleep 1803 &
touch "$HOME/.kestrix-test-done"
exec sleep 1804
SCRIPT
  chmod 755 "$root/usr/local/bin/kestrix-test-patron"
  # Each way a patron's session ends: the patron logs out (the session's
  # program ends; the background program keeps the session "closing"), or
  # the session is terminated.
  for ending in logout terminate; do
    echo "the session ended by: $ending"
    start_session /usr/local/bin/kestrix-test-patron
    wait_for 30 inside test -e /home/patron/.kestrix-test-done || fail "the patron's program did not run"
    wait_for 10 inside pgrep -u patron -x -f 'sleep 1803' >/dev/null || fail "no background process"
    inside test -e /tmp/kestrix-test-left || fail "no file in /tmp"
    before=$(resets)
    ended=$(date +%s.%N)
    if [ "$ending" = logout ]; then
      inside pkill -u patron -x -f 'sleep 1804' || fail "the session's program was not there to end"
      wait_for 30 eval '[ "$(bus_get "$session_path" State 2>/dev/null)" = "s \"closing\"" ]' ||
        fail "session $session_id is not closing after its program ended: $(bus_get "$session_path" State 2>&1)"
    else
      end_session
    fi
    # The next login at once: the PAM step holds it until the home is ready.
    start_session /bin/sleep 1805
    opened=$(date +%s.%N)
    [ "$(resets)" -gt "$before" ] ||
      fail "the next session opened before the reset was done: $(guard_log | tail -n 5)"
    echo "figure: the next session opened $(ms_between "$ended" "$opened") ms after the last one ended ($ending)"
    guard_log | grep 'between patrons, patron: the home is ready' | tail -n 1
    left=$(inside pgrep -a -u patron -f '^sleep 180[34]$')
    [ -z "$left" ] || fail "the patron's processes are left: $left"
    inside test -e /tmp/kestrix-test-left && fail "the patron's file in /tmp is left"
    # The new session's sound server makes its folder at the session's start.
    difference=$(inside diff -r --no-dereference -x pulse "$template" /home/patron 2>&1)
    [ -z "$difference" ] || fail "the home is not the template: $difference"
    strangers=$(inside find /home/patron ! -user patron)
    [ -z "$strangers" ] || fail "files in the home the patron does not own: $strangers"
    [ "$(inside cat $template/.profile)" = "# the template" ] || fail "the template was changed"
    end_session
  done
  passed=$((passed + 1))
else
  echo "SKIP: the installed package has no kestrix-login-hold"
fi

row "the guard was never restarted"
[ "$(inside systemctl show -P NRestarts kestrix-guard)" = 0 ] ||
  fail "kestrix-guard was restarted: $(inside systemctl show -P Result kestrix-guard)"
[ "$(inside systemctl show -P ActiveState kestrix-guard)" = active ] || fail "kestrix-guard is not active"
passed=$((passed + 1))

row "a stopped guard is restarted by its watchdog"
if [ -n "$watchdog" ] && [ "$watchdog" != 0 ] && [ "$watchdog" != infinity ]; then
  guard_pid=$(inside systemctl show -P MainPID kestrix-guard)
  stopped=$(date +%s.%N)
  inside kill -STOP "$guard_pid"
  restarted() {
    local now
    now=$(inside systemctl show -P MainPID kestrix-guard)
    [ -n "$now" ] && [ "$now" != 0 ] && [ "$now" != "$guard_pid" ] &&
      [ "$(inside systemctl show -P ActiveState kestrix-guard)" = active ]
  }
  wait_for 300 restarted || fail "the stopped guard was not restarted (watchdog $watchdog)"
  echo "figure: the guard restarted $(ms_between "$stopped" "$(date +%s.%N)") ms after it was stopped" \
    "(watchdog $watchdog)"
  passed=$((passed + 1))
else
  echo "SKIP: the guard's unit has no watchdog (WatchdogSec=)"
fi

echo "$passed passed, 0 failed"
