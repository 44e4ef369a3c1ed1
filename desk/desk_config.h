#pragma once

// kestrix-desk-agent's settings, from /etc/kestrix/desk.conf: `Key=value`
// lines (spaces around `=` allowed), `#` or `;` comments, section headers
// ignored.
//   Broker=mqtts://broker.example.org:8883   (mqtt:// or mqtts://; the port
//                                             defaults to 1883 or 8883)
//   Name=ws-12            the workstation's name in the topics (default: the host name)
//   Username=ws-12        PasswordFile=/etc/kestrix/desk-password
//   CAFile=...            CertFile=... KeyFile=...   (TLS; a client certificate)
//   KeepAliveSeconds=60   (10-3600)

#include <optional>
#include <string>
#include <vector>

namespace kestrix::desk {

struct Config {
  std::string host;
  int port = 0;
  bool tls = false;
  std::string name;
  std::string username;
  std::string passwordFile;
  std::string caFile;
  std::string certFile;
  std::string keyFile;
  int keepAlive = 60;
};

// Reads the text; what cannot be used is told in `problems` (one text each)
// and keeps the default. No broker, or a name that cannot be a topic level,
// is a problem too: such a configuration cannot run.
Config parseConfig(const std::string& text, const std::string& hostName,
                   std::vector<std::string>& problems);

// Whether `name` can stand as one level of a topic: 1-64 characters of
// letters, digits, '-', '_' and '.'.
bool validName(const std::string& name);

}  // namespace kestrix::desk
