// veltrana-play: the game with no window and no audio device, driven by scripts.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProbeImpl.h"
#include "core/GameClasses.h"
#include "frontend/ServerOption.h"
#include "frontend/headless/Player.h"
#include "frontend/headless/Script.h"
#include "frontend/render/Screenshot.h"

namespace {

constexpr const char* kUsage =
    "usage: veltrana-play [--save-dir DIR] [--save-from DIR] [--seed N] [--app-server HOST:PORT]\n"
    "                     [--push-server HOST:PORT] [--ios] [--library FILE|DIR --root SYMBOL] SCRIPT...   (- reads standard input)\n";

// A folder opens like a file and then reads as empty: only a regular file (or standard input) is a script.
bool readScript(const std::string& name, std::string& text) {
  std::stringstream buffer;
  if (name == "-") {
    buffer << std::cin.rdbuf();
  } else {
    // With the error code overload a missing path comes back as false instead of throwing, so
    // every unreadable name ends in the same return.
    std::error_code ec;
    std::ifstream in(name, std::ios::binary);
    if (!std::filesystem::is_regular_file(name, ec) || !in) return false;
    buffer << in.rdbuf();
  }
  text = buffer.str();
  return true;
}

// False with `why` set when there is more to say than the usage.
bool parseArgs(int argc, char** argv, frontend::PlayOptions& options, std::vector<std::string>& scripts,
               std::string& why) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option and steps `i` past it, so the loop never sees the value
    // as an option or script. It fails when the option is the last argument; a value that itself
    // begins with "--" is accepted as it stands.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string seed;
    if (a == "--save-dir") {
      if (!value(options.saveDir)) return false;
    } else if (a == "--save-from") {
      if (!value(options.saveFrom)) return false;
    } else if (a == "--seed") {
      if (!value(seed)) return false;
      // The whole text must be a number: for "12x" the parse succeeds with 12 but `end` stops at
      // the x, so it is refused. An empty value or one too large for the seed's type sets `error`.
      const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
      if (error != std::errc() || end != seed.data() + seed.size()) return false;
    } else if (a == "--app-server") {
      // A missing value fails before the check runs, which leaves `why` empty, and then only the
      // usage is printed.
      if (!value(options.appServer) || !frontend::checkServerOption(a, options.appServer, why)) return false;
    } else if (a == "--push-server") {
      if (!value(options.pushServer) || !frontend::checkServerOption(a, options.pushServer, why)) return false;
    } else if (a == "--ios") {
      options.ios = true;
    } else if (a == "--library") {
      if (!value(options.library)) return false;
    } else if (a == "--root") {
      if (!value(options.rootSymbol)) return false;
    } else if (a == "-" || a.rfind("--", 0) != 0) {
      // Only a leading "--" marks an option, so "-x" counts as a script name, and "-" stands for
      // standard input.
      scripts.push_back(a);
    } else {
      return false;
    }
  }
  return !scripts.empty();
}

}  // namespace

// Exit status: 0 when nothing failed or help was asked for, 1 when a script cannot be read or
// parsed or a check failed, 2 for a bad command line.
int main(int argc, char** argv) {
  frontend::PlayOptions options;
  // These defaults go in before the arguments are parsed, so that --library can replace the
  // folder.
  options.library = VELTRANA_ASSETS "/library";
  options.mainSaveObject = "veltrana";
  options.registerClasses = registerGameClasses;
  options.makeProbe = [](rt::Runtime& runtime) { return std::make_unique<veltrana::GameProbeImpl>(runtime); };
  options.screenshot = frontend::Screenshot::save;
  std::vector<std::string> names;
  // Help is recognised only as the first argument; later on, "--help" is refused as an unknown
  // option and "-h" is taken for a script.
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << kUsage;
    return 0;
  }
  if (std::string why; !parseArgs(argc, argv, options, names, why)) {
    if (!why.empty()) std::cerr << "veltrana-play: " << why << "\n";
    std::cerr << kUsage;
    return 2;
  }
  // All scripts are read and parsed before the player exists, so a mistake in the last one stops
  // the run before the first has started, and the errors of all of them are printed together.
  std::vector<frontend::Script> scripts(names.size());
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string text;
    if (!readScript(names[i], text)) {
      errors.push_back(names[i] + ": cannot be read");
      continue;
    }
    frontend::parseScript(text, names[i] == "-" ? "(stdin)" : names[i], scripts[i], errors);
  }
  if (!errors.empty()) {
    for (const auto& e : errors) std::cout << e << "\n";
    return 1;
  }
  frontend::Player player(options, std::cout);
  for (const auto& script : scripts) player.run(script);
  std::cout << player.passed() << " passed, " << player.failed() << " failed" << std::endl;
  return player.failed() == 0 ? 0 : 1;
}
