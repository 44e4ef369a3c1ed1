#!/bin/bash
# The staff desk page in real headless Chromium, served by a real Mosquitto's
# WebSocket listener (http_dir) with the shipped ACL: three workstations'
# states (one offline, one with markup in its program's title), the page
# logs in as staff, its tiles appear, a message to one workstation reaches
# the broker, the workstation's answer and a state change show, nothing
# from the broker becomes markup; the screenshot is left in OUTPUT_DIR.
#   desk_page_test.sh PAGE_DIR ACL OUTPUT_DIR
set -u
page_src=$(realpath "$1")
acl=$(realpath "$2")
out=$3
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/../gui/x11_test_lib.sh"
source "$here/desk_test_lib.sh"
require_tools "mosquitto, mosquitto-clients, openssl, chromium, nodejs" mosquitto mosquitto_pub \
  mosquitto_sub openssl chromium node
[ "$(id -u)" -eq 0 ] || broker_uid=$(id -u)  # the broker runs as this user when not root
chmod 755 "$work"
setpriv() { if [ "$(id -u)" -eq 0 ]; then command setpriv "$@"; else shift 3; "$@"; fi; }
chown() { [ "$(id -u)" -eq 0 ] && command chown "$@"; return 0; }

make_certificates "$work/certs"
sed 's/^user librarian$/user alice/' "$acl" >"$work/acl"
cp -r "$page_src" "$work/page"
chmod -R a+rX "$work/page"
start_broker "$work/acl" "$work/page"

# The workstations' states, retained, as their agents publish them.
mqtt_pub ws-1 -r -t kestrix/ws-1/state -m "{\"state\":\"in-use\",\"slot\":2,\"program\":\"<img src=x onerror=window.deskPwned=1>\",\"secondsLeft\":1500,\"startedAt\":\"$(date --iso-8601=seconds)\",\"at\":\"$(date --iso-8601=seconds)\"}" || fail "publishing ws-1"
mqtt_pub ws-2 -r -t kestrix/ws-2/state -m "{\"state\":\"free\",\"at\":\"$(date --iso-8601=seconds)\"}" || fail "publishing ws-2"
mqtt_pub ws-3 -r -t kestrix/ws-3/state -m '{"state":"offline"}' || fail "publishing ws-3"
# ws-1's side: what reaches it, answered.
mqtt_sub ws-1 -t kestrix/ws-1/command >"$work/commands.txt" 2>"$work/sub.log" &
pids+=($!)

mkdir -p "$work/chrome"
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/chrome" --remote-debugging-port=0 about:blank >"$work/chromium.log" 2>&1 &
pids+=($!)
wait_for 30 test -s "$work/chrome/DevToolsActivePort" || fail "Chromium did not start"
devtools=$(head -n1 "$work/chrome/DevToolsActivePort")
: >"$work/step"
node --experimental-websocket --no-warnings "$here/desk_page_driver.mjs" "$devtools" \
  "http://127.0.0.1:$ws_port/index.html" alice alice-pw "$out/desk-page.png" "$work/step" \
  >"$work/driver.log" 2>&1 &
driver=$!
pids+=($driver)

wait_for 60 grep -q ready "$work/step" || fail "the page did not send its message"
wait_for 15 grep -q 'The library closes in 15 minutes' "$work/commands.txt" ||
  fail "the page's message did not reach the broker"
command=$(grep 'The library closes' "$work/commands.txt" | head -n1)
echo "command from the page: $command"
grep -q '"by":"alice"' <<<"$command" && grep -q '"action":"message"' <<<"$command" &&
  grep -q '"at":"' <<<"$command" || fail "the command lacks its fields: $command"
id=$(sed 's/.*"id":"\([^"]*\)".*/\1/' <<<"$command")
mqtt_pub ws-1 -t kestrix/ws-1/reply -m "{\"id\":\"$id\",\"ok\":false,\"why\":\"<b>no run</b>\"}" || fail "the reply"
mqtt_pub ws-2 -r -t kestrix/ws-2/state -m "{\"state\":\"in-use\",\"slot\":1,\"secondsLeft\":600,\"startedAt\":\"$(date --iso-8601=seconds)\",\"at\":\"$(date --iso-8601=seconds)\"}" || fail "ws-2's change"
echo changed >>"$work/step"
wait "$driver" || fail "the page: $(cat "$work/driver.log")"
cat "$work/driver.log"
grep -q 'ws-1: refused: <b>no run</b>' "$work/driver.log" || fail "the answer was not shown as text"
[ -s "$out/desk-page.png" ] || fail "no screenshot"
echo "1 passed, 0 failed"
