#!/bin/bash
# Runs the built benchmarks; builds nothing.
#   bench/run.sh BUILD_DIR          start-up, idle, a watched run, the log
#                                   viewer and the usage report
#   bench/run.sh BUILD_DIR soak     a thousand one-second runs (about 17 minutes;
#                                   KESTRIX_BENCH_SOAK_RUNS=N for fewer), with a
#                                   private sound server when pulseaudio is there
# Defaults: 5 starts each and 30 s idle for the start-up bench, a 60 s slot
# for the watched run. Quicker: KESTRIX_BENCH_IDLE_SECONDS=5
# KESTRIX_BENCH_STARTS=3 KESTRIX_BENCH_RUN_SECONDS=10 bench/run.sh build
# The programs run on a virtual X display of their own (Xvfb); with
# KESTRIX_BENCH_DISPLAY=keep they use the current DISPLAY instead.
# Prints figures only: the exit status is 0 whatever they show.
build=${1:?usage: bench/run.sh BUILD_DIR}
build=$(cd "$build" && pwd)
what=${2:-figures}

xvfb_pid=
pulse_pid=
work=$(mktemp -d)
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  if [ -n "$pulse_pid" ]; then kill "$pulse_pid" 2>/dev/null; wait "$pulse_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ "${KESTRIX_BENCH_DISPLAY:-}" != keep ]; then
  if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -n1 "$work/display")"
    else
      echo "Xvfb did not start; using Qt's offscreen platform"
      export QT_QPA_PLATFORM=offscreen
    fi
  else
    echo "no Xvfb; using Qt's offscreen platform"
    export QT_QPA_PLATFORM=offscreen
  fi
fi

if [ "$what" = soak ]; then
  if command -v pulseaudio >/dev/null; then
    mkdir -p "$work/pulse/home" "$work/pulse/runtime"
    HOME="$work/pulse/home" XDG_RUNTIME_DIR="$work/pulse/runtime" \
      XDG_CONFIG_HOME="$work/pulse/home/.config" \
      pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \
      --log-target=stderr --load="module-null-sink sink_name=kestrix_bench" \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
      2>"$work/pulse.log" &
    pulse_pid=$!
    for _ in $(seq 1 100); do [ -S "$work/pulse/native" ] && break; sleep 0.1; done
    export PULSE_SERVER="unix:$work/pulse/native"
  fi
  echo "== soak: consecutive one-second runs"
  "$build/bench/soak_bench" 2>"$work/soak.log" || true
  exit 0
fi

echo "== start-up and idle: Kestrix beside a bare Qt window"
"$build/bench/startup_bench" "$build/gui/kestrix" "$build/bench/bare_window" || true
echo
echo "== a watched run"
QT_QPA_PLATFORM=offscreen "$build/bench/watched_run_bench" || true
echo
echo "== the log viewer's update on a long slot log"
"$build/bench/log_viewer_bench" || true
echo
echo "== the usage report of a year of a busy machine"
"$build/bench/usage_report_bench" "$build/gui/kestrix" || true
echo "== the home reset between patrons: 1 GB in 100,000 files, a million empty files (root only)"
"$build/bench/home_reset_bench" || true
echo "== kestrix-guard at idle (root only)"
bash "$(dirname "$0")/guard_idle.sh" "$build" || true
exit 0
