#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "runtime/Runtime.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "screens/LogPop.h"
#include "core/GameShell.h"
#include "screens/SctSelectPop.h"
#include "story/SectionRegistry.h"

namespace veltrana::testing {

// An empty name makes a line without a speaker. lime stays -1 for a page without one, because 0 is
// a valid number, used by section 4.
struct FixturePage {
  std::string name;
  std::string text;
  bool choice = false;
  int lime = -1;
};

// The defaults give an ordinary novel section, so section 1100 needs to fill in nothing but its
// pages.
struct FixtureSpec {
  int type = Section::TYPE_NOVEL;
  bool badEnd = false;
  std::string title;
  std::vector<FixturePage> pages;
};

// 0..601: a little of every chapter; 1000..1019 one line each ("第N步"); 1100 forty lines; 1101 four lines.
inline const std::map<int, FixtureSpec>& fixtureSpecs() {
  // Built on first use and then shared, so callers may keep the reference.
  static const std::map<int, FixtureSpec> specs = [] {
    using P = FixturePage;
    std::map<int, FixtureSpec> s;
    s[0] = {Section::TYPE_NOVEL, false, "", {P{"", "门铃响了。"}, P{"我", "谁啊？"}}};
    s[1] = {Section::TYPE_NOVEL, false, "", {P{"我", "普通的一页。"}}};
    s[2] = {Section::TYPE_NOVEL, false, "", {P{"", ""}, P{"瑟兰娜", "选哪个？", true}}};
    s[3] = {Section::TYPE_NAZO, false, "阳台的谜题", {}};
    s[4] = {Section::TYPE_NOVEL, false, "", {P{"", "手机响了。", false, 0}}};
    s[5] = {Section::TYPE_NOVEL, true, "", {P{"", "完了。"}}};
    s[6] = {Section::TYPE_NOVEL, true, "", {P{"我", "跳下去吗？", true}}};
    s[100] = {Section::TYPE_NOVEL, false, "", {P{"", "第一章开始。"}}};
    s[101] = {Section::TYPE_NOVEL, false, "", {P{"我", "路上。"}}};
    s[200] = {Section::TYPE_NOVEL, false, "", {P{"", "第二章开始。"}}};
    s[201] = {Section::TYPE_NOVEL, false, "", {P{"现女友", "看手机。", false, 100}, P{"我", "怎么办？", true}}};
    s[202] = {Section::TYPE_NOVEL, false, "", {P{"我", "普通。"}}};
    s[300] = {Section::TYPE_NOVEL, false, "", {P{"", "第三章开始。"}}};
    s[400] = {Section::TYPE_NOVEL, false, "", {P{"", "第四章开始。"}}};
    s[423] = {Section::TYPE_NOVEL, false, "", {P{"我", "往哪边找？", true}}};
    s[424] = {Section::TYPE_NOVEL, false, "", {P{"我", "没有。"}}};
    s[426] = {Section::TYPE_NAZO, false, "牢房", {}};
    s[500] = {Section::TYPE_NOVEL, false, "", {P{"", "第五章开始。"}}};
    s[600] = {Section::TYPE_NOVEL, false, "", {P{"", "最终章开始。"}}};
    s[601] = {Section::TYPE_NOVEL, false, "", {P{"我", "最后的选择。", true}}};
    // The text carries the index and not the section number: section 1003 says "第3步".
    for (int i = 0; i < 20; ++i) s[1000 + i] = {Section::TYPE_NOVEL, false, "", {P{"我", "第" + std::to_string(i) + "步"}}};
    FixtureSpec longSection;
    // Even lines have no speaker and odd ones do, so a long log alternates between both kinds.
    for (int i = 0; i < 40; ++i) longSection.pages.push_back(P{i % 2 ? "瑟兰娜" : "", "很长的第" + std::to_string(i) + "行。"});
    s[1100] = longSection;
    s[1101] = {Section::TYPE_NOVEL, false, "", {P{"", "一"}, P{"我", "二"}, P{"", "三"}, P{"我", "四"}}};
    return s;
  }();
  return specs;
}

class FixtureSection : public Section {
 public:
  FixtureSection(int no, Main* main, PlayScreen* gameScene)
      : Section(no, main, gameScene, fixtureSpecs().at(no).type) {
    // at() throws std::out_of_range for a number without a spec; the base class initializer above
    // already looks the number up the same way.
    const FixtureSpec& spec = fixtureSpecs().at(no);
    SectionKit kit(*this);
    if (spec.badEnd) kit.badEnd();
    if (!spec.title.empty()) kit.title(spec.title);
    for (const FixturePage& p : spec.pages) {
      PageLine line = kit.page();
      line.say(p.name, p.text);
      // Two real choices and two blank ones, as choices takes four texts.
      if (p.choice) line.choices({"甲", "乙", "", ""});
      if (p.lime >= 0) line.lime(p.lime);
    }
  }
};

// Ascending, because std::map iterates in key order; the indexes used by the registry rely on this
// order staying the same.
inline const std::vector<int>& fixtureNumbers() {
  static const std::vector<int> numbers = [] {
    std::vector<int> n;
    for (const auto& [no, spec] : fixtureSpecs()) n.push_back(no);
    return n;
  }();
  return numbers;
}

// A compile-time count, needed as a template argument, while the map is filled at run time. It
// must be changed along with the specs: 20 single sections, 20 steps and 2 long ones make 42.
inline constexpr std::size_t kFixtureCount = 42;

// An entry holds a plain function pointer, which can't carry a section number, so there is one
// function per index and the index leads to the number.
template <std::size_t I>
std::shared_ptr<Section> makeFixture(Main* main, PlayScreen* gameScene) {
  return rt::make<FixtureSection>(fixtureNumbers().at(I), main, gameScene);
}

// The pack expands to one entry per index: index 0 gives section 0, index 7 gives section 100.
template <std::size_t... I>
std::vector<SectionEntry> fixtureEntries(std::index_sequence<I...>) {
  return {SectionEntry{fixtureNumbers().at(I), &makeFixture<I>}...};
}

// The registry is built over a span of entries. Both are static, and entries comes first, so it is
// there before the registry and destroyed after it.
inline const SectionRegistry& fixtureRegistry() {
  static const std::vector<SectionEntry> entries = fixtureEntries(std::make_index_sequence<kFixtureCount>());
  static const SectionRegistry registry{std::span<const SectionEntry>(entries)};
  return registry;
}

// The screen holding the popups: it notes what they ask of it.
class FakeOwner : public SctSelectPop::Owner, public LogPop::Owner {
 public:
  // The request is noted and nothing more; a test that wants the popup closed has to do it itself.
  void closeSctSelectPop() override { calls.push_back("closeSctSelectPop"); }
  void toGame() override { calls.push_back("toGame"); }
  void closeLogPop() override { calls.push_back("closeLogPop"); }
  // Null until a test assigns section.
  const Section* currentSection() const override { return section.get(); }

