/*
 * Reads the command line into a GameOptions and works out the default save folder. parse walks the
 * arguments once, and its small lambdas fetch the value after a switch, check it and set the error
 * text, each returning false so that the first problem ends the parse. Results go straight into
 * the caller's options, so a failed parse can leave them partly filled.
 */
#include "frontend/sdl/GameOptions.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "frontend/ServerOption.h"

namespace frontend {

namespace {

// The usage text and the --scale error spell this limit out, so they must change with it.
constexpr double kMaxScale = 8;

// Nine digits at most, since 999999999 still fits a 32-bit int and stoi then cannot throw. Signs,
// spaces and points are refused by the digit test. An input of "0" is written to count before the
// result turns false.
bool parseCount(const std::string& text, int& count) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  count = std::stoi(text);
  return count > 0;
}

// The whole text must be a number: "2.5x" stops at the x and fails, and "1e400" overflows to
// infinity and fails. Empty text needs its own test, because strtod then stops at the terminator
// just as it does after a full match. The scale is left alone on failure.
bool parseScale(const std::string& text, double& scale) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0 || value > kMaxScale) return false;
  scale = value;
  return true;
}

// An unset or empty HOME falls back to the user database, and failing that to the current folder.
std::string homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return ".";
}

}  // namespace

const char* GameOptions::usage() {
  return "usage: veltrana [--save-dir DIR] [--app-server HOST[:PORT]] [--push-server HOST[:PORT]]\n"
         "                [--scale F] [--fullscreen] [--help] [--version]\n"
         "                [--quit-after-frames N] [--frame-report]\n"
         "  --save-dir DIR       where the game keeps its saves (default $XDG_DATA_HOME/veltrana,\n"
         "                       else ~/.local/share/veltrana)\n"
         "  --app-server HOST    the app server; without it the game makes no requests to it\n"
         "  --push-server HOST   the push-registration server; without it nothing is registered\n"
         "  --scale F            the first window's size as a multiple of the 640 x 960 stage (up to 8)\n"
         "  --fullscreen         fill the screen; the stage keeps its shape, with bands\n"
         "developer switches:\n"
         "  --quit-after-frames N  quit once N frames were presented (start-up timing)\n"
         "  --frame-report         on exit, print how many frames ran and were presented, and when the\n"
         "                         first was (steady clock, ms)\n";
}

const char* GameOptions::versionText() { return "veltrana 1.0.0\n"; }

// A repeated switch overwrites its earlier value. Help and version only set flags, so a bad
// argument after them still fails the parse.
bool GameOptions::parse(const std::vector<std::string>& args, GameOptions& options, std::string& error) {
  auto fail = [&](std::string why) {
    error = std::move(why);
    return false;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's index past the value, so it is not read as a switch next. The following
    // argument is taken whatever it looks like, even if it starts with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return fail(a + " needs a value");
      out = args[++i];
      return true;
    };
    auto server = [&](std::string& out) {
      if (!value(out)) return false;
      return checkServerOption(a, out, error);
    };
    std::string scale, count;
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--version") {
      options.version = true;
    } else if (a == "--fullscreen") {
      options.fullscreen = true;
    } else if (a == "--save-dir") {
      if (!value(options.saveDir)) return false;
      // An argument can be present yet empty, which the fetch above accepts.
      if (options.saveDir.empty()) return fail("--save-dir needs a folder");
    } else if (a == "--app-server") {
      if (!server(options.appServer)) return false;
    } else if (a == "--push-server") {
      if (!server(options.pushServer)) return false;
    } else if (a == "--scale") {
      if (!value(scale)) return false;
      if (!parseScale(scale, options.scale)) return fail("--scale: \"" + scale + "\" is not a number above 0 and up to 8");
    } else if (a == "--quit-after-frames") {
      if (!value(count)) return false;
      if (!parseCount(count, options.quitAfterFrames)) return fail("--quit-after-frames: \"" + count + "\" is not a whole number above 0");
    } else if (a == "--frame-report") {
      options.frameReport = true;
    } else {
      return fail("unknown argument \"" + a + "\"");
    }
  }
  return true;
}

std::string GameOptions::defaultSaveDir() {
  // A relative path is ignored, as the XDG rules ask; "/data" gives a folder directly under /data.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/veltrana";
  return homeDir() + "/.local/share/veltrana";
}

}  // namespace frontend
