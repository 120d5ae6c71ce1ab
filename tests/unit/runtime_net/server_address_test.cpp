/*
 * Runs a table of strings through isServerAddress, which takes a host name, an IPv4 address or a
 * bracketed IPv6 address, each with an optional port, and turns down schemes, user names, paths
 * and stray characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/net/ServerAddress.h"

namespace rt {
namespace {

TEST(ServerAddress, OnlyAHostOrAnAddressWithAnOptionalPort) {
  // Neighbouring cases mark the limits: ports 1 and 65535 pass while 0 and 65536 fail, and a label
  // of 63 characters passes while one of 64 fails. Names made just of digits and dots must be
  // complete IPv4 addresses, so 1.2.3 and 12345 fail.
  const struct {
    std::string server;
    bool valid;
  } cases[] = {
      {"app.example", true},
      {"app.example:8080", true},
      {"localhost", true},
      {"a-1.B2.example:65535", true},
      {"127.0.0.1:1", true},
      {"[::1]", true},
      {"[2001:db8::7]:443", true},
      {"", false},
      {"app.example:0", false},
      {"app.example:65536", false},
      {"app.example:", false},
      {":80", false},
      {"app.example:80:80", false},
      {"app.example:+80", false},
      {"user@app.example", false},
      {"user:pass@app.example", false},
      {"app.example/path", false},
      {"app.example?x", false},
      {"app.example#x", false},
      {"evil.example\\@app.example", false},
      {"http://app.example", false},
      {"app example", false},
      {"app.example\t", false},
      {"app.example\n", false},
      {"app\xE2\x80\xAE" "elpmaxe", false},
      {"例子.example", false},
      {"app..example", false},
      {".app.example", false},
      {"app.example.", false},
      {"-app.example", false},
      {"app-.example", false},
      {"app_1.example", false},
      {std::string(64, 'a') + ".example", false},
      {std::string(63, 'a') + ".example", true},
      {"999.0.0.1", false},
      {"1.2.3", false},
      {"12345", false},
      {"::1", false},
      {"[::1", false},
      {"[::1]8080", false},
      {"[fe80::1%eth0]", false},
      {"[app.example]", false},
      {"[127.0.0.1]", false},
  };
  // The quotes make an empty string or a trailing blank visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(isServerAddress(c.server), c.valid) << '"' << c.server << '"';
}

}  // namespace
}  // namespace rt
