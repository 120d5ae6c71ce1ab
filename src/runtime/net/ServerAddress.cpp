/*
 * Decides whether a text is a plain host, or a bracketed IPv6 address, with an optional port.
 * Bracketed text goes to inet_pton; the rest is split at its first colon, and the host is checked
 * label by label. Nothing is resolved or connected to.
 */
#include "runtime/net/ServerAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <string>

namespace rt {

namespace {

constexpr std::size_t kMaxHostName = 253;
constexpr std::size_t kMaxLabel = 63;
constexpr long kMaxPort = 65535;

bool digit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), digit); }
bool letterOrDigit(char c) { return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool validPort(std::string_view port) {
  // At most five digits keeps std::stol within range; 65536 still gets through here and fails the
  // range check below.
  if (!allDigits(port) || port.size() > 5) return false;
  const long number = std::stol(std::string(port));
  return number >= 1 && number <= kMaxPort;
}

bool validLabel(std::string_view label) {
  return !label.empty() && label.size() <= kMaxLabel && letterOrDigit(label.front()) && letterOrDigit(label.back()) &&
         std::all_of(label.begin(), label.end(), [](char c) { return letterOrDigit(c) || c == '-'; });
}

bool parses(int family, std::string_view text) {
  unsigned char address[16];
  return inet_pton(family, std::string(text).c_str(), address) == 1;
}

// Letters, digits and inner hyphens in dot-separated labels; one whose last label is a number is an IPv4 address.
bool validHost(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostName) return false;
  for (std::string_view rest = host;;) {
    const std::size_t dot = rest.find('.');
    const std::string_view label = rest.substr(0, dot);
    if (!validLabel(label)) return false;
    if (dot == std::string_view::npos) return !allDigits(label) || parses(AF_INET, host);
    rest.remove_prefix(dot + 1);
  }
}

}  // namespace

bool isServerAddress(std::string_view server) {
  if (server.starts_with('[')) {
    const std::size_t close = server.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view after = server.substr(close + 1);
    return parses(AF_INET6, server.substr(1, close - 1)) &&
           (after.empty() || (after.front() == ':' && validPort(after.substr(1))));
  }
  const std::size_t colon = server.find(':');
  if (colon == std::string_view::npos) return validHost(server);
  // An IPv6 address without brackets fails here: "::1" leaves an empty host before its first
  // colon.
  return validHost(server.substr(0, colon)) && validPort(server.substr(colon + 1));
}

}  // namespace rt
