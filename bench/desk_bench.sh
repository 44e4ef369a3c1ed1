#!/bin/bash
# The staff desk at scale: a private Mosquitto on 127.0.0.1 (plain MQTT, no
# passwords: the broker's own work is what is measured), a thousand simulated
# workstations (desk_fleet_bench, one connection each) and a desk
# subscription; then one real kestrix-desk-agent at idle on a private
# system bus (no guard: it reports "missing"). Prints figures only.
#   bench/desk_bench.sh BUILD_DIR [WORKSTATIONS] [IDLE_SECONDS]
build=$(cd "${1:?usage: bench/desk_bench.sh BUILD_DIR}" && pwd)
count=${2:-1000}
idle=${3:-60}
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
for tool in mosquitto dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "no $tool: nothing measured"; exit 0; }
done
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
chmod 755 "$work"
cat >"$work/mosquitto.conf" <<CONF
listener $port 127.0.0.1
allow_anonymous true
persistence false
max_keepalive 65535
CONF
ulimit -n 8192 2>/dev/null
runas=()
[ "$(id -u)" -eq 0 ] && runas=(setpriv --reuid=daemon --regid=daemon --clear-groups)
"${runas[@]}" mosquitto -c "$work/mosquitto.conf" >"$work/broker.log" 2>&1 &
broker=$!
pids+=($broker)
for _ in $(seq 1 100); do grep -q "listen socket" "$work/broker.log" 2>/dev/null && break; sleep 0.1; done
sleep 0.5
rss() { awk '$1 == "VmRSS:" {print $2 " kB"}' "/proc/$1/status"; }
echo "broker at start: $(rss "$broker")"
"$build/bench/desk_fleet_bench" 127.0.0.1 "$port" "$count" 2000 &
fleet=$!
# The broker's memory while the fleet is connected (its last retained states held).
for _ in $(seq 1 300); do
  [ "$(ls /proc/"$broker"/fd 2>/dev/null | wc -l)" -gt "$count" ] && break
  sleep 0.1
done
sleep 2
echo "broker with $count workstations connected: $(rss "$broker")"
wait "$fleet"

# One real agent at idle.
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$work/bus.socket</listen><auth>EXTERNAL</auth>
<policy context="default"><allow user="*"/><allow own="*"/><allow send_type="method_call"/>
<allow send_type="signal"/><allow receive_type="method_call"/><allow receive_type="signal"/>
<allow send_requested_reply="true" send_type="method_return"/><allow send_requested_reply="true" send_type="error"/>
</policy></busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -S "$work/bus.socket" ] && break; sleep 0.1; done
printf 'Broker=mqtt://127.0.0.1:%s\nName=bench-ws\nKeepAliveSeconds=60\n' "$port" >"$work/desk.conf"
chmod 644 "$work/desk.conf"
if [ "$(id -u)" -ne 0 ]; then
  echo "(not root: the settings file is not root's, so the agent refuses it; run as root for its figures)"
  exit 0
fi
"${runas[@]}" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus.socket" \
  "$build/desk/kestrix-desk-agent" --config "$work/desk.conf" --log-stderr >"$work/agent.log" 2>&1 &
agent=$!
pids+=($agent)
sleep 3
kill -0 "$agent" 2>/dev/null || { echo "the agent did not run: $(cat "$work/agent.log")"; exit 0; }
switches() { awk '$1 ~ /ctxt_switches/ {n += $2} END {print n}' "/proc/$1/status"; }
before=$(switches "$agent")
sleep "$idle"
after=$(switches "$agent")
echo "one agent at idle: $(rss "$agent"), $((after - before)) wake-ups in $idle s" \
  "(keep-alive 60 s, checked every 30 s)"
echo "broker at the end: $(rss "$broker")"
