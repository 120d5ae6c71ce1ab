#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Bg.h"
#include "core/FlagManager.h"
#include "core/GameScene.h"
#include "core/GameShell.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/PlayScreenClasses.h"
#include "core/Section.h"
#include "core/SectionKit.h"
#include "core/SentakushiPop.h"
#include "core/SerifBoard.h"
#include "core/props/PropClasses.h"
#include "runtime/Runtime.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/SymbolRegistry.h"
#include "story/SectionRegistry.h"

namespace veltrana::testing {

namespace fs = std::filesystem;

inline constexpr int kStart = 0;       // chapter 0 begins here; entering it sets PENSTAND
inline constexpr int kTimed = 1;       // 40 s against the former girlfriend, at most 20; PLANTER solves it
inline constexpr int kMessage = 2;     // page 0 brings a message from the former girlfriend
inline constexpr int kChapterEnd = 3;  // ends chapter 0
inline constexpr int kBadEnd = 4;      // bad end 1
inline constexpr int kChoice = 5;      // three choices; the answer is 10 + the pick
inline constexpr int kEffects = 7;     // a pause; a pause with a longer shake; a zoom; a line
inline constexpr int kTapRoom = 8;     // its tap area moves the story on
inline constexpr int kAnimRoom = 9;    // its view's animation moves the story on
inline constexpr int kPlain = 11;
inline constexpr int kNoLimit = 13;    // a room with a time limit of 0
inline constexpr int kDay = 100;       // chapter 1 begins here
inline constexpr int kEnding = 600;

inline constexpr const char* kFixtureLibrary = R"({"symbols": {
  "Section0": {}, "Section2": {}, "Section3": {}, "Section4": {}, "Section5": {}, "Section7": {},
  "Section11": {}, "Section100": {}, "Section600": {},
  "Section1": {"children": [{"name": "bg0", "symbol": "FxView"}]},
  "Section8": {"children": [{"name": "bg0", "symbol": "FxView"}]},
  "Section9": {"children": [{"name": "bg0", "symbol": "FxAnimView"}]},
  "Section13": {"children": [{"name": "bg0", "symbol": "FxView"}]},
  "FxTap": {"art": [{"box": [0, 0, 100, 100], "fill": "#000000", "fillAlpha": 0}]},
  "FxRoom": {"children": [{"name": "tap0", "symbol": "FxTap", "x": 200, "y": 150}]},
  "FxView": {"art": [{"box": [0, 0, 640, 960], "fill": "#334455", "caption": "房间"}],
    "children": [{"name": "room", "symbol": "FxRoom"}]},
  "FxAnimView": {"frames": 3, "art": [{"box": [0, 0, 640, 960], "fill": "#443355", "caption": "动画"}]}
}})";

inline FlagManager& flags() { return FlagManager::getInstance(); }

class StartNovel : public Section {
 public:
  StartNovel(Main* main, PlayScreen* scene) : Section(kStart, main, scene, TYPE_NOVEL) {
    SectionKit kit(*this);
    kit.page().say("我", "开始。");
    kit.page().say("瑟兰娜", "你好。");
  }
  void _start() override {
    Section::_start();
    flagManager->setObjStat("PENSTAND", 1);
  }
};

class Novel : public Section {
 public:
  Novel(int no, Main* main, PlayScreen* scene) : Section(no, main, scene, TYPE_NOVEL) {
    SectionKit kit(*this);
    if (no == kMessage) {
      kit.page().say("瑟兰娜", "在吗？").lime(3);
      kit.page().say("我", "……");
    } else if (no == kChapterEnd) {
      kit.page().say("我", "第一章结束。");
      kit.chapterEnd();
    } else if (no == kBadEnd) {
      kit.page().say("我", "完了。");
      kit.badEnd("别回头");
    } else if (no == kEffects) {
      kit.page().sleep(0.5);
      kit.page().sleep(2).shake(3, 3);
      kit.page().zoom(320, 420, 1, 1.5);
      kit.page().say("我", "完。");
    } else if (no == kEnding) {
      kit.page().say("我", "结局。");
      kit.ending(2);
    } else {
      kit.page().say("我", "平常的一句。");
      kit.page().say("我", "第二句。");
    }
  }
};

