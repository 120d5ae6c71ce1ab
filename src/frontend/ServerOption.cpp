#include "frontend/ServerOption.h"

#include <cstdio>

#include "runtime/net/ServerAddress.h"

namespace frontend {

namespace {

// Printable ASCII as it is, every other byte as \xNN, so that no control or direction mark reaches the terminal.
std::string shown(const std::string& value) {
  std::string out;
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      out += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
  }
  return out;
}

}  // namespace

bool checkServerOption(const std::string& option, const std::string& value, std::string& error) {
  if (rt::isServerAddress(value)) return true;
  error = option + ": \"" + shown(value) +
          "\" is not HOST or HOST:PORT (a host name or an IP address, IPv6 in brackets, with an optional port "
          "from 1 to 65535)";
  return false;
}

}  // namespace frontend
