#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/net/NullWebViewBackend.h"
#include "runtime/net/ErrorEvent.h"
#include "runtime/net/Http.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/WebViews.h"

namespace rt {
namespace {

// Game code makes loaders and views without naming the Http or the registry: both come from the running Runtime,
// whose frame delivers their results.
TEST(RuntimeWiring, LoadersAndViewsUseTheRunningRuntime) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("net-wiring-" + std::to_string(::getpid()));
  RuntimeConfig config;
  config.saveDir = dir.string();
  config.webView = std::make_unique<NullWebViewBackend>();  // no page may leave this machine
  Runtime runtime(std::move(config));
  auto loader = make<URLLoader>();
  auto view = runtime.webViews().create();
  int errors = 0;
  loader->addEventListener(IOErrorEvent::IO_ERROR, [&](Event&) { ++errors; });
  view->addEventListener(ErrorEvent::ERROR, [&](Event&) { ++errors; });
  loader->load("httpad://app.example/ad");
  view->loadURL("httpad://app.example/ad");
  EXPECT_EQ(runtime.http().sent(), std::vector<std::string>{"httpad://app.example/ad"});
  runtime.pumpEvents();
  EXPECT_EQ(errors, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rt
