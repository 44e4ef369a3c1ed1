#!/bin/bash
# Runs the real program on a virtual X display with a fresh home: its main
# window must be mapped, and SIGTERM must end it through its own handler.
#   smoke_test.sh KESTRIX_BINARY OUTPUT_DIR
# Leaves a screenshot of the screen in OUTPUT_DIR/kestrix-smoke.png.
set -u

kestrix=$1
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/x11_test_lib.sh"
kestrix_pid=

stop_programs() {
  if [ -n "$kestrix_pid" ] && kill -0 "$kestrix_pid" 2>/dev/null; then kill -KILL "$kestrix_pid"; fi
}

require_tools "xvfb, xdotool, x11-utils" Xvfb xdotool xdpyinfo xwininfo
start_x_server xvfb Xvfb -screen 0 1024x768x24
export DISPLAY=$x_display

mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_RUNTIME_DIR="$work/runtime" KESTRIX_REPORT_SHOWN=1 "$kestrix" >"$work/kestrix.log" 2>&1 &
kestrix_pid=$!

wait_for 30 xdotool search --onlyvisible --name '^Kestrix$' || fail "no Kestrix window was mapped"
window=$(xdotool search --onlyvisible --name '^Kestrix$' | head -n1)
geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "main window $window mapped, $geometry"
[ "$geometry" = "320x158" ] || fail "the main window is $geometry, not 320x158"
grep -q "main window shown after" "$work/kestrix.log" || fail "no start-up report"
wait_for 10 grep -q "main window painted after" "$work/kestrix.log" || fail "no report of the first paint"
grep "main window" "$work/kestrix.log"

sleep 0.5  # let it paint
import -window root "$out/kestrix-smoke.png" 2>/dev/null && echo "screenshot: $out/kestrix-smoke.png"

kill -TERM "$kestrix_pid"
for _ in $(seq 1 100); do
  kill -0 "$kestrix_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$kestrix_pid" 2>/dev/null && fail "still running 10 s after SIGTERM"
wait "$kestrix_pid"
status=$?
kestrix_pid=
# 143 would mean the signal killed it before its handler ran.
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
echo "ended by SIGTERM with exit status 0"
echo "1 passed, 0 failed"
