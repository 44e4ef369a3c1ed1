#!/bin/bash
# The real program on a virtual X display: a person ticks slot I's program
# and presses start, then the program is ended by SIGTERM while the run goes
# on. The usage file must hold one line for the run, ended as "ended".
#   usage_end_test.sh KESTRIX_BINARY
set -u

kestrix=$1
source "$(dirname "${BASH_SOURCE[0]}")/x11_test_lib.sh"
kestrix_pid=

stop_programs() {
  if [ -n "$kestrix_pid" ] && kill -0 "$kestrix_pid" 2>/dev/null; then kill -KILL "$kestrix_pid"; fi
}

require_tools "xvfb, xdotool, x11-utils" Xvfb xdotool xdpyinfo xwininfo
start_x_server xvfb Xvfb -screen 0 1024x768x24
export DISPLAY=$x_display

# Slot I offers a program for half an hour, its entry shown, from a fleet's
# settings file (the defaults beneath the user's own, which stays empty).
mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/runtime" "$work/fleet/Kestrix"
chmod 700 "$work/runtime"
cat >"$work/fleet/Kestrix/Kestrix.ini" <<'INI'
[TextSettings]
txtHoursText=00
txtMinutesText=30
txtSecondsText=00
txtProgramText=sleep 100
txtTitleText=Sleeper
[ControlSettings]
chkStartProgramValue=1
chkProgramVisible=True
lblTitleVisible=True
picProgramsVisible=True
INI
data="$work/home/.local/share/Kestrix"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CONFIG_DIRS="$work/fleet" XDG_RUNTIME_DIR="$work/runtime" "$kestrix" >"$work/kestrix.log" 2>&1 &
kestrix_pid=$!

wait_for 30 xdotool search --onlyvisible --name '^Kestrix$' || fail "no Kestrix window was mapped"
window=$(xdotool search --onlyvisible --name '^Kestrix$' | head -n1)
# Slot I's tick box and "start", in pixels of the 320x158 window (15 twips a pixel).
xdotool mousemove --window "$window" 24 65 click 1
wait_for 10 test -n "$(xdotool search --onlyvisible --name '^Kestrix$')" || fail "the window went away"
xdotool mousemove --window "$window" 288 64 click 1
wait_for 20 test -s "$data/kestrix.log" || fail "no run started (no slot log line)"
[ -e "$data/usage.csv" ] && fail "the usage file was written before the run ended"

kill -TERM "$kestrix_pid"
wait_for 20 bash -c "! kill -0 $kestrix_pid 2>/dev/null" || fail "still running 20 s after SIGTERM"
wait "$kestrix_pid"
kestrix_pid=
[ -s "$data/usage.csv" ] || fail "no usage file after the run ended"
cat "$data/usage.csv"
[ "$(wc -l <"$data/usage.csv")" -eq 2 ] || fail "the usage file holds not one run"
head -n1 "$data/usage.csv" | grep -q '^format,machine,slot,title,command,start,end,seconds,ended' ||
  fail "no header"
tail -n1 "$data/usage.csv" | grep -Eq '^1,[^,]*,I,Sleeper,sleep 100,[^,]+,[^,]+,[0-9]+,ended'$'\r''$' ||
  fail "the run's line is not slot I's, ended by Kestrix's end"
echo "1 passed, 0 failed"
