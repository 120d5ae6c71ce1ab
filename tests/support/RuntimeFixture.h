#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace rt::testing {

// A headless runtime on a virtual clock with a library given as JSON text.
class RuntimeFixture : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override {
    runtime.reset();
    std::error_code ec;
    if (!saveDir.empty()) std::filesystem::remove_all(saveDir, ec);
  }

  // A later start in the same test keeps the save folder, as a restart of the application would.
  void start(const std::string& libraryJson = R"({"symbols":{}})") {
    runtime.reset();
    if (saveDir.empty()) {
      std::string pattern = ::testing::TempDir() + "rt-fixture-XXXXXX";
      saveDir = mkdtemp(pattern.data()) ? pattern : ::testing::TempDir() + "rt-fixture";
    }
    RuntimeConfig config;
    auto owned = std::make_unique<VirtualClock>();
    clock = owned.get();
    config.clock = std::move(owned);
    config.openBrowser = false;
    config.saveDir = saveDir;
    runtime = std::make_unique<Runtime>(std::move(config));
    std::vector<std::string> errors;
    runtime->library().loadText(libraryJson, "test.json", errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
  }

  // One frame at 30 frames a second, as the headless driver runs it.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock->advance(1000.0 / 30);
      runtime->tick();
    }
  }

  Stage& stage() { return runtime->stage(); }

  std::string saveDir;
  std::unique_ptr<Runtime> runtime;
  VirtualClock* clock = nullptr;
};

}  // namespace rt::testing
