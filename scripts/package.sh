#!/usr/bin/env bash
# Builds the Debian package of Kestrix from the files of this checkout (the
# tracked ones and new ones not ignored, as they stand), in a fresh folder:
# never from a developer's build folder. Checks the desktop entry and the
# AppStream metainfo first and the package with lintian after; any error
# fails the command. Installs missing Debian packages first.
#   scripts/package.sh       leaves build-deb/kestrix_VERSION_ARCH.deb (and the
#                            source package, kestrix_VERSION.dsc and .tar.xz)
# DEB_BUILD_OPTIONS and DEB_BUILD_PROFILES pass through (nocheck leaves the
# core tests out of the package build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kestrix_packages build package

echo "== desktop entry and AppStream metainfo"
desktop-file-validate packaging/org.kestrix.Kestrix.desktop
appstreamcli validate --no-net --explain packaging/org.kestrix.Kestrix.metainfo.xml

echo "== Debian package"
out=build-deb
rm -rf "$out"
mkdir -p "$out/source/kestrix"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -C "$out/source/kestrix" -xf -
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$out/source/kestrix" && dpkg-buildpackage -us -uc --no-sign >../build.log 2>&1) || {
  tail -n 60 "$out/source/build.log"
  echo "The package build failed; its whole log: $out/source/build.log" >&2
  exit 1
}
mv "$out"/source/kestrix[_-]* "$out"/
deb=$(ls "$out"/kestrix_*.deb)

echo "== lintian"
lintian --fail-on error --info "$out"/*.changes
echo "package: $deb"
