/*
 * Supplies the small sections and the fixture class that section tests are built on. The JSON
 * library describes what each section shows, FixtureNovel and FixtureRoom fill in pages or views
 * through SectionKit, and kFixtureSections ties both to a section number. SectionTest starts a
 * headless runtime, loads the game's libraries and the fixture one into it, and registers the
 * classes. A test then calls start() to get a running section and frames() to step it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "support/RecordingScreen.h"
#include "core/Bg.h"
#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "core/props/PropClasses.h"
#include "runtime/Runtime.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "story/SectionRegistry.h"

namespace veltrana::testing {

// Small sections: 900 a novel section whose frames hold props and two rooms; 901 to 903 puzzle rooms over
// the same views (bg0, bg100, bg200, bg300 and the popups bg10, bg20, bg30; bg30 holds two rooms).
inline constexpr const char* kFixtureLibrary = R"({"symbols": {
  "Section900": {"frames": 4, "children": [
    {"name": "pen", "symbol": "PenStand", "frames": [2, 3]},
    {"name": "room", "symbol": "FxRoom", "frames": [3, 3]},
    {"name": "room2", "symbol": "FxRoom", "frames": [3, 3], "y": 400},
    {"name": "box", "symbol": "FxBox", "frames": [3, 3]}]},
  "FxBox": {"children": [{"name": "deep", "symbol": "Planter"}]},
  "FxRoom": {"children": [
    {"name": "tap0", "symbol": "FxTap", "x": 100, "y": 100},
    {"name": "tap1", "symbol": "FxTap", "x": 300, "y": 100},
    {"name": "kobako", "symbol": "ZerlKobako", "x": 100, "y": 500}]},
  "FxTap": {"art": [{"box": [0, 0, 100, 100], "fill": "#000000", "fillAlpha": 0}]},
  "FxView": {"art": [{"box": [0, 0, 640, 960], "fill": "#334455", "caption": "房间"}],
    "children": [{"name": "planter", "symbol": "Planter", "x": 400, "y": 700}, {"name": "room", "symbol": "FxRoom"}]},
  "FxPopup10": {"art": [{"box": [0, 0, 640, 960], "fill": "#554433", "caption": "小盒子"}],
    "children": [{"name": "key", "symbol": "Key"}, {"name": "room", "symbol": "FxRoom"}]},
  "FxPopup20": {"frames": 5},
  "FxPopup30": {"children": [{"name": "room", "symbol": "FxRoom"}, {"name": "room2", "symbol": "FxRoom2"}]},
  "FxRoom2": {"children": [{"name": "tap0", "symbol": "FxTap", "x": 400, "y": 400}, {"name": "kobako", "symbol": "ZerlKobako"}]},
  "Section901": {"children": [
    {"name": "bg0", "symbol": "FxView"}, {"name": "bg100", "symbol": "FxView"}, {"name": "bg200", "symbol": "FxView"},
    {"name": "bg300", "symbol": "FxView"}, {"name": "bg10", "symbol": "FxPopup10"}, {"name": "bg20", "symbol": "FxPopup20"},
    {"name": "bg30", "symbol": "FxPopup30"}, {"name": "deco", "symbol": "FxBox"}]},
  "Section902": {"children": [{"name": "bg0", "symbol": "FxView"}, {"name": "bg100", "symbol": "FxView"}]},
  "Section903": {"children": [{"name": "bg0", "symbol": "FxView"}]},
  "Section904": {"children": [{"name": "bg0", "symbol": "FxTap"}]}
}})";

inline constexpr int kNovel = 900;
inline constexpr int kRing = 901;    // four views in a ring, popups 10 (with a box to tap), 20 (animated), 30
inline constexpr int kLinked = 902;  // 0 → 100 only, start view 100, 100's right arrow names an empty slot
inline constexpr int kNoStart = 903; // its start view names an empty slot

// The novel fixture: every kind of page field, page 4 the choice.
class FixtureNovel : public Section {
 public:
  FixtureNovel(Main* main, PlayScreen* gameScene) : Section(kNovel, main, gameScene, TYPE_NOVEL) {
    // Five pages are added in order; counted from zero, the one with choices is page 4.
    SectionKit kit(*this);
    kit.page().sleep(0.5).bgm(3);
    kit.page().frame(2).say("我", "第一句。").se(Main::chimeSound, Main::soundTransform150).zoom(100, 200, 1.5, 3);
    // Frame 3 is where Section900 shows both rooms and the box, while the pen is there from frame
    // 2. This page and the next stay on it.
    kit.page().frame(3).say("", "旁白。").shake(4, 0.5).fade().lime(3).phoneOpen().phoneMsg(0, "在吗", true);
    kit.page().frame(3).phoneClose().phoneCall(1, Page::TELEPHONE_STAT_TALK);
    kit.page().frame(4).say("瑟兰娜", "选吧。").choices({"甲", "乙", "丙", "丁"}).phoneHome(1, 0);
  }
};

// The section number is a template argument, so each room is a type of its own that makeSection
// can name in the table. A number without a branch below gets only the title.
template <int N>
class FixtureRoom : public Section {
 public:
  // startView() is static because it runs for the base class's argument, before the object itself
  // is constructed.
  FixtureRoom(Main* main, PlayScreen* gameScene) : Section(N, main, gameScene, TYPE_NAZO, startView()) {
    SectionKit kit(*this);
    kit.title("测试房间");
    if (N == kRing) {
      kit.ring({0, 100, 200, 300});
      kit.popup(10);
      kit.popup(20).noDownArrow().plays();
      kit.popup(30).say("我", "抽屉里。");
      kit.onTap(10, &FixtureRoom::openBox);
    } else if (N == kLinked) {
      kit.link(0, 100);
      kit.view(100).right(500);
    }
  }
  // Bound above to a tap in popup 10; the state it sets lets a test see that the tap arrived.
  void openBox() { flagManager->setObjStat("ZERL_KOBAKO", 1); }

 private:
  // Gives 100 for kLinked, 400 for kNoStart and 0 for kRing. Section903 has bg0 as its only view,
  // which is what leaves 400 empty.
  static int startView() { return N == kLinked ? 100 : N == kNoStart ? 400 : 0; }
};

// The numbers here must match the SectionN symbols in kFixtureLibrary.
inline const SectionEntry kFixtureSections[] = {
    {kNovel, &makeSection<FixtureNovel>},
    {kRing, &makeSection<FixtureRoom<kRing>>},
    {kLinked, &makeSection<FixtureRoom<kLinked>>},
    {kNoStart, &makeSection<FixtureRoom<kNoStart>>},
};

// A headless runtime with the fixture library and the game's own props and sounds, on a save folder of its own.
class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These managers are singletons that outlive a test, so flags and items from an earlier one
    // would otherwise carry over.
    FlagManager::getInstance().delAllObjStat();
    ItemManager::getInstance().delAllItem();
    rt::RuntimeConfig config;
    auto clock = std::make_unique<rt::VirtualClock>();
    // The runtime takes ownership of the clock, and the fixture keeps no pointer to it.
    config.clock = std::move(clock);
    config.openBrowser = false;
    // The process id separates test processes that run at the same time; tests within one process
    // share the folder.
    config.saveDir = ::testing::TempDir() + "/section-" + std::to_string(::getpid());
    runtime = std::make_unique<rt::Runtime>(std::move(config));
    std::vector<std::string> errors;
    // The fixture symbols use props such as PenStand, Planter and Key that kFixtureLibrary does
    // not define itself, so the game's libraries are loaded along with it.
    for (const char* file : {"main.json", "sounds.json", "props.json"})
      runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
    runtime->library().loadText(kFixtureLibrary, "fixture.json", errors);
    // Each load error becomes a non-fatal failure, so all of them are listed at once and not just
    // the first.
    for (const auto& e : errors) ADD_FAILURE() << e;
    registerPropClasses(runtime->symbols());
    registry.registerClasses(runtime->symbols());
  }

  // The stage can still hold sections that point to screen, so the runtime is destroyed here,
  // while screen and registry still exist.
  void TearDown() override { runtime.reset(); }

  // Only creates the section: it is neither on the stage nor started, which suits tests that look
  // at its construction.
  std::shared_ptr<Section> build(int n, PlayScreen* gameScene, Main* main = nullptr) {
    return registry.create(n, main, gameScene);
  }
  // Built, on stage and started, as the play screen does it.
  std::shared_ptr<Section> start(int n, Main* main = nullptr) {
    auto section = build(n, &screen, main);
    // The section joins the stage before _start(), so its start code already runs with a stage
    // around it.
    runtime->stage().addChild(section);
    section->_start();
    return section;
  }
  // The per-frame step of the play screen.
  static void frames(Section& section, int n) {
    // Calls play_loop() directly instead of running whole runtime frames.
    for (int i = 0; i < n; ++i) section.play_loop();
  }
  std::size_t soundStarts() {
    // A cast to a reference throws std::bad_cast if another backend is in use, so the test fails
    // instead of reading a wrong count.
    return dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend()).startCount();
  }
  FlagManager& flags() { return FlagManager::getInstance(); }

  std::unique_ptr<rt::Runtime> runtime;
  SectionRegistry registry{kFixtureSections};
  RecordingScreen screen;
};

}  // namespace veltrana::testing
