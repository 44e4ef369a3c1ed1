#!/bin/sh
# Brings translations/*.ts up to date with the texts of the sources: every
# KX_TR("...") (model/text.h) of the core, the renderers and the Linux and
# Windows platforms. Run it after adding or changing a text, then translate the new
# entries (Qt Linguist, or any editor) and commit the .ts files; the build
# compiles them with lrelease.
#
# lupdate reads KX_TR as QT_TR_NOOP, which files a text under the class it
# is written in; the texts are drawn far from there, so every text is put in
# the one context "Kestrix" (tools/merge_ts.py), where the renderer looks.
# Translations already made are kept.
set -eu
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$lupdate" -silent -locations none -tr-function-alias QT_TR_NOOP+=KX_TR -extensions cpp,h \
  model app countdown runs admin lockdown view usage gui platform/linux platform/win32 \
  -ts "$scratch/sources.ts" >/dev/null 2>&1
for language in de fr es ar zh_CN; do
  python3 scripts/merge_ts.py "$scratch/sources.ts" "translations/kestrix_$language.ts" "$language"
done
