#pragma once

#include <string_view>

namespace rt {

// A server as the settings name it: a host name or an IP address (IPv6 in brackets), with an optional port
// from 1 to 65535 ("app.example", "10.0.0.2:8080", "[::1]:8080"). Nothing else: no user, path, scheme,
// space or other character that could change what an address built from it means.
bool isServerAddress(std::string_view server);

}  // namespace rt
