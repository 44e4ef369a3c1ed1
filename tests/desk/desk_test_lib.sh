# What the desk's end-to-end tests share; sourced after x11_test_lib.sh.
#   make_certificates DIR      a CA, a server certificate for localhost and
#                              127.0.0.1, made with openssl
#   start_broker ACL [HTTP_DIR]  Mosquitto on 127.0.0.1 (a TLS listener for the
#                              workstations and staff, a WebSocket listener),
#                              the test's password file and the shipped ACL example
#   mqtt_sub / mqtt_pub        Mosquitto's clients over TLS as a user
#   start_system_bus, start_logind (on tests/common/private_bus_lib.sh),
#   start_guard, start_agent NAME
#   next_patron_done CALLS_BEFORE  the desk's next-patron ended session c1
# The users: staff "alice" (password alice-pw), workstations ws-1 and ws-2
# ws-1, ws-2 and ws-3
# (passwords ws-1-pw, ...). The agent runs as daemon, the broker as
# uid 64001, the patron as 65534.

agent_uid=$(id -u daemon)  # a system account the bus policy can name
broker_uid=64001
patron=65534
python=/usr/bin/python3

make_certificates() {
  local dir=$1
  mkdir -p "$dir"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Kestrix test CA" \
    -keyout "$dir/ca.key" -out "$dir/ca.crt" >"$work/openssl.log" 2>&1 || fail "the test CA"
  openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout "$dir/server.key" \
    -out "$dir/server.csr" >>"$work/openssl.log" 2>&1 || fail "the server's request"
  printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' >"$dir/san.ext"
  openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" -CAcreateserial \
    -days 2 -extfile "$dir/san.ext" -out "$dir/server.crt" >>"$work/openssl.log" 2>&1 ||
    fail "the server's certificate"
  chmod 644 "$dir"/*.crt "$dir/server.key"
}

# A free TCP port on 127.0.0.1.
free_port() {
  "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

start_broker() {
  local acl=$1 http_dir=${2:-}
  mqtt_port=$(free_port)
  ws_port=$(free_port)
  mkdir -p "$work/broker"
  : >"$work/broker/passwd"
  local user
  for user in alice ws-1 ws-2 ws-3; do
    mosquitto_passwd -b "$work/broker/passwd" "$user" "$user-pw" 2>>"$work/broker.log" ||
      fail "mosquitto_passwd"
  done
  cp "$acl" "$work/broker/acl"
  cat >"$work/broker/mosquitto.conf" <<CONF
per_listener_settings false
allow_anonymous false
password_file $work/broker/passwd
acl_file $work/broker/acl
persistence false
log_dest stderr
log_type error
log_type warning
log_type notice
listener $mqtt_port 127.0.0.1
cafile $work/certs/ca.crt
certfile $work/certs/server.crt
keyfile $work/certs/server.key
listener $ws_port 127.0.0.1
protocol websockets
CONF
  [ -n "$http_dir" ] && echo "http_dir $http_dir" >>"$work/broker/mosquitto.conf"
  chown -R "$broker_uid" "$work/broker"
  chmod 700 "$work/broker"
  chmod 600 "$work/broker/passwd" "$work/broker/acl"
  setpriv --reuid="$broker_uid" --regid="$broker_uid" --clear-groups \
    mosquitto -c "$work/broker/mosquitto.conf" >>"$work/broker.log" 2>&1 &
  broker_pid=$!
  pids+=($broker_pid)
  wait_for 20 grep -q "listen socket on port $ws_port" "$work/broker.log" ||
    wait_for 20 mqtt_pub alice -t kestrix/probe -m x || fail "the broker did not start"
}

# mqtt_sub USER [options...]; mqtt_pub USER [options...]
mqtt_sub() {
  local user=$1
  shift
  mosquitto_sub -V 5 -h localhost -p "$mqtt_port" --cafile "$work/certs/ca.crt" -u "$user" \
    -P "$user-pw" "$@"
}
mqtt_pub() {
  local user=$1
  shift
  mosquitto_pub -V 5 -h localhost -p "$mqtt_port" --cafile "$work/certs/ca.crt" -u "$user" \
    -P "$user-pw" "$@"
}

source "$(dirname "${BASH_SOURCE[0]}")/../common/private_bus_lib.sh"

# The private system bus with the guard's policy and the desk's, whose
# agent user is the test's uid.
start_system_bus() {
  local guard_policy=$1 desk_policy=$2 template=$3
  sed 's|user="kestrix-desk"|user="daemon"|' "$desk_policy" >"$work/desk-policy.conf"
  start_private_system_bus "$template" "$guard_policy" "$work/desk-policy.conf"
}

# logind as python3-dbusmock's template, with session c1 of the patron that
# holds every process.
start_logind() {
  start_mock_logind
  mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddSession string:c1 string:seat0 \
    "uint32:$patron" string:nobody boolean:true >/dev/null || fail "AddSession"
  mock /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddMethod \
    string:org.freedesktop.login1.Manager string:GetSessionByPID string:u string:o \
    "string:ret = dbus.ObjectPath('/org/freedesktop/login1/session/c1')" >/dev/null ||
    fail "AddMethod GetSessionByPID"
}

# start_guard GUARD PROGRAM: the guard, taking registrations only from
# processes that run PROGRAM (root's, as an installed Kestrix is).
start_guard() {
  local guard=$1 program=$2
  printf 'RestartWindowSeconds = 2\nGraceSeconds = 1\nProgram = %s\n' "$program" >"$work/guard.conf"
  chmod 644 "$work/guard.conf"
  run_guard "$work/guard.conf"
}

# start_agent AGENT NAME: the agent as its own user, with a root-only
# desk.conf (in a folder only root may write) and its password file.
start_agent() {
  local agent=$1 name=$2
  mkdir -p "$work/etc"
  chmod 755 "$work/etc"
  printf '%s-pw\n' "$name" >"$work/etc/$name.password"
  chown "$agent_uid" "$work/etc/$name.password"
  chmod 600 "$work/etc/$name.password"
  cat >"$work/etc/$name.conf" <<CONF
# the test's workstation
Broker=mqtts://localhost:$mqtt_port
Name=$name
Username=$name
PasswordFile=$work/etc/$name.password
CAFile=$work/certs/ca.crt
KeepAliveSeconds=10
CONF
  chmod 644 "$work/etc/$name.conf"
  setpriv --reuid="$agent_uid" --regid="$agent_uid" --clear-groups \
    "$agent" --config "$work/etc/$name.conf" --log-stderr >>"$work/agent-$name.log" 2>&1 &
  agent_pid=$!
  pids+=($agent_pid)
}

# The state last published for NAME (retained), within the seconds given.
state_of() {
  mqtt_sub alice -t "kestrix/$1/state" -C 1 -W "${2:-5}" 2>/dev/null
}

# After the desk's next-patron for session c1 (the mock's calls numbered
# CALLS_BEFORE before it): logind was asked to end the session, and the
# guard logged why and the staff member's name.
next_patron_done() {
  local calls_before=$1
  wait_for 10 eval 'tail -n +$((calls_before + 1)) "$work/logind-calls.txt" | grep -q "TerminateSession \"c1\""' ||
    fail "the session was not ended: $(tail -n3 "$work/logind-calls.txt")"
  grep -q 'next patron, asked in the session.s Kestrix: ending session c1' "$work/guard.log" ||
    fail "the guard did not log the session's end"
  grep -q 'desk command next (next-patron) by Alice to .*: done' "$work/guard.log" ||
    fail "the guard did not log the command with the staff member's name"
}
