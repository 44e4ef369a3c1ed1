#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, in a private wine
# prefix made on first use (KESTRIX_WINEPREFIX, by default one per user in
# the temporary folder). CMake's cross-compiling emulator: ctest calls it
# with the test program and its arguments.
#   scripts/wine-run.sh build-win/tests/core_tests.exe --gtest_brief=1
set -euo pipefail
prefix="${KESTRIX_WINEPREFIX:-${TMPDIR:-/tmp}/kestrix-wine-$(id -u)}"
export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
wine=$(command -v wine || true)
if [ -z "$wine" ]; then
  echo "wine-run.sh: wine is not installed (Debian packages wine, wine64)" >&2
  exit 127
fi
mkdir -p "$prefix"
# One wineboot, however many tests start at once.
(
  flock 9
  if [ ! -f "$prefix/.kestrix-ready" ]; then
    WINEPREFIX="$prefix" "$wine" wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX="$prefix" wineserver -w
    touch "$prefix/.kestrix-ready"
  fi
) 9>"$prefix/.kestrix-lock"
exec "$wine" "$@"
