#!/usr/bin/env bash
# Smoke test of kestrix.exe under wine on the current X display (the test
# command runs it inside xvfb-run): starts the program, waits until its main
# window is mapped, takes a screenshot, then ends the program.
#   scripts/win-smoke.sh build-win/gui/kestrix.exe build-win/kestrix-smoke.png
set -euo pipefail
exe="$1"
shot="${2:-kestrix-smoke.png}"
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${DISPLAY:-}" ]; then
  echo "win-smoke.sh: needs an X display (run it under xvfb-run)" >&2
  exit 2
fi
"$here/wine-run.sh" "$exe" &
program=$!
trap 'kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true' EXIT
# The main window in user mode: "start" and "admin" under the program's title.
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Kestrix' | head -n 1) || {
  echo "win-smoke.sh: no Kestrix window appeared" >&2
  exit 1
}
name=$(xdotool getwindowname "$window")
geometry=$(xdotool getwindowgeometry "$window" | tr '\n' ' ')
echo "found window $window \"$name\": $geometry"
if ! kill -0 "$program" 2>/dev/null; then
  echo "win-smoke.sh: kestrix.exe ended by itself" >&2
  exit 1
fi
import -window root "$shot"
echo "screenshot: $shot"
