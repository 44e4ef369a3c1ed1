#!/bin/bash
# Runs a command inside a private X session as screen lockers test
# themselves: a nested Xephyr server (RandR, resizable, so that the
# resolution and the monitors can change) on a virtual Xvfb display, with the
# openbox window manager and its usual key bindings (Alt+Tab among them).
#   x11_session.sh COMMAND [ARGUMENTS...]
# The command finds the session through DISPLAY; KESTRIX_TEST_DISPLAY=1 asks
# Qt tests for the real display instead of the offscreen one.
set -u

work=$(mktemp -d)
pids=()

cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "x11_session: $*" >&2
  for log in "$work"/*.log; do [ -s "$log" ] && sed "s|^|  $(basename "$log"): |" "$log" >&2; done
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

for tool in Xvfb Xephyr openbox xdpyinfo xprop; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing (Debian packages xvfb, xserver-xephyr, openbox, x11-utils)"
done

# Each server picks a free display itself and tells its number.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$work/host" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 20 test -s "$work/host" || fail "Xvfb did not start"
DISPLAY=":$(head -n1 "$work/host")" Xephyr -displayfd 3 -screen 1024x768 -resizeable \
  -nolisten tcp -noreset 3>"$work/nested" 2>"$work/xephyr.log" &
pids+=($!)
wait_for 20 test -s "$work/nested" || fail "Xephyr did not start"
export DISPLAY=":$(head -n1 "$work/nested")"
wait_for 20 xdpyinfo || fail "display $DISPLAY does not answer"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# A window manager announces itself on the root window.
wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  fail "openbox did not start"

KESTRIX_TEST_DISPLAY=1 "$@"
