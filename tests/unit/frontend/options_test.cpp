/*
 * Checks how GameOptions turns arguments into settings or an error, and how it picks the default
 * save folder from the environment. The parsing test condenses the parsed fields into one short
 * string, so that a table row can hold either that string or a piece of the expected error. The
 * folder test changes the environment of the whole process and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/sdl/GameOptions.h"

namespace frontend {
namespace {

TEST(GameOptionsTest, CommandLinesAreReadOrRefusedWithTheArgumentNamed) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string check;  // a field's value, or a part of the error
  };
  // Accepted ports lie between the refused 0 and 65536, and an IPv6 address stands in brackets so
  // that its own colons are not read as the port's. The errors quote the argument with
  // backslashes, control characters and non-ASCII bytes as hex: U+202E comes out as its three
  // UTF-8 bytes, \xE2\x80\xAE, and cannot disturb the terminal that shows it.
  const Case cases[] = {
      {{}, true, "scale=0"},
      {{"--save-dir", "/tmp/s", "--scale", "1.5", "--fullscreen"}, true, "save=/tmp/s scale=1.5 full"},
      {{"--app-server", "apps.example:8080", "--push-server", "push.example"}, true, "app=apps.example:8080 push=push.example"},
      {{"--help"}, true, "help"},
      {{"--version"}, true, "version"},
      {{"--scale"}, false, "--scale needs a value"},
      {{"--scale", "0"}, false, "\"0\" is not a number"},
      {{"--scale", "-1"}, false, "--scale"},
      {{"--scale", "9"}, false, "up to 8"},
      {{"--scale", "1x"}, false, "\"1x\""},
      {{"--scale", "nan"}, false, "\"nan\""},
      {{"--save-dir", ""}, false, "--save-dir needs a folder"},
      {{"--app-server", "host:0"}, false, "\"host:0\" is not HOST or HOST:PORT"},
      {{"--app-server", "host:65536"}, false, "--app-server"},
      {{"--push-server", ":80"}, false, "--push-server"},
      {{"--push-server", "http://host"}, false, "--push-server"},
      {{"--app-server", "host:"}, false, "--app-server"},
      {{"--app-server", "[::1]:8080", "--push-server", "10.0.0.2"}, true, "app=[::1]:8080 push=10.0.0.2"},
      {{"--app-server", "user@evil.example"}, false, "--app-server: \"user@evil.example\" is not HOST or HOST:PORT"},
      {{"--push-server", "evil.example\\@push.example"}, false, "--push-server: \"evil.example\\x5C@push.example\""},
      {{"--app-server", "app.example\x1b[2J"}, false, "\"app.example\\x1B[2J\""},
      {{"--app-server", "app\u202Eelpmaxe"}, false, "\"app\\xE2\\x80\\xAEelpmaxe\""},
      {{"--windowed"}, false, "unknown argument \"--windowed\""},
  };
  for (const Case& c : cases) {
    // Fresh options for each row, so a field set by one command line cannot show up in the next.
    GameOptions o;
    std::string error;
    const bool ok = GameOptions::parse(c.args, o, error);
    const std::string joined = c.args.empty() ? "(none)" : c.args.front() + " ...";
    ASSERT_EQ(ok, c.ok) << joined << ": " << error;
    if (!ok) {
      EXPECT_NE(error.find(c.check), std::string::npos) << joined << ": " << error;
      continue;
    }
    // Later lines may replace what earlier ones built: a server hides the scale and folder, and
    // help or version hides everything. For 1.5, to_string gives "1.500000" and the first three
    // characters are kept.
    std::string seen = "scale=" + (o.scale == 0 ? std::string("0") : std::to_string(o.scale).substr(0, 3));
    if (!o.saveDir.empty()) seen = "save=" + o.saveDir + " " + seen;
    if (o.fullscreen) seen += " full";
    if (!o.appServer.empty()) seen = "app=" + o.appServer + " push=" + o.pushServer;
    if (o.help) seen = "help";
    if (o.version) seen = "version";
    EXPECT_EQ(seen, c.check) << joined;
  }
}

// An unset, empty or relative XDG_DATA_HOME is passed over in favour of .local/share under HOME.
TEST(GameOptionsTest, TheSaveFolderFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/veltrana"},
      {nullptr, "/home/p", "/home/p/.local/share/veltrana"},
      {"", "/home/p", "/home/p/.local/share/veltrana"},
      {"relative/dir", "/home/p", "/home/p/.local/share/veltrana"},
  };
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied before the loop, because setenv may invalidate the pointers getenv returned; afterwards
  // oldXdg only tells whether the variable was set. The loop uses EXPECT, not ASSERT, so a failing
  // row still reaches the restoring code below.
  const std::string keptXdg = oldXdg ? oldXdg : "", keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const Case& c : cases) {
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(GameOptions::defaultSaveDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  if (oldXdg)
    setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
}  // namespace frontend
