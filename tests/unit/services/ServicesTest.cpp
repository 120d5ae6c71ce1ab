/*
 * Builds and drives a headless runtime for the ad tests. boot puts a virtual clock, a page backend
 * and an empty save folder into a new runtime, then gives the fake host a layer on its stage.
 * After that two times run apart: frames and seconds step the virtual clock and tick, while
 * pumpUntil and settle spend real time on network answers and leave the clock alone. Slots made
 * here refer to the host and the stage, so a test lets go of them before it boots again.
 */
#include "ServicesTest.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "runtime/net/Http.h"
#include "runtime/net/HttpWebViewBackend.h"
#include "runtime/net/WebView.h"
#include "runtime/store/LocalStore.h"

namespace veltrana::testing {

void ServicesTest::TearDown() {
  // The layer goes first, since it was added to the stage of the runtime that is dropped next.
  host.layer.reset();
  runtime.reset();
  if (!saveDir.empty()) std::filesystem::remove_all(saveDir);
}

void ServicesTest::boot(const Boot& how) {
  host.layer.reset();
  runtime.reset();
  rt::RuntimeConfig config;
  auto owned = std::make_unique<rt::VirtualClock>();
  // The config takes ownership below, so this raw pointer, like pages, is good only until the next
  // boot or teardown.
  clock = owned.get();
  config.clock = std::move(owned);
  auto backend = std::make_unique<rt::HttpWebViewBackend>();
  pages = backend.get();
  config.webView = std::move(backend);
  config.openBrowser = false;
  config.appServer = how.appServer;
  config.pushServer = how.pushServer;
  config.ios = how.ios;
  config.screenWidth = how.screenWidth;
  config.screenHeight = how.screenHeight;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // Parameterised tests carry slashes in their names, which would turn into nested folders.
  std::replace(name.begin(), name.end(), '/', '_');
  saveDir = ::testing::TempDir() + "services-" + name + "-" + std::to_string(::getpid());
  std::filesystem::remove_all(saveDir);  // every boot is a first install
  config.saveDir = saveDir;
  runtime = std::make_unique<rt::Runtime>(std::move(config));
  std::vector<std::string> errors;
  if (how.library) runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/ads.json", errors);
  for (const auto& e : errors) ADD_FAILURE() << e;
  host.layer = rt::make<rt::Sprite>();
  runtime->stage().addChild(host.layer);
  host.calls.clear();
}

void ServicesTest::frames(int n) {
  for (int i = 0; i < n; ++i) {
    clock->advance(1000.0 / 30);
    runtime->tick();
  }
}

void ServicesTest::seconds(int n) {
  for (int i = 0; i < n; ++i) {
    // A whole second passes in a single tick, so code that counts ticks advances by one only.
    clock->advance(1000);
    runtime->tick();
  }
}

bool ServicesTest::pumpUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    // done is tested before the deadline, so a condition that already holds returns without
    // pumping.
    if (std::chrono::steady_clock::now() > end) return false;
    runtime->pumpEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void ServicesTest::settle(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    runtime->pumpEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

const std::vector<std::string>& ServicesTest::sent() const { return runtime->http().sent(); }

std::shared_ptr<Ad> ServicesTest::slot(const std::string& path, int AdNo) {
  return std::make_shared<Ad>(host, runtime->stage(), adAddress(path), AdNo);
}

rt::SharedObject& ServicesTest::mainSo() { return *runtime->store().getLocal("veltrana"); }

bool ServicesTest::shown(const Ad& ad) const {
  const rt::Rect& at = ad.webView.view().viewPort();
  return at.x == ad.adX && at.y == ad.adY && at.width == ad.adW && at.height == ad.adH;
}

bool ServicesTest::hidden(const Ad& ad) const {
  const rt::Rect& at = ad.webView.view().viewPort();
  // A hidden slot keeps its x and its size; only y moves to HIDDEN_Y.
  return at.x == ad.adX && at.y == Ad::HIDDEN_Y && at.width == ad.adW && at.height == ad.adH;
}

}  // namespace veltrana::testing
