#!/usr/bin/env bash
# Builds Kestrix and runs every test: the core, the Linux platform, the GUI
# and the smoke test on a virtual display; then the core tests once more
# under AddressSanitizer and UndefinedBehaviorSanitizer.
# Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kestrix_packages build test

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure --timeout 300

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRIX_GUI=OFF \
  -DKESTRIX_SANITIZE=ON >/dev/null
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure --timeout 300
