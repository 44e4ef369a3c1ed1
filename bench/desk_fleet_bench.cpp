// A thousand simulated workstations against one local broker: each holds its
// own MQTT connection and publishes its retained state; a desk subscribed
// to kestrix/+/state sees every change. Prints the time from a change's
// publication to the desk seeing it (median, 99th percentile).
//   desk_fleet_bench HOST PORT [WORKSTATIONS] [CHANGES]
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sender and receiver run in this one process, so a stamp taken here at publishing can be
// subtracted from one taken at arrival.
std::int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// Filled by onMessage and read by main without a lock: the callback runs inside
// mosquitto_loop_read, which pump calls on main's own thread.
std::vector<double> latencies;  // milliseconds
int seen = 0;

void onMessage(mosquitto*, void*, const mosquitto_message* message) {
  // Counted before the payload is looked at, so a message without a stamp, such as a will, raises
  // the count but adds no latency.
  ++seen;
  const std::string payload(static_cast<const char*>(message->payload),
                            static_cast<std::size_t>(message->payloadlen));
  const std::size_t at = payload.find("\"sent\":");
  if (at == std::string::npos) return;
  // The 7 skips the key `"sent":` itself; atoll then stops at the closing brace.
  const std::int64_t sent = std::atoll(payload.c_str() + at + 7);
  latencies.push_back(static_cast<double>(nowNs() - sent) / 1e6);
}

// Lets every client read and write what is waiting, for at most `ms`.
void pump(std::vector<mosquitto*>& clients, int ms) {
  std::vector<pollfd> fds;
  for (mosquitto* client : clients) {
    // Writability is asked for only when a client has output queued. An idle socket is nearly
    // always writable, so poll would otherwise return at once and the wait would become a busy
    // loop.
    fds.push_back({mosquitto_socket(client),
                   static_cast<short>(POLLIN | (mosquitto_want_write(client) ? POLLOUT : 0)), 0});
  }
  if (::poll(fds.data(), fds.size(), ms) <= 0) return;
  for (std::size_t i = 0; i < clients.size(); ++i) {
    if ((fds[i].revents & POLLIN) != 0) mosquitto_loop_read(clients[i], 8);
    if ((fds[i].revents & POLLOUT) != 0) mosquitto_loop_write(clients[i], 8);
  }
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // The rank is cut down, not interpolated: with 2000 values, p 0.99 gives 0.99 * 1999 = 1979.01,
  // so index 1979, and p 1.0 gives the last value.
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: desk_fleet_bench HOST PORT [WORKSTATIONS] [CHANGES]\n");
    return 2;
  }
  const char* host = argv[1];
  const int port = std::atoi(argv[2]);
  const int count = argc > 3 ? std::atoi(argv[3]) : 1000;
  const int changes = argc > 4 ? std::atoi(argv[4]) : 2000;
  mosquitto_lib_init();
  std::vector<mosquitto*> clients;
  mosquitto* desk = mosquitto_new("bench-desk", true, nullptr);
  mosquitto_message_callback_set(desk, onMessage);
  if (mosquitto_connect(desk, host, port, 600) != MOSQ_ERR_SUCCESS) {
    std::fprintf(stderr, "the desk cannot connect\n");
    return 1;
  }
  mosquitto_subscribe(desk, nullptr, "kestrix/+/state", 0);
  // The desk takes place 0, so workstation i stands at i + 1; publish relies on this.
  clients.push_back(desk);
  for (int i = 0; i < count; ++i) {
    const std::string name = "ws-" + std::to_string(i);
    mosquitto* ws = mosquitto_new(("bench-" + name).c_str(), true, nullptr);
    const std::string will = R"({"state":"offline"})";
    // The will travels in the CONNECT packet, so it has to be set before connecting.
    mosquitto_will_set(ws, ("kestrix/" + name + "/state").c_str(), static_cast<int>(will.size()),
                       will.c_str(), 1, true);
    if (mosquitto_connect(ws, host, port, 600) != MOSQ_ERR_SUCCESS) {
      std::fprintf(stderr, "workstation %d cannot connect (descriptors? ulimit -n)\n", i);
      return 1;
    }
    clients.push_back(ws);
    // Serves the clients connected so far without waiting, so their handshakes move on while the
    // rest are still being opened.
    if (i % 50 == 0) pump(clients, 0);
  }
  for (int i = 0; i < 50; ++i) pump(clients, 20);
  const auto publish = [&](int i, const char* state) {
    const std::string payload = std::string(R"({"state":")") + state + R"(","at":"bench","sent":)" +
                                std::to_string(nowNs()) + "}";
    mosquitto_publish(clients[static_cast<std::size_t>(i) + 1], nullptr,
                      ("kestrix/ws-" + std::to_string(i) + "/state").c_str(),
                      static_cast<int>(payload.size()), payload.c_str(), 1, true);
  };
  // Every workstation's first state, then changes spread over the fleet at
  // about 200 a second.
  for (int i = 0; i < count; ++i) publish(i, "free");
  const auto until = Clock::now() + std::chrono::seconds(30);
  while (seen < count && Clock::now() < until) pump(clients, 10);
  // Drops the burst of first states, so the figures cover only the paced changes.
  latencies.clear();
  const int first = seen;
  // A fixed seed makes repeated runs pick the same order of workstations.
  std::srand(7);
  for (int c = 0; c < changes; ++c) {
    publish(std::rand() % count, c % 2 == 0 ? "in-use" : "free");
    // Each change gets a 5 ms slot, so 2000 changes take about 10 seconds. Pumping through the
    // slot instead of sleeping lets a message be timed as it arrives.
    const auto step = Clock::now() + std::chrono::milliseconds(5);
    while (Clock::now() < step) pump(clients, 1);
  }
  // The desk subscribed at QoS 0, where delivery is not guaranteed, so the wait for the last
  // changes needs a limit.
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (seen < first + changes && Clock::now() < end) pump(clients, 10);
  std::printf("workstations connected: %d; first states seen: %d; changes seen: %d of %d\n", count,
              first, seen - first, changes);
  std::printf("change to the desk's subscription: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
              percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(latencies, 1.0));
  for (mosquitto* client : clients) mosquitto_destroy(client);
  mosquitto_lib_cleanup();
  return 0;
}
