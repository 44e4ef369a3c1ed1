#!/usr/bin/env bash
# Builds Kestrix and runs it. Installs missing Debian packages first.
# Without a display it starts the program on a virtual display (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kestrix_packages build run

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIX_WERROR=ON >/dev/null
cmake --build build --target kestrix

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  echo "No display found: starting Kestrix on the virtual display :$display (Xvfb)."
  echo "Nobody can see that display. To look at it: a screenshot,"
  echo "  DISPLAY=:$display import -window root shot.png   (imagemagick)"
  echo "or a VNC viewer on it: x11vnc -display :$display -localhost, then vncviewer localhost:0"
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
fi
build/gui/kestrix "$@"
