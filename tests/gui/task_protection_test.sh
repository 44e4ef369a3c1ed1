#!/bin/bash
# The real program on a virtual X display with "NT security" saved on: it
# starts on the lockout screen, and a SIGTERM, a SIGKILL or another client
# killing its X connection (as xkill does) brings it back on the lockout
# screen; the supervisor (the process started here) stays. Then, with NT
# security saved off, a lockout screen shown by a restart holds as well:
# TERM, INT and HUP to the program each bring it back on the lockout screen.
#   task_protection_test.sh KESTRIX_BINARY
set -u

kestrix=$1
source "$(dirname "${BASH_SOURCE[0]}")/x11_test_lib.sh"
supervisor=

stop_programs() {
  if [ -n "$supervisor" ] && kill -0 "$supervisor" 2>/dev/null; then
    # The supervisor first, so that it starts nothing more.
    local children
    children=$(pgrep -P "$supervisor")
    kill -KILL "$supervisor"
    [ -n "$children" ] && kill -KILL $children 2>/dev/null
  fi
}

require_tools "xvfb, xdotool, x11-utils, procps" Xvfb xdotool xdpyinfo xwininfo pgrep
start_x_server xvfb Xvfb -screen 0 1024x768x24
export DISPLAY=$x_display

mkdir -p "$work/home/.config/Kestrix" "$work/home/.local/share" "$work/runtime"
chmod 700 "$work/runtime"
printf '[ControlSettings]\nchkNTValue=1\n' >"$work/home/.config/Kestrix/Kestrix.ini"

HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_RUNTIME_DIR="$work/runtime" "$kestrix" >"$work/kestrix.log" 2>&1 &
supervisor=$!

# The program instance under the supervisor.
child() { pgrep -P "$supervisor" | head -n1; }

# A mapped window of the program that covers the whole screen: the lockout screen.
lockout_of() {
  local pid=$1 window
  [ -n "$pid" ] || return 1
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {exit !(w == 1024 && h == 768)}' &&
      { echo "$window"; return 0; }
  done
  return 1
}
lockout_shown() { lockout_of "$(child)"; }

wait_for 30 lockout_shown || fail "no lockout screen at start with NT security on"
first=$(child)
echo "instance $first started on the lockout screen"

passed=0
for attempt in "SIGTERM to the supervisor" "SIGKILL to the program" "X client killed"; do
  before=$(child)
  started=$(date +%s%N)
  case "$attempt" in
    "SIGTERM to the supervisor") kill -TERM "$supervisor" ;;
    "SIGKILL to the program") kill -KILL "$before" ;;
    "X client killed") xdotool windowkill "$(lockout_of "$before")" ;;
  esac
  back() { local now; now=$(child); [ -n "$now" ] && [ "$now" != "$before" ] && lockout_of "$now"; }
  wait_for 30 back || fail "$attempt: not back on the lockout screen"
  elapsed=$((($(date +%s%N) - started) / 1000000))
  kill -0 "$before" 2>/dev/null && [ "$(ps -o stat= -p "$before")" != "Z" ] && fail "$attempt: the old instance $before still runs"
  echo "$attempt: back on the lockout screen as $(child) after $elapsed ms"
  passed=$((passed + 1))
done

# NT security off from the next start on; the instance brought back by the
# KILL shows the lockout screen all the same, and guards it.
printf '[ControlSettings]\nchkNTValue=0\n' >"$work/home/.config/Kestrix/Kestrix.ini"
for attempt in "SIGKILL to the program" "SIGTERM to the program" "SIGINT to the program" \
  "SIGHUP to the program"; do
  before=$(child)
  started=$(date +%s%N)
  signal=${attempt%% *}
  kill -"${signal#SIG}" "$before"
  wait_for 30 back || fail "NT security off, $attempt: not back on the lockout screen"
  elapsed=$((($(date +%s%N) - started) / 1000000))
  echo "NT security off, $attempt: back on the lockout screen as $(child) after $elapsed ms"
  passed=$((passed + 1))
done
kill -0 "$supervisor" || fail "the supervisor has gone"
echo "$passed passed, 0 failed"
