/*
 * Boots the application in the headless driver on a temporary save folder and gives shell tests
 * the means to step frames, touch objects, look them up by path and read what was saved or played.
 * A test calls boot before the helpers that use session, as SetUp makes just the folder. Booting
 * again within one test keeps the folder, so the new session starts from what the old one stored.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameClasses.h"
#include "core/GameScene.h"
#include "core/Main.h"
#include "frontend/headless/PlaySession.h"
#include "frontend/headless/Player.h"
#include "frontend/headless/Script.h"
#include "runtime/display/Event.h"
#include "runtime/library/SymbolRegistry.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "screens/TitleClasses.h"
#include "screens/TitleScene.h"

namespace veltrana::testing {

// Every class the application builds by name, the title's popups included.
inline void registerAll(rt::SymbolRegistry& symbols) {
  registerGameClasses(symbols);
  registerTitleClasses(symbols);
}

inline frontend::PlayOptions playOptions(const std::string& saveDir) {
  frontend::PlayOptions options;
  options.saveDir = saveDir;
  options.library = VELTRANA_ASSETS "/library";
  options.mainSaveObject = "veltrana";
  options.registerClasses = registerAll;
  return options;
}

// The real application in the headless driver, on a save folder of the test's own.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable buffer that ends in them.
    std::string pattern = ::testing::TempDir() + "shell-XXXXXX";
    saveDir = mkdtemp(pattern.data());
  }
  void TearDown() override {
    // The session goes first so that it no longer uses the folder while it is removed.
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
  }

  void boot(const std::string& appServer = "") {
    session.reset();  // one runtime at a time
    frontend::PlayOptions options = playOptions(saveDir);
    options.appServer = appServer;
    session = std::make_unique<frontend::PlaySession>(options);
    std::string error;
    ASSERT_TRUE(session->start(error)) << error;
  }
  Main& main() { return dynamic_cast<Main&>(*session->root()); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session->step();
  }
  // Until the title's demo has revealed the menu.
  void throughDemo() { frames(300); }
  void tap(rt::DisplayObject& target) {
    // The touch lands at the centre of the bounds, so an object lying over that point can get it
    // instead of target: a corner at 100, 200 and a size of 40 by 20 give 120, 210.
    const rt::Rect b = target.getBounds(nullptr);
    const rt::Point at{b.x + b.width / 2, b.y + b.height / 2};
    session->runtime().input().touchDown(at);
    session->runtime().input().touchUp(at);
    session->step();
  }
  template <class T = rt::DisplayObject>
  T* find(std::string_view path) {
    std::string error;
    return dynamic_cast<T*>(session->resolve(path, error));
  }
  bool shown(std::string_view path) {
    auto* o = find(path);
    return o && o->shownOnStage();
  }
  nlohmann::json stored(const std::string& object = "veltrana") const {
    std::ifstream in(std::filesystem::path(saveDir) / (object + ".json"));
    // A missing file gives a null value; text that does not parse gives a discarded one, as
    // exceptions are turned off.
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
  // seen is the caller's cursor: it is moved to the current count, so the next call lists just the
  // sounds started in between.
  std::vector<std::string> soundsSince(std::size_t& seen) {
    auto& rec = dynamic_cast<rt::RecordingAudioBackend&>(session->runtime().sound().backend());
    std::vector<std::string> names;
    for (const auto& s : rec.startedSince(seen)) names.push_back(s.name);
    seen = rec.startCount();
    return names;
  }

  std::string saveDir;
  std::unique_ptr<frontend::PlaySession> session;
};

}  // namespace veltrana::testing
