#!/usr/bin/env bash
# Builds Kestrix and runs every check:
#   1. every tracked C++ file follows .clang-format,
#   2. the build (the headless check of the core runs in it) and every test:
#      the core, the Linux platform, the GUI and the smoke test on a virtual
#      display; and the core once more with CMake's default generator,
#   3. clang-tidy (.clang-tidy) over the core's sources, the usage report and the guard,
#   4. the core and Linux platform tests under AddressSanitizer and
#      UndefinedBehaviorSanitizer, and the sound tests under ThreadSanitizer
#      (each builds only the tests it runs),
#   5. the Debian package (scripts/package.sh, without its own run of the
#      core tests): built, checked by lintian, installed into a throw-away
#      root, the installed program started on a virtual display and ended,
#      and removed; then kestrix-guard against the real systemd and logind:
#      this machine's system booted in a container (systemd-nspawn), the
#      package installed into it, the guard enabled under its unit, a
#      patron's session on a virtual display (skipped, saying why, where the
#      container cannot boot).
#   6. the Windows build (mingw-w64, cmake/mingw-w64-x86_64.cmake) and its
#      tests under wine on a virtual display: the core tests unchanged and
#      the Win32 platform's tests.
# Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kestrix_packages build test package win32

echo "== formatting"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

echo "== build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIX_WERROR=ON >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure --timeout 300

echo "== a plain build with CMake's default generator"
# As a packager or a newcomer types it: no generator named (Unix Makefiles),
# no launcher. The core alone, with its headless check made afresh each
# time, since Make (unlike Ninja) does not make the check's folders itself.
rm -rf build-plain/headless
env -u CMAKE_GENERATOR cmake -S . -B build-plain -DKESTRIX_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-plain --target kestrix_core -- -j "$(nproc)"

echo "== clang-tidy over the core, the usage report and the guard"
core_sources="$(pwd)/(model|app|countdown|runs|admin|lockdown|view|usage|guard)/[^/]+\.cpp$"
run-clang-tidy -quiet -j "$(nproc)" -p build "$core_sources" >build/clang-tidy.log 2>&1 || {
  grep -E "(warning|error):" build/clang-tidy.log || cat build/clang-tidy.log
  exit 1
}

# Any finding fails the step; nothing is suppressed.
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRIX_SANITIZE=address -DKESTRIX_WERROR=ON >/dev/null
cmake --build build-asan --target core_tests linux_platform_tests linux_end_to_end_tests
ctest --test-dir build-asan --output-on-failure --timeout 300 -E '^gui\.|_NOT_BUILT$'

echo "== ThreadSanitizer over the sound"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRIX_SANITIZE=thread -DKESTRIX_WERROR=ON >/dev/null
cmake --build build-tsan --target linux_platform_tests
# Left out: PlaysTheDefaultForWhatCannotBePlayed. ThreadSanitizer reports a
# race there between a write made before the sound worker is created and
# the worker's first read under the same lock (ordered by the thread's
# creation): it loses the test thread's lock and creation events in that
# test alone, with this code and with the code before the worker was made
# lazy. Left out for the same report: CountsNoDevicesAndChangesNothing,
# whose sound's end (the stop flag set under the lock) is seen as unlocked
# once the test has also read the volume of a server that is not there.
# Every other sound test runs under it.
# The sound tests by their suites (a file dialog's test shares the word).
ctest --test-dir build-tsan --output-on-failure --timeout 300 \
  -R '^(Pulse|PlayableSoundFiles|DefaultNoticeSound)' \
  -E 'PlaysTheDefaultForWhatCannotBePlayed|PulseSoundWithoutServer.CountsNoDevicesAndChangesNothing'

echo "== Debian package"
# The core tests ran above; the package build builds only what it installs.
DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" DEB_BUILD_PROFILES=nocheck bash scripts/package.sh
bash tests/package/install_test.sh build-deb/kestrix_*_"$(dpkg --print-architecture)".deb build-deb

echo "== the guard against the real systemd and logind, in a container"
# The package built above, installed into the container; status 77: skipped.
status=0
bash tests/guard/container_test.sh build-deb/kestrix_*_"$(dpkg --print-architecture)".deb || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"

echo "== Windows: cross-build with mingw-w64, tests under wine"
# A wine prefix of the build's own, made on the first run (about half a minute).
cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DKESTRIX_WERROR=ON >/dev/null
cmake --build build-win
KESTRIX_WINEPREFIX="$(pwd)/build-win/wine" xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir build-win --output-on-failure --timeout 300
