#!/bin/bash
# Runs a command inside a private X session as screen lockers test
# themselves: a nested Xephyr server (RandR, resizable, so that the
# resolution and the monitors can change) on a virtual Xvfb display, with the
# openbox window manager and its usual key bindings (Alt+Tab among them).
#   x11_session.sh COMMAND [ARGUMENTS...]
#   x11_session.sh --bare COMMAND [ARGUMENTS...]   the same without a window manager
# The command finds the session through DISPLAY; KESTRIX_TEST_DISPLAY=1 asks
# Qt tests for the real display instead of the offscreen one.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/x11_test_lib.sh"

require_tools "xvfb, xserver-xephyr, openbox, x11-utils" Xvfb Xephyr openbox xdpyinfo xprop
start_x_server xvfb Xvfb -screen 0 1600x1200x24
DISPLAY=$x_display start_x_server xephyr Xephyr -screen 1024x768 -resizeable
export DISPLAY=$x_display

if [ "${1:-}" = --bare ]; then
  shift
else
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # A window manager announces itself on the root window.
  wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"
fi

KESTRIX_TEST_DISPLAY=1 "$@"
