#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "core/Main.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SharedObject.h"
#include "support/RuntimeFixture.h"

namespace veltrana::testing {

namespace fs = std::filesystem;
using nlohmann::json;

// Section classes of these numbers exist in every test run.
inline const std::vector<int> kSections = {0, 1, 2, 3, 6, 100, 200, 300, 1402};

// A headless runtime with the game's library on a save folder of the test's own; start() is a new process.
class GameStateTest : public rt::testing::RuntimeFixture {
 protected:
  void SetUp() override { boot(); }

  void TearDown() override {
    main.reset();
    RuntimeFixture::TearDown();
  }

  // What a new process finds: an empty state in memory, the save folder as the last run left it.
  void boot() {
    main.reset();
    Main::giwakuArray = {Main::GIWAKU_DEFAULT_ZERL, Main::GIWAKU_DEFAULT_IMA};
    FlagManager::getInstance().delAllObjStat();
    ItemManager::getInstance().delAllItem();
    start();
    std::vector<std::string> errors;
    for (const char* file : {"main.json", "sounds.json"})
      runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    for (int n : kSections)
      runtime->symbols().add("Section" + std::to_string(n), [] { return std::make_shared<rt::MovieClip>(); });
    main = rt::make<Main>();
  }

  fs::path file(const std::string& object) const { return fs::path(saveDir) / (object + ".json"); }
  static std::string snapshotName(int sectionNo) { return "veltranasec" + std::to_string(sectionNo); }

  static std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The object as stored; null when there is no file.
  json stored(const std::string& object) const {
    return fs::exists(file(object)) ? json::parse(readFile(file(object))) : json();
  }
  void write(const std::string& object, const std::string& text) const {
    fs::create_directories(saveDir);
    std::ofstream(file(object), std::ios::binary) << text;
  }
  bool keptAside(const std::string& object) const {
    return fs::exists(fs::path(saveDir) / (object + ".json.corrupt"));
  }

  rt::RecordingAudioBackend& audio() {
    return dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend());
  }

  FlagManager& flags() { return FlagManager::getInstance(); }
  ItemManager& items() { return ItemManager::getInstance(); }

  std::shared_ptr<Main> main;
};

}  // namespace veltrana::testing
