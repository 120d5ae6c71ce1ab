#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProbeImpl.h"
#include "core/GameClasses.h"
#include "frontend/headless/Player.h"
#include "frontend/headless/Script.h"

namespace frontend::testing {

// The scripted player's options for the game of this build and its library.
inline PlayOptions gameOptions() {
  PlayOptions options;
  options.library = VELTRANA_ASSETS "/library";
  options.mainSaveObject = "veltrana";
  options.registerClasses = registerGameClasses;
  options.makeProbe = [](rt::Runtime& runtime) { return std::make_unique<veltrana::GameProbeImpl>(runtime); };
  return options;
}

struct Played {
  int failed = 0;
  std::string output;
};

// Plays the script `text` (named `file` in messages) as veltrana-play would.
inline Played playScript(const PlayOptions& options, const std::string& text, const std::string& file) {
  Script script;
  std::vector<std::string> errors;
  EXPECT_TRUE(parseScript(text, file, script, errors)) << ::testing::PrintToString(errors);
  std::ostringstream out;
  Player player(options, out);
  player.run(script);
  return {player.failed(), out.str()};
}

}  // namespace frontend::testing
