#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/FlagManager.h"
#include "core/GameScene.h"
#include "core/GameShell.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/SectionPro.h"
#include "core/GameClasses.h"
#include "core/Section.h"
#include "core/SerifBoard.h"
#include "runtime/Runtime.h"
#include "runtime/display/Event.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "story/SectionRegistry.h"

namespace veltrana::testing {

// The loading clip covers a new play screen until it has hidden itself.
inline constexpr int kLoadingFrames = 40;

inline FlagManager& flags() { return FlagManager::getInstance(); }
inline ItemManager& items() { return ItemManager::getInstance(); }

// A headless runtime with the game's library and story, on a save folder of its own. Sections can be built
// only to be read (read), or played on a real play screen standing at a saved step (playAt).
class Story0Test : public ::testing::Test {
 protected:
  void SetUp() override {
    flags().delAllObjStat();
    items().delAllItem();
    Main::giwakuArray = {Main::GIWAKU_DEFAULT_ZERL, Main::GIWAKU_DEFAULT_IMA};
    rt::RuntimeConfig config;
    auto owned = std::make_unique<rt::VirtualClock>();
    clock = owned.get();
    config.clock = std::move(owned);
    config.openBrowser = false;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    static int runs = 0;
    saveDir = ::testing::TempDir() + "/story0-" + test->name() + "-" + std::to_string(::getpid()) + "-" +
              std::to_string(++runs);
    config.saveDir = saveDir;
    runtime = std::make_unique<rt::Runtime>(std::move(config));
    std::vector<std::string> errors;
    runtime->library().loadFolder(std::string(VELTRANA_ASSETS) + "/library", errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    registerGameClasses(runtime->symbols());
  }

  void TearDown() override {
    scene.reset();
    main.reset();
    runtime.reset();
    std::filesystem::remove_all(saveDir);
  }

  static std::shared_ptr<Section> read(int sctNo) { return SectionRegistry::story().create(sctNo, nullptr, nullptr); }

  // A play screen on the saved step `sctNo`, started as the continue card or a resume would.
  GameScene& playAt(int sctNo) {
    main = rt::make<Main>();
    runtime->stage().addChild(main);
    main->sceneDel();  // no title: the play screen below stands in its place
    main->tutoFlg = 1;  // the rooms' tutorial seen
    main->chapterNo = std::max(0, SectionPro::getChapterNo(sctNo));
    main->sectionNo = sctNo;
    main->sequenceNo = 0;
    main->sequenceArray[0] = sctNo;
    main->saveSectionData(sctNo);
    scene = rt::make<GameScene>(*main, GameScene::PLAY_MODE_STORY, &shell);
    main->addChild(scene);
    scene->_start();
    return *scene;
  }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock->advance(1000.0 / Main::FRAME_RATE);
      runtime->tick();
    }
  }
  // A touch on the object itself, bubbling up as the input step would deliver it (what lies on top is the
  // play screen's own business), then a frame.
  void touch(rt::DisplayObject& o) {
    const rt::Rect r = o.getBounds(nullptr);
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, r.x + r.width / 2, r.y + r.height / 2);
    o.dispatchEvent(down);
    frame();
  }
  // Pages the line on the board through to its end, as taps on the board do, then asks to go on.
  void closeLine() {
    for (int i = 0; i < 300 && scene->serif_board->_isActive(); ++i) {
      if (!scene->serif_board->toNext()) scene->toNext();
      frame();
    }
  }

  // The line on the board, "" when none shows.
  std::string board() const { return scene->serif_board->_isActive() ? scene->serif_board->serifText : ""; }
  // A touch on a tap area and the line it opened, then the board paged through without asking to go on.
  std::string lineAfter(rt::DisplayObject& area) {
    touch(area);
    const std::string line = board();
    while (scene->serif_board->_isActive()) {
      scene->serif_board->toNext();
      frame();
    }
    return line;
  }

  // Sound effects started since the last call, by library name.
  std::vector<std::string> soundsSince() {
    const auto& starts = dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend()).starts();
    std::vector<std::string> names;
    for (std::size_t i = seenSounds_; i < starts.size(); ++i) names.push_back(starts[i].name);
    seenSounds_ = starts.size();
    return names;
  }
  std::size_t count(const std::string& sound) {
    std::size_t n = 0;
    for (const auto& s : soundsSince()) n += s == sound;
    return n;
  }
  // A popup of the play screen: its state as the scripted player reads it.
  int statOf(const char* popup) const {
    auto* p = scene->getChild<rt::DisplayObject>(popup);
    return p ? static_cast<int>(p->inspect("stat").value_or(-1)) : -1;
  }

  std::string saveDir;
  rt::VirtualClock* clock = nullptr;
  std::unique_ptr<rt::Runtime> runtime;
  GameShell shell;
  std::shared_ptr<Main> main;
  std::shared_ptr<GameScene> scene;

 private:
  std::size_t seenSounds_ = 0;
};

}  // namespace veltrana::testing
