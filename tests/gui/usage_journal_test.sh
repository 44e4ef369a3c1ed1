#!/bin/bash
# A run's end as a structured journal entry, through a real journald: in a
# mount namespace of its own (root only), a private journald serves
# /run/systemd/journal; the real program runs as usage_end_test.sh runs it,
# and `kestrix --usage-report --journal` must find the run in the journal.
#   usage_journal_test.sh KESTRIX_BINARY
# Exit status 77 (skipped) without root, unshare or systemd-journald.
set -u

kestrix=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
journald=/lib/systemd/systemd-journald

if [ "${KESTRIX_PRIVATE_JOURNAL:-}" != 1 ]; then
  if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null || [ ! -x "$journald" ] ||
    ! unshare -m mount -t tmpfs kestrix-test /mnt >/dev/null 2>&1; then
    echo "skipped: a private journald needs root allowed to mount in a namespace of its own," \
      "unshare (util-linux) and $journald (systemd)"
    exit 77
  fi
  KESTRIX_PRIVATE_JOURNAL=1 exec unshare -m "$0" "$@"
fi

fail() {
  echo "FAIL ($(basename "$0")): $*" >&2
  exit 1
}

# The namespace's own /run/systemd, /run/log and /var/log/journal: the
# host's stay untouched (journald writes to /var/log/journal when it is there).
mount --make-rprivate / || fail "the mount namespace could not be made private"
mkdir -p /run/systemd /run/log
for folder in /run/systemd /run/log /var/log/journal; do
  [ -d "$folder" ] || continue
  mount -t tmpfs kestrix-test "$folder" || fail "no private $folder"
done
mkdir -p /run/systemd/journal
"$journald" >/dev/null 2>&1 &
journald_pid=$!
trap 'kill "$journald_pid" 2>/dev/null; wait "$journald_pid" 2>/dev/null' EXIT
for _ in $(seq 1 100); do [ -S /run/systemd/journal/socket ] && break; sleep 0.1; done
[ -S /run/systemd/journal/socket ] || fail "journald did not start"

bash "$here/usage_end_test.sh" "$kestrix" || fail "the run did not end as it should"

# journald writes what it got before it answers a flush; then the report.
journalctl --flush >/dev/null 2>&1 || true
report=$("$kestrix" --usage-report --journal 2>/dev/null)
echo "$report"
host=$(hostname)
grep -q "^machine,$host,[0-9]*,[0-9.]*,1"$'\r''$' <<<"$report" || fail "no run of $host in the journal's report"
grep -q "^ended,ended,0,0.0,1"$'\r''$' <<<"$report" || fail "the run did not end as \"ended\" in the journal"
grep -q "^program,Sleeper," <<<"$report" || fail "the run's title is not in the journal"
journalctl MESSAGE_ID=b37c02821ba34dae8e6f55c0f7ca9560 -o verbose --no-pager |
  grep -q "KESTRIX_END=ended" || fail "journalctl finds no KESTRIX_END field"
echo "1 passed, 0 failed"
