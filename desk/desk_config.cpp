/*
 * Turns the text of the settings file into a Config and puts each thing it cannot use into words.
 * parseConfig walks the lines once, hands a Broker value to parseBroker and the keep-alive to
 * number, then checks the finished result as a whole. It does not stop at the first problem, so
 * one start can show several. Whether the result can run is left to the caller, which tests the
 * final conditions on the Config again.
 */
#include "desk/desk_config.h"

#include <cctype>
#include <charconv>

#include "guard/conf_text.h"

namespace kestrix::desk {

using conf::trimmed;

namespace {

std::optional<int> number(const std::string& text, int lowest, int highest) {
  const std::optional<long> value = conf::number(text, lowest, highest);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// mqtt://host[:port] or mqtts://host[:port]; a host of letters, digits, '.',
// '-', or an IPv6 address in brackets.
bool parseBroker(const std::string& url, Config& config) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  const std::string kind = url.substr(0, scheme);
  if (kind == "mqtt") {
    config.tls = false;
  } else if (kind == "mqtts") {
    config.tls = true;
  } else {
    return false;
  }
  std::string rest = url.substr(scheme + 3);
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  std::string host;
  std::string port;
  if (!rest.empty() && rest[0] == '[') {
    const std::size_t close = rest.find(']');
    if (close == std::string::npos) return false;
    // For "[::1]:8883" the bracket closes at index 4: the host is the three characters from index
    // 1, "::1", and the port starts at index 6.
    host = rest.substr(1, close - 1);
    if (close + 1 < rest.size()) {
      if (rest[close + 1] != ':') return false;
      port = rest.substr(close + 2);
    }
  } else {
    const std::size_t colon = rest.find(':');
    host = rest.substr(0, colon);
    if (colon != std::string::npos) port = rest.substr(colon + 1);
    for (const char c : host) {
      // The cast is needed: isalnum is undefined for a negative char, which a byte above 127 is
      // where char is signed.
      if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '.' && c != '-') return false;
    }
  }
  if (host.empty() || host.size() > 253) return false;
  int number = config.tls ? 8883 : 1883;
  if (!port.empty()) {
    // Qualified because the local int above hides the function of the same name.
    const std::optional<int> value = kestrix::desk::number(port, 1, 65535);
    if (!value) return false;
    number = *value;
  }
  // Host and port are stored only once both have passed, so if no Broker line is accepted the host
  // stays empty and parseConfig's check after the loop reports it.
  config.host = host;
  config.port = number;
  return true;
}

}  // namespace

bool validName(const std::string& name) {
  // A '/' separates topic levels, and '+' and '#' are MQTT wildcards: a name holding one would not
  // stay a single plain level.
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '_' && c != '.') {
      return false;
    }
  }
  return true;
}

Config parseConfig(const std::string& text, const std::string& hostName,
                   std::vector<std::string>& problems) {
  Config config;
  config.name = hostName;
  std::size_t start = 0;
  int lineNumber = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack its newline; start then goes past the size and the loop ends.
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      problems.push_back(where + "not a Key=value line");
      continue;
    }
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key == "Broker") {
      if (!parseBroker(value, config)) {
        problems.push_back(where + "Broker takes mqtt://host:port or mqtts://host:port");
      }
    } else if (key == "Name") {
      config.name = value;
    } else if (key == "Username") {
      config.username = value;
    } else if (key == "PasswordFile") {
      config.passwordFile = value;
    } else if (key == "CAFile") {
      config.caFile = value;
    } else if (key == "CertFile") {
      config.certFile = value;
    } else if (key == "KeyFile") {
      config.keyFile = value;
    } else if (key == "KeepAliveSeconds") {
      if (const auto seconds = number(value, 10, 3600)) {
        config.keepAlive = *seconds;
      } else {
        problems.push_back(where + "KeepAliveSeconds takes 10 to 3600");
      }
    } else {
      problems.push_back(where + "unknown key " + key);
    }
  }
  if (config.host.empty()) problems.emplace_back("no Broker is set");
  if (!validName(config.name)) {
    problems.push_back("the name \"" + config.name +
                       "\" cannot stand in a topic (letters, digits, '-', '_', '.'; 1-64)");
  }
  // True when exactly one of the two is set.
  if (config.certFile.empty() != config.keyFile.empty()) {
    problems.emplace_back("CertFile and KeyFile go together");
  }
  if (!config.certFile.empty() && !config.tls) {
    problems.emplace_back("a client certificate needs an mqtts:// broker");
  }
  return config;
}

}  // namespace kestrix::desk
