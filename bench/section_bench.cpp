/*
 * Times how long the registry takes to build a section, once for a 40-page novel section and once
 * for a puzzle room. The symbols both need are put together as JSON text, with names that must
 * match the section numbers 950 and 951 and the view numbers the puzzle uses. A shared routine
 * loads that text beside the real props library, registers the prop and section classes, and only
 * then starts the timed loop. Sections are created with neither a Main nor a play screen, so their
 * constructors must not reach through either pointer.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "core/props/PropClasses.h"
#include "runtime/Runtime.h"
#include "story/SectionRegistry.h"

namespace veltrana {
namespace {

// A novel section over a clip of eight pictures with a room and a prop, and a room of four views and five
// popups, each view with its room of nine tap areas and a prop.
std::string benchLibrary() {
  std::string views;
  std::string symbols;
  // One pass fills two strings: for 110, views gets a child bg110 and symbols gets the definition
  // of BenchView110 it refers to. Each definition starts with a comma because symbols is appended
  // straight after Section951.
  for (int n : {0, 100, 200, 300, 10, 20, 110, 210, 310}) {
    const std::string sym = "BenchView" + std::to_string(n);
    views += std::string(views.empty() ? "" : ",") + R"({"name": "bg)" + std::to_string(n) + R"(", "symbol": ")" + sym + "\"}";
    symbols += ",\"" + sym + R"(": {"art": [{"box": [0, 0, 640, 960], "fill": "#334455", "caption": "房间"}],
      "children": [{"name": "planter", "symbol": "Planter"}, {"name": "room", "symbol": "BenchRoom"}]})";
  }
  std::string taps;
  // Nine areas 60 wide, set 60 apart, lie edge to edge from x 0 to 540, within the 640 of the
  // picture.
  for (int j = 0; j < 9; ++j)
    taps += std::string(j ? "," : "") + R"({"name": "tap)" + std::to_string(j) + R"(", "symbol": "BenchTap", "x": )" +
            std::to_string(60 * j) + "}";
  return R"({"symbols": {
    "BenchTap": {"art": [{"box": [0, 0, 60, 60], "fill": "#000000", "fillAlpha": 0}]},
    "BenchRoom": {"children": [)" + taps + R"(]},
    "Section950": {"frames": 8, "art": [{"box": [0, 0, 640, 960], "fill": "#223344", "caption": "画面"}],
      "children": [{"name": "room", "symbol": "BenchRoom", "frames": [3, 5]}, {"name": "pen", "symbol": "PenStand"}]},
    "Section951": {"children": [)" + views + "]}" + symbols + "}}";
}

class BenchNovel : public Section {
 public:
  BenchNovel(Main* main, PlayScreen* gameScene) : Section(950, main, gameScene, TYPE_NOVEL) {
    SectionKit kit(*this);
    kit.page().sleep(0.5).bgm(4);
    // These 38 pages, with the one before and the one after, make 40. The frame stays within the
    // clip's eight: i = 7 gives 8, i = 8 gives 1. Page 35 is the one that gets sound, shake and
    // fade together.
    for (int i = 1; i < 39; ++i) {
      PageLine page = kit.page().frame(1 + i % 8);
      page.say(i % 3 ? "瑟兰娜" : "我", "……你刚才说什么？我好像听到门外有人在按对讲机。");
      if (i % 5 == 0) page.se(Main::chimeSound, Main::soundTransform100).shake(5, 0.5);
      if (i % 7 == 0) page.fade();
    }
    kit.page().frame(8).say("我", "该怎么办？").choices({"开门", "装作不在家", "给她打电话", ""});
  }
  // Only the last page leads on, to 960 plus the choice made: choice 2 gives 962. Other pages give
  // -1.
  int getNextSectionNo() override { return nowPageNo == pageCount() - 1 ? 960 + sentakuNo : -1; }
};

class BenchPuzzle : public Section {
 public:
  BenchPuzzle(Main* main, PlayScreen* gameScene) : Section(951, main, gameScene, TYPE_NAZO, 100) {
    SectionKit kit(*this);
    kit.title("寻找DVD！").timeLimit(40000, 1, 20);
    kit.ring({0, 100, 200, 300});
    for (int n : {10, 20, 110, 210, 310}) kit.popup(n);
    kit.view(0).say("我", "房间里乱七八糟的。");
    // Twelve tap indexes share one handler, which the benchmark registers but does not run.
    for (int index : {0, 1, 2, 10, 11, 20, 100, 101, 110, 200, 210, 300}) kit.onTap(index, &BenchPuzzle::tap);
  }
  void tap() { flagManager->setObjStat("DVD_PLAYER", 1); }
};

const SectionEntry kEntries[] = {{950, &makeSection<BenchNovel>}, {951, &makeSection<BenchPuzzle>}};

// Builds a section only to read it, as the retry list and the backlog do.
void buildSection(benchmark::State& state, int sctNo) {
  rt::RuntimeConfig config;
  config.clock = std::make_unique<rt::VirtualClock>();
  config.saveDir = "/tmp/section-bench-" + std::to_string(::getpid());
  rt::Runtime runtime(std::move(config));
  std::vector<std::string> errors;
  runtime.library().loadFile(std::string(VELTRANA_ASSETS) + "/library/props.json", errors);
  runtime.library().loadText(benchLibrary(), "bench.json", errors);
  // An error set before the loop keeps the loop from running, so a broken library gives no timing.
  if (!errors.empty()) state.SkipWithError(errors.front().c_str());
  const SectionRegistry registry{kEntries};
  registerPropClasses(runtime.symbols());
  registry.registerClasses(runtime.symbols());
  // The new section is dropped within the iteration, so the time includes taking it down.
  for (auto _ : state) benchmark::DoNotOptimize(registry.create(sctNo, nullptr, nullptr));
}

void BuildNovelSectionOf40Pages(benchmark::State& state) { buildSection(state, 950); }
BENCHMARK(BuildNovelSectionOf40Pages)->Unit(benchmark::kMicrosecond);

void BuildPuzzleSectionOf4Views(benchmark::State& state) { buildSection(state, 951); }
BENCHMARK(BuildPuzzleSectionOf4Views)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrana
