#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/GameShell.h"
#include "core/Main.h"
#include "runtime/Runtime.h"
#include "runtime/display/Sprite.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/time/Clock.h"
#include "screens/PopupClasses.h"
#include "screens/PopupScene.h"

namespace veltrana::testing {

// The play screen as the popups see it: every call it gets is written down.
class FakeScene : public rt::Sprite, public PopupScene {
 public:
  std::vector<std::string> calls;
  int playMode = 0;
  int retryPoint = -1;
  std::string twText;
  std::string twPicture;
  // What the real play screen does in answer to a call, by the call's name.
  std::map<std::string, std::function<void()>> reactions;

  int getPlayMode() const override { return playMode; }
  void toNext() override { note("toNext"); }
  void closeBlackFadePop() override { note("closeBlackFadePop"); }
  void closeClearPop() override { note("closeClearPop"); }
  void closeContinuePop() override { note("closeContinuePop"); }
  void closeDayStartPop() override { note("closeDayStartPop"); }
  void closeTimeAttackPop() override { note("closeTimeAttackPop"); }
  int getRetryPointSequenceNo() const override { return retryPoint; }
  void openSctSelectPop(int autoModeFlg) override { note("openSctSelectPop " + std::to_string(autoModeFlg)); }
  void toTitle() override { note("scene.toTitle"); }
  void closePlayEndPop() override { note("closePlayEndPop"); }
  void closeTutoPop() override { note("closeTutoPop"); }
  void closeSettingPop() override { note("closeSettingPop"); }
  void openTw(const std::string& str, const std::string& bd) override {
    note("openTw");
    twText = str;
    twPicture = bd;
  }
  void _line(const std::string& str) override { note("_line " + str); }
  void _review() override { note("_review"); }

 private:
  void note(const std::string& call) {
    calls.push_back(call);
    if (auto it = reactions.find(call); it != reactions.end()) it->second();
  }
};

// The application shell as the popups see it: the ad gate and every ad call.
class FakeShell : public GameShell {
 public:
  bool gate = false;
  int displayOffsetY = 0;
  std::vector<std::string> calls;

  bool sinsaCheck() override { return gate; }
  int stdY() const override { return displayOffsetY; }
  void setAd(int adNo, double x, double y, double w, double h, int sec) override {
    calls.push_back("set " + std::to_string(adNo) + " " + num(x) + "," + num(y) + " " + num(w) + "x" + num(h) + " " +
                    std::to_string(sec));
  }
  void startAd(int adNo) override { calls.push_back("start " + std::to_string(adNo)); }
  void stopAd(int adNo) override { calls.push_back("stop " + std::to_string(adNo)); }
  void toTitle() override { calls.push_back("toTitle"); }
  // Calls since the last look.
  std::vector<std::string> take() { return std::exchange(calls, {}); }

 private:
  static std::string num(double v) { return std::to_string(static_cast<int>(v)); }
};

// A headless runtime with the game's library and a Main on a save folder of the test's own.
class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name)
      if (c == '/') c = '_';
    saveDir_ = std::filesystem::path(::testing::TempDir()) / ("popups-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saveDir_);
    rt::RuntimeConfig config;
    auto owned = std::make_unique<rt::VirtualClock>();
    clock_ = owned.get();
    config.clock = std::move(owned);
    config.openBrowser = false;
    config.saveDir = saveDir_.string();
    runtime = std::make_unique<rt::Runtime>(std::move(config));
    std::vector<std::string> errors;
    for (const char* file : {"main.json", "sounds.json", "gamescene.json", "popups.json"})
      runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    registerPopupClasses(runtime->symbols());
    main = rt::make<Main>();
    scene = rt::make<FakeScene>();
    runtime->stage().addChild(scene);
  }

  void TearDown() override {
    scene.reset();
    main.reset();
    runtime.reset();
    std::filesystem::remove_all(saveDir_);
  }

  // A library symbol built through its class, placed on the fake play screen under `name`.
  template <class T>
  T& add(const std::string& symbol, const std::string& name) {
    auto object = runtime->symbols().create(symbol);
    auto* typed = dynamic_cast<T*>(object.get());
    EXPECT_NE(typed, nullptr) << symbol;
    object->name = name;
    scene->addChild(object);
    return *typed;
  }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_->advance(1000.0 / 30);
      runtime->tick();
    }
  }

  // A touch down and up at the object's centre, delivered at once.
  void tap(const rt::DisplayObject& target) {
    const rt::Rect r = target.getBounds(nullptr);
    const rt::Point at{r.x + r.width / 2, r.y + r.height / 2};
    runtime->input().touchDown(at);
    runtime->input().touchUp(at);
    runtime->input().dispatch(runtime->stage());
  }

  rt::RecordingAudioBackend& audio() { return dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend()); }
  // Effects started since the last look, by name and volume; the music the title starts under Main is left out.
  std::vector<std::pair<std::string, double>> sounds() {
    static const std::regex kTrack("Main[0-9]+Sound");
    std::vector<std::pair<std::string, double>> out;
    for (const auto& v : audio().startedSince(soundMark_))
      if (!std::regex_match(v.name, kTrack)) out.emplace_back(v.name, v.volume);
    soundMark_ = audio().startCount();
    return out;
  }

  std::unique_ptr<rt::Runtime> runtime;
  std::shared_ptr<Main> main;
  std::shared_ptr<FakeScene> scene;
  FakeShell shell;

 private:
  std::filesystem::path saveDir_;
  rt::VirtualClock* clock_ = nullptr;
  std::size_t soundMark_ = 0;
};

}  // namespace veltrana::testing
