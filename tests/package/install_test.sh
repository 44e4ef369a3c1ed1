#!/bin/bash
# Installs the Debian package into a throw-away root with dpkg, checks what
# it installed, starts the installed program on a virtual display (it must
# map its window and end on SIGTERM), and removes the package again.
#   install_test.sh PACKAGE.deb OUTPUT_DIR
set -euo pipefail
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# An empty dpkg database of its own; the libraries the program needs come
# from the machine, so dependencies are not looked for in the root.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --force-not-root --force-depends --log=/dev/null "$@"; }

echo "== install"
# Its dependencies are missing from the root: dpkg says so and goes on.
dpkg_root --install "$deb" >"$root/dpkg.log" 2>&1 || { cat "$root/dpkg.log"; fail "dpkg --install"; }
rm "$root/dpkg.log"
dpkg_root --status kestrix | grep -q '^Status: install ok installed' || fail "not installed"
for file in usr/bin/kestrix usr/libexec/kestrix/kestrix-run \
  usr/share/kestrix/sounds/notice.wav usr/share/kestrix/sounds/click.wav \
  usr/share/applications/org.kestrix.Kestrix.desktop \
  usr/share/metainfo/org.kestrix.Kestrix.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/kestrix.svg \
  usr/share/icons/hicolor/48x48/apps/kestrix.png usr/share/man/man1/kestrix.1.gz \
  usr/sbin/kestrix-guard lib/systemd/system/kestrix-guard.service \
  usr/share/dbus-1/system.d/org.kestrix.Guard1.conf usr/share/man/man8/kestrix-guard.8.gz \
  usr/sbin/kestrix-desk-agent usr/share/man/man8/kestrix-desk-agent.8.gz \
  lib/systemd/system/kestrix-desk-agent.service \
  usr/lib/sysusers.d/kestrix-desk.conf usr/share/dbus-1/system.d/org.kestrix.Guard1.Desk.conf \
  usr/share/kestrix/desk/index.html usr/share/kestrix/desk/desk.js usr/share/kestrix/desk/desk.css \
  usr/share/kestrix/desk/vendor/mqtt.min.js usr/share/kestrix/desk/vendor/mqtt.LICENSE.md \
  usr/share/doc/kestrix/examples/desk/mosquitto-kestrix.conf \
  usr/share/doc/kestrix/examples/desk/kestrix-desk.acl; do
  [ -f "$root/$file" ] || fail "$file is not installed"
done
desktop-file-validate "$root/usr/share/applications/org.kestrix.Kestrix.desktop"
# The guard's unit starts the installed daemon as the owner of its bus name,
# watched by systemd's watchdog, and the bus policy lets only root own that
# name.
unit="$root/lib/systemd/system/kestrix-guard.service"
grep -qx "ExecStart=/usr/sbin/kestrix-guard" "$unit" || fail "the unit does not start /usr/sbin/kestrix-guard"
grep -qx "Type=notify" "$unit" && grep -qx "BusName=org.kestrix.Guard1" "$unit" &&
  grep -q "^WatchdogSec=" "$unit" || fail "the unit is not Type=notify with a watchdog on org.kestrix.Guard1"
grep -q "^ProtectControlGroups=" "$unit" && fail "the unit protects the cgroups the guard writes"
policy="$root/usr/share/dbus-1/system.d/org.kestrix.Guard1.conf"
xmllint --noout "$policy" 2>/dev/null || ! command -v xmllint >/dev/null || fail "the bus policy is not well-formed XML"
grep -q '<policy user="root">' "$policy" && grep -q 'allow own="org.kestrix.Guard1"' "$policy" ||
  fail "the bus policy does not let root own org.kestrix.Guard1"
# The desk agent's unit runs it as its own user, never root, sandboxed.
unit="$root/lib/systemd/system/kestrix-desk-agent.service"
grep -qx "ExecStart=/usr/sbin/kestrix-desk-agent" "$unit" || fail "the agent's unit does not start /usr/sbin/kestrix-desk-agent"
grep -qx "User=kestrix-desk" "$unit" && grep -qx "NoNewPrivileges=yes" "$unit" ||
  fail "the agent's unit does not run it as kestrix-desk without new privileges"
grep -q '^u kestrix-desk ' "$root/usr/lib/sysusers.d/kestrix-desk.conf" || fail "no kestrix-desk user"
policy="$root/usr/share/dbus-1/system.d/org.kestrix.Guard1.Desk.conf"
xmllint --noout "$policy" 2>/dev/null || ! command -v xmllint >/dev/null || fail "the desk's bus policy is not well-formed XML"
grep -q '<policy user="kestrix-desk">' "$policy" || fail "the desk's bus policy does not name kestrix-desk"
echo "installed: $(dpkg_root --listfiles kestrix | wc -l) paths"

echo "== the installed program"
program="$root/usr/bin/kestrix"
version=$(dpkg-deb --field "$deb" Version)
[ "$("$program" --version)" = "Kestrix $version" ] || fail "--version does not say $version"
# The path auto start writes: the installed program itself.
"$program" --print-paths | grep -qx "program=$program" || fail "--print-paths: $("$program" --print-paths)"
set +e
"$program" --no-such-option 2>/dev/null
status=$?
set -e
[ "$status" -eq 2 ] || fail "an unknown option ends with status $status, not 2"
# The translations travel inside the program: its help in the desktop's language.
LANGUAGE= LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$program" --help | grep -q "Diese Optionen ausgeben" ||
  fail "--help is not in German under a German locale"
LANGUAGE= LC_ALL=ar_EG.UTF-8 LANG=ar_EG.UTF-8 "$program" --help | grep -q "اطبع الإصدار" ||
  fail "--help is not in Arabic under an Arabic locale"
bash "$here/../gui/smoke_test.sh" "$program" "$out"

echo "== remove"
dpkg_root --remove kestrix >/dev/null
dpkg_root --status kestrix 2>/dev/null | grep -q '^Status: install ok installed' && fail "still installed"
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o -type f -print)
[ -z "$left" ] || fail "left behind: $left"
echo "removed"
