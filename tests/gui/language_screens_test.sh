#!/bin/bash
# The real program on a virtual X display in each language, started from the
# desktop's locale: its main window, and on a second start (NT security
# stored on) the lockout screen. Leaves a picture of each in OUTPUT_DIR
# (kestrix-<language>-main.png, kestrix-<language>-lockout.png) to be looked at.
#   language_screens_test.sh KESTRIX_BINARY OUTPUT_DIR
set -u

kestrix=$1
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/x11_test_lib.sh"
kestrix_pid=

stop_programs() {
  if [ -n "$kestrix_pid" ] && kill -0 "$kestrix_pid" 2>/dev/null; then kill -KILL "$kestrix_pid"; fi
}

require_tools "xvfb, xdotool, x11-utils, imagemagick, procps" Xvfb xdotool xwininfo import pgrep
start_x_server xvfb Xvfb -screen 0 800x600x24
export DISPLAY=$x_display

# Starts the program in LOCALE with a fresh home (holding SETTINGS), waits for
# the window named NAME and takes the picture.
shoot() {
  local locale=$1 settings=$2 name=$3 picture=$4
  rm -rf "$work/home"
  mkdir -p "$work/home/.config/Kestrix" "$work/home/.local/share" "$work/runtime"
  chmod 700 "$work/runtime"
  printf '%s' "$settings" >"$work/home/.config/Kestrix/Kestrix.ini"
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/runtime" LANGUAGE= LC_ALL="$locale" LANG="$locale" \
    "$kestrix" >"$work/kestrix.log" 2>&1 &
  kestrix_pid=$!
  wait_for 30 xdotool search --onlyvisible --name "$name" || fail "$locale: no window named $name"
  sleep 1  # let it paint
  import -window root "$out/$picture" 2>/dev/null || fail "no picture"
  # A guarded program (the lockout) comes back after a signal: its
  # supervisor and the program are both ended.
  local program
  program=$(pgrep -P "$kestrix_pid" | tr '\n' ' ')
  # shellcheck disable=SC2086
  kill -KILL "$kestrix_pid" $program 2>/dev/null
  wait "$kestrix_pid" 2>/dev/null
  kestrix_pid=
  echo "$locale: $out/$picture"
}

for pair in en:en_GB.UTF-8 de:de_DE.UTF-8 fr:fr_FR.UTF-8 es:es_ES.UTF-8 ar:ar_EG.UTF-8 \
  zh_CN:zh_CN.UTF-8; do
  language=${pair%%:*}
  locale=${pair#*:}
  shoot "$locale" "" '^Kestrix$' "kestrix-$language-main.png"
  shoot "$locale" $'[ControlSettings]\nchkNTValue=1\n' '.' "kestrix-$language-lockout.png"
done
echo "12 pictures taken"