template <int N>
class FixtureNovel : public Novel {
 public:
  FixtureNovel(Main* main, PlayScreen* scene) : Novel(N, main, scene) {}
};

class ChoiceNovel : public Section {
 public:
  inline static int seenPick = -2;
  ChoiceNovel(Main* main, PlayScreen* scene) : Section(kChoice, main, scene, TYPE_NOVEL) {
    SectionKit kit(*this);
    kit.page().say("瑟兰娜", "选哪个？").choices({"甲", "乙", "丙", ""});
  }
  int getNextSectionNo() override {
    seenPick = sentakuNo;
    return sentakuNo >= 0 ? 10 + sentakuNo : -1;
  }
};

// Rooms that move on to kPlain once their flag is set.
template <int N>
class FixtureRoom : public Section {
 public:
  FixtureRoom(Main* main, PlayScreen* scene) : Section(N, main, scene, TYPE_NAZO) {
    SectionKit kit(*this);
    if (N == kTimed) kit.timeLimit(40000, 0, 20);
    if (N == kNoLimit) kit.timeLimit(0, 0, 20);
    if (N == kTapRoom) kit.onTap(0, [this] {
      flagManager->setObjStat("SRIPPA", 1);
      gameScene->toNext();
    });
  }
  int getNextSectionNo() override { return flagManager->getObjStat(flag()) == 1 ? kPlain : -1; }
  bool checkTLReleased() override { return flagManager->getObjStat(flag()) == 1; }

 private:
  static const char* flag() { return N == kTimed || N == kNoLimit ? "PLANTER" : "SRIPPA"; }
};

// A view whose third frame moves the story on.
class FxAnimView : public Bg {
 public:
  FxAnimView() : Bg("FxAnimView") {
    addFrameScript(3, [this] {
      Section* s = section();
      s->flagManager->setObjStat("SRIPPA", 1);
      s->gameScene->toNext();
    });
  }
};

inline const SectionEntry kFixtureSections[] = {
    {kStart, &makeSection<StartNovel>},
    {kTimed, &makeSection<FixtureRoom<kTimed>>},
    {kMessage, &makeSection<FixtureNovel<kMessage>>},
    {kChapterEnd, &makeSection<FixtureNovel<kChapterEnd>>},
    {kBadEnd, &makeSection<FixtureNovel<kBadEnd>>},
    {kChoice, &makeSection<ChoiceNovel>},
    {kEffects, &makeSection<FixtureNovel<kEffects>>},
    {kTapRoom, &makeSection<FixtureRoom<kTapRoom>>},
    {kAnimRoom, &makeSection<FixtureRoom<kAnimRoom>>,
     [](rt::SymbolRegistry& symbols) { symbols.add<FxAnimView>("FxAnimView"); }},
    {kPlain, &makeSection<FixtureNovel<kPlain>>},
    {kNoLimit, &makeSection<FixtureRoom<kNoLimit>>},
    {kDay, &makeSection<FixtureNovel<kDay>>},
    {kEnding, &makeSection<FixtureNovel<kEnding>>},
};

// The application shell as the play screen sees it, noting what it was asked.
class TestShell : public GameShell {
 public:
  int offset = 0;
  bool gate = false;
  std::vector<std::string> calls;

  int stdY() const override { return offset; }
  bool sinsaCheck() override { return gate; }
  void toTitle() override { calls.push_back("toTitle"); }
  void toGame() override { calls.push_back("toGame"); }
  void delGame2() override { calls.push_back("delGame2"); }
  void _tw(const std::string& str) override { calls.push_back("_tw " + str); }
};

