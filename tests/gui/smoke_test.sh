#!/bin/bash
# Runs the real program on a virtual X display with a fresh home: its main
# window must be mapped, and SIGTERM must end it through its own handler.
#   smoke_test.sh KESTRIX_BINARY OUTPUT_DIR
# Leaves a screenshot of the screen in OUTPUT_DIR/kestrix-smoke.png.
set -u

kestrix=$1
out=$2
work=$(mktemp -d)
xvfb_pid=
kestrix_pid=

cleanup() {
  if [ -n "$kestrix_pid" ] && kill -0 "$kestrix_pid" 2>/dev/null; then kill -KILL "$kestrix_pid"; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/kestrix.log" ] && sed 's/^/  kestrix: /' "$work/kestrix.log" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

for tool in Xvfb xdotool xdpyinfo xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages xvfb, xdotool, x11-utils)"
done

# Xvfb picks a free display itself and tells us its number.
# -noreset: the server would reset when its last client leaves (the check
# below is one), and a program connecting during the reset is turned away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for 20 xdpyinfo || fail "display $DISPLAY does not answer"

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
