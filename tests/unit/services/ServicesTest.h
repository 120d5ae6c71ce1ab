#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"
#include "common/Ad.h"
#include "common/AdHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/Sprite.h"

namespace rt {
class HttpWebViewBackend;
class SharedObject;
}  // namespace rt

namespace veltrana::testing {

using rt::testing::LoopbackServer;

// The shell as the ads see it: every call written down as a line ("OK 4", "zengamen_ng", "stopInterAd 1").
class FakeHost : public AdHost {
 public:
  void callBackAdOK(int AdNo) override { calls.push_back("OK " + std::to_string(AdNo)); }
  void callBackAdNG(int AdNo) override { calls.push_back("NG " + std::to_string(AdNo)); }
  void call_zengamen_ok() override { calls.push_back("zengamen_ok"); }
  void call_zengamen_ng() override { calls.push_back("zengamen_ng"); }
  void call_zengamen_stop(int flg) override { calls.push_back("zengamen_stop " + std::to_string(flg)); }
  void call_appJisha_stop(int flg) override { calls.push_back("appJisha_stop " + std::to_string(flg)); }
  void ad_chudan_all() override { calls.push_back("chudan_all"); }
  void ad_active_all() override { calls.push_back("active_all"); }
  void call_back_stopInterAd(int modeNo) override { calls.push_back("stopInterAd " + std::to_string(modeNo)); }
  int adChudanFlg() const override { return chudanFlg; }
  Appjisha* adAppJisha() override { return wall; }
  Zengamen* adZengamen() override { return own; }
  rt::DisplayObjectContainer& adLayer() override { return *layer; }

  long count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
  // The calls since the last look.
  std::vector<std::string> take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  int chudanFlg = 0;
  Appjisha* wall = nullptr;
  Zengamen* own = nullptr;
  std::shared_ptr<rt::Sprite> layer;
};

struct Boot {
  std::string appServer;
  std::string pushServer;
  bool ios = false;
  int screenWidth = 640;
  int screenHeight = 960;
  bool library = true;
};

// A headless run with real page loads from a loopback server, a virtual clock that moves only when told,
// and the ads' library.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { boot({server.host(), server.host()}); }
  void TearDown() override;

  // A new run on an empty save folder.
  void boot(const Boot& how);
  // Frames at 30 a second; whole seconds, one frame each.
  void frames(int n);
  void seconds(int n);
  // Handles answers as they come, the clock held still, until `done` holds or 5 s of real time passed.
  bool pumpUntil(const std::function<bool()>& done);
  // Handles answers for a while of real time: for checks that something does not happen.
  void settle(int ms = 150);
  // Every address requested so far.
  const std::vector<std::string>& sent() const;
  std::shared_ptr<Ad> slot(const std::string& path, int AdNo);
  rt::SharedObject& mainSo();
  bool shown(const Ad& ad) const;
  bool hidden(const Ad& ad) const;
  // The page address, as the shell builds it, of a path on the test server.
  std::string adAddress(const std::string& path) const { return "httpad://" + server.host() + path; }

  LoopbackServer server;
  FakeHost host;
  std::unique_ptr<rt::Runtime> runtime;
  rt::VirtualClock* clock = nullptr;
  rt::HttpWebViewBackend* pages = nullptr;
  std::string saveDir;
};

}  // namespace veltrana::testing