// A headless runtime with the game's library and the fixture sections, on a save folder of its own.
class PlayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    saveDir = fs::path(::testing::TempDir()) / ("playscreen-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(saveDir);
    startRun();
  }
  static constexpr int kStartUpFrames = 30;

  // A new run of the application on the save folder as it stands: the state in memory is a new process's.
  void startRun() {
    scene.reset();
    main.reset();
    runtime.reset();
    Main::giwakuArray = {Main::GIWAKU_DEFAULT_ZERL, Main::GIWAKU_DEFAULT_IMA};
    flags().delAllObjStat();
    ItemManager::getInstance().delAllItem();
    ChoiceNovel::seenPick = -2;
    rt::RuntimeConfig config;
    auto owned = std::make_unique<rt::VirtualClock>();
    clock = owned.get();
    config.clock = std::move(owned);
    config.openBrowser = false;
    config.saveDir = saveDir.string();
    runtime = std::make_unique<rt::Runtime>(std::move(config));
    std::vector<std::string> errors;
    for (const char* file : {"main.json", "sounds.json", "props.json", "gamescene.json", "popups.json", "phone.json", "infobar.json"})
      runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
    runtime->library().loadText(kFixtureLibrary, "fixture.json", errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    registerPropClasses(runtime->symbols());
    registerPlayScreenClasses(runtime->symbols());
    registry.registerClasses(runtime->symbols());
    // Main keeps a snapshot for every section class the registry knows by name.
    for (int n : registry.numbers())
      runtime->symbols().add("Section" + std::to_string(n), [] { return std::make_shared<rt::MovieClip>(); });
    main = rt::make<Main>();
    runtime->stage().addChild(main);
    // The application's own start-up settles first (its first screen, its first-start marks), on whole
    // milliseconds so that wall-clock sums in the tests stay exact.
    for (int i = 0; i < kStartUpFrames; ++i) {
      clock->advance(40);
      runtime->tick();
    }
  }

  void TearDown() override {
    scene.reset();
    main.reset();
    runtime.reset();
    fs::remove_all(saveDir);
  }

  // Story play stands at `step` in section `sctNo`, as a saved game would.
  void standAt(int sctNo, int step = 0, int chapter = 0) {
    main->chapterNo = chapter;
    main->sectionNo = sctNo;
    main->sequenceNo = step;
    main->sequenceArray[static_cast<std::size_t>(step)] = sctNo;
    main->saveSectionData(sctNo);
  }

  GameScene& build(int mode = GameScene::PLAY_MODE_STORY) {
    scene = rt::make<GameScene>(*main, mode, &shell, registry);
    main->addChild(scene);
    return *scene;
  }
  GameScene& play(int mode = GameScene::PLAY_MODE_STORY) {
    build(mode)._start();
    return *scene;
  }
  // Started, and its loading clip has cleared the screen.
  GameScene& playShown(int mode = GameScene::PLAY_MODE_STORY) {
    play(mode);
    frame(kLoadingFrames);
    return *scene;
  }
  static constexpr int kLoadingFrames = 15;

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock->advance(1000.0 / 30);
      runtime->tick();
    }
  }
  // A finger on the middle of the object, down and up.
  void tap(const rt::DisplayObject& o) {
    const rt::Rect r = o.getBounds(nullptr);
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
  }
  void tapAt(double x, double y) {
    runtime->input().touchDown({x, y});
    runtime->input().touchUp({x, y});
    frame();
  }
  // Taps the board or the tap field until the section changes.
  void tapThrough(int frames = 600) {
    const Section* at = scene->section;
    for (int i = 0; i < frames && scene->section == at; ++i) {
      if (scene->serif_board->_isActive())
        tap(*scene->serif_board);
      else
        frame();
    }
  }

  template <class T = rt::MovieClip>
  T& child(const char* name) {
    auto* c = scene->getChild<T>(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  SentakushiPop& choices() { return child<SentakushiPop>("sentakushi_pop"); }
  int page() const { return scene->section->nowPageNo; }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Every save file as it stands.
  std::map<std::string, std::string> saveFiles() const {
    std::map<std::string, std::string> files;
    if (fs::exists(saveDir))
      for (const auto& e : fs::directory_iterator(saveDir)) files[e.path().filename().string()] = read(e.path());
    return files;
  }
  nlohmann::json stored(const std::string& object) const {
    const fs::path p = saveDir / (object + ".json");
    return fs::exists(p) ? nlohmann::json::parse(read(p)) : nlohmann::json();
  }
  static std::string snapshot(int sctNo) { return "veltranasec" + std::to_string(sctNo); }

  fs::path saveDir;
  rt::VirtualClock* clock = nullptr;
  std::unique_ptr<rt::Runtime> runtime;
  SectionRegistry registry{kFixtureSections};
  TestShell shell;
  std::shared_ptr<Main> main;
  std::shared_ptr<GameScene> scene;
};

}  // namespace veltrana::testing
