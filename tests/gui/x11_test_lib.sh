# What the X test scripts share; sourced after `set -u`:
#   work              a fresh temporary folder, removed at exit
#   pids              processes to end at exit, the last started first
#   stop_programs     a function the script may define: run first at exit
#   fail MESSAGE      says why on standard error, with every log in $work, and exits 1
#   wait_for SECONDS COMMAND...   waits for the command to succeed, no longer
#   require_tools "PACKAGES" TOOL...  fails when a tool is missing
#   start_x_server NAME SERVER [OPTIONS...]   starts an X server, sets x_display

work=$(mktemp -d)
pids=()
x_display=

x11_test_cleanup() {
  if declare -F stop_programs >/dev/null; then stop_programs; fi
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap x11_test_cleanup EXIT

fail() {
  echo "FAIL ($(basename "$0")): $*" >&2
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] && sed "s|^|  $(basename "$log" .log): |" "$log" >&2
  done
  exit 1
}

wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

require_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages $packages)"
  done
}

# The server picks a free display itself and tells its number; x_display is
# set to it once the server answers. -noreset: the server would otherwise
# reset when its last client leaves (a check like xdpyinfo is one), and a
# program connecting during the reset is turned away. A nested server
# (Xephyr) finds its host through DISPLAY.
start_x_server() {
  local name=$1
  shift
  "$@" -displayfd 3 -nolisten tcp -noreset 3>"$work/$name.display" 2>"$work/$name.log" &
  pids+=($!)
  wait_for 20 test -s "$work/$name.display" || fail "$name did not start"
  x_display=":$(head -n1 "$work/$name.display")"
  wait_for 20 env DISPLAY="$x_display" xdpyinfo || fail "display $x_display does not answer"
}