  std::shared_ptr<Section> section;
  std::vector<std::string> calls;
};

class FakeShell : public GameShell {
 public:
  int stdY() const override { return offset; }
  // Coordinates are cut to whole numbers in the note: 95.7 is written as 95.
  void setAd(int adNo, double x, double y, double w, double h, int reloadSec) override {
    calls.push_back("setAd " + std::to_string(adNo) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)) +
                    " " + std::to_string(int(w)) + " " + std::to_string(int(h)) + " " + std::to_string(reloadSec));
  }
  void startAd(int adNo) override { calls.push_back("startAd " + std::to_string(adNo)); }
  void stopAd(int adNo) override { calls.push_back("stopAd " + std::to_string(adNo)); }

  int offset = 0;
  std::vector<std::string> calls;
};

// A headless runtime with the game's library, the fixture sections and a Main on a save folder of its own.
class RetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops the test when count and specs disagree: too low a count would silently leave out the
    // last sections, too high a one would throw in fixtureEntries.
    ASSERT_EQ(fixtureNumbers().size(), kFixtureCount);
    // Flags and items are singletons that outlive a test, so they are emptied before each one.
    FlagManager::getInstance().delAllObjStat();
    ItemManager::getInstance().delAllItem();
    rt::RuntimeConfig config;
    auto owned = std::make_unique<rt::VirtualClock>();
    // The raw pointer is kept because the clock moves into the config; it is valid as long as the
    // runtime exists.
    clock = owned.get();
    config.clock = std::move(owned);
    config.openBrowser = false;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep the save folders of tests running side by side apart.
    config.saveDir = ::testing::TempDir() + "/retry-" + std::to_string(::getpid()) + "-" + test->name();
    runtime = std::make_unique<rt::Runtime>(std::move(config));
    std::vector<std::string> errors;
    for (const std::string& file : libraryFiles())
      runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
    std::string sections = R"({"symbols": {)";
    for (int n : fixtureNumbers()) sections += "\"Section" + std::to_string(n) + "\": {},";
    // The last entry leaves a trailing comma, which becomes the brace closing "symbols"; the "}"
    // added in the next statement closes the whole object.
    sections.back() = '}';
    runtime->library().loadText(sections + "}", "fixture.json", errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    // Classes and sections must be registered before Main is made, as Main looks the section
    // classes up while it is being built.
    registerClasses();
    // Main keeps a snapshot for every section class it finds by name.
    for (int n : fixtureNumbers())
      runtime->symbols().add("Section" + std::to_string(n), [] { return std::make_shared<rt::MovieClip>(); });
    main = rt::make<Main>();
  }

  // A derived fixture can load other libraries or register other classes. Calling these from SetUp
  // works because the object is fully constructed by then.
  virtual std::vector<std::string> libraryFiles() const { return {"main.json", "sounds.json", "retry.json"}; }
  virtual void registerClasses() {
    SctSelectPop::registerClasses(runtime->symbols());
    LogPop::registerClass(runtime->symbols());
  }

  void TearDown() override {
    // Main goes first, while the runtime it was made under still exists.
    main.reset();
    runtime.reset();
  }

  // The route record up to its last step, the last one current.
  void route(const std::vector<int>& sections, int chapterNo) {
    // Clears the whole record before filling it, so no step of an earlier route remains. {0, 1, 2}
    // gives sequenceNo 2; an empty list gives -1.
    main->sequenceArray.fill(-1);
    for (std::size_t i = 0; i < sections.size(); ++i) main->sequenceArray[i] = sections[i];
    main->sequenceNo = static_cast<int>(sections.size()) - 1;
    main->chapterNo = chapterNo;
  }

  // One frame of the runtime; `loop` is the owner's own step of that frame.
  template <class Loop>
  void frames(int n, Loop loop) {
    for (int i = 0; i < n; ++i) {
      // Time moves about 33.3 ms, then the runtime ticks, then the owner's step runs, so the step
      // sees the clips already on their new frame.
      clock->advance(1000.0 / 30);
      runtime->tick();
      loop();
    }
  }

  rt::RecordingAudioBackend& audio() { return dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend()); }
  // The effects started since then; Main's own start-up plays the title music meanwhile.
  std::vector<std::string> soundsSince(std::size_t first) {
    std::vector<std::string> names;
    // rfind with position 0 can match at the start alone, so it is a prefix test.
    for (const auto& v : audio().startedSince(first))
      if (v.name.rfind("Main", 0) != 0) names.push_back(v.name);
    return names;
  }

  std::unique_ptr<rt::Runtime> runtime;
  rt::VirtualClock* clock = nullptr;
  std::shared_ptr<Main> main;
  FakeOwner owner;
  FakeShell shell;
};

}  // namespace veltrana::testing
