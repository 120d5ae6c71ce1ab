// Opening the retry list on a 120-step route held on one page, and the backlog over 15 steps of long sections.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/GameShell.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "runtime/Runtime.h"
#include "screens/LogPop.h"
#include "screens/SctSelectPop.h"
#include "story/SectionRegistry.h"

namespace {

using veltrana::Section;

// Views of a puzzle room and the chapter-4 loop: 400 a chapter start, 423 a choice, 424 plain, 426 a puzzle.
constexpr const char* kLibrary = R"({"symbols": {
  "BenchView": {"art": [{"box": [0, 0, 640, 960], "fill": "#334455", "caption": "房间"}],
    "children": [{"name": "room", "symbol": "BenchRoom"}]},
  "BenchRoom": {"children": [{"name": "tap0", "symbol": "BenchTap"}, {"name": "tap1", "symbol": "BenchTap", "x": 200}]},
  "BenchTap": {"art": [{"box": [0, 0, 100, 100], "fill": "#000000", "fillAlpha": 0}]},
  "Section400": {"frames": 10}, "Section423": {"frames": 10}, "Section424": {"frames": 10},
  "Section426": {"children": [{"name": "bg0", "symbol": "BenchView"}, {"name": "bg100", "symbol": "BenchView"},
    {"name": "bg200", "symbol": "BenchView"}, {"name": "bg300", "symbol": "BenchView"}]}
}})";

// A novel section of 40 pages; 423 ends in a choice.
template <int N>
class BenchNovel : public Section {
 public:
  BenchNovel(veltrana::Main* main, veltrana::PlayScreen* gameScene) : Section(N, main, gameScene, TYPE_NOVEL) {
    veltrana::SectionKit kit(*this);
    for (int i = 0; i < 40; ++i)
      kit.page().frame(i % 10 + 1).say(i % 3 ? "瑟兰娜" : "", "这是第" + std::to_string(i) + "行，她看着我，什么也没说。");
    if (N == 423) kit.page().say("我", "往哪边找？").choices({"左边", "右边", "", ""});
  }
};

// The ring's numbers match the children bg0, bg100, bg200 and bg300 of Section426 in kLibrary;
// change both together.
class BenchRoom : public Section {
 public:
  BenchRoom(veltrana::Main* main, veltrana::PlayScreen* gameScene) : Section(426, main, gameScene, TYPE_NAZO) {
    veltrana::SectionKit kit(*this);
    kit.title("牢房");
    kit.ring({0, 100, 200, 300});
  }
};

// Each number has to agree with the one its class hands to Section: the template argument, or the
// 426 in BenchRoom.
const veltrana::SectionEntry kSections[] = {
    {400, &veltrana::makeSection<BenchNovel<400>>},
    {423, &veltrana::makeSection<BenchNovel<423>>},
    {424, &veltrana::makeSection<BenchNovel<424>>},
    {426, &veltrana::makeSection<BenchRoom>},
};

// Owns the section, since currentSection() hands out only a raw pointer to it. The callbacks do
// nothing, so the benchmarks alone open and close the popups.
class NoOwner : public veltrana::SctSelectPop::Owner, public veltrana::LogPop::Owner {
 public:
  void closeSctSelectPop() override {}
  void toGame() override {}
  void closeLogPop() override {}
  const Section* currentSection() const override { return section.get(); }
  std::shared_ptr<Section> section;
};


// The game's library and the bench sections, a Main on a save folder of its own, a route of 120 steps in chapter 4.
struct Bench {
  Bench() : runtime(config()), registry{std::span<const veltrana::SectionEntry>(kSections)} {
    std::vector<std::string> errors;
    for (const char* file : {"main.json", "sounds.json", "retry.json"})
      runtime.library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
    runtime.library().loadText(kLibrary, "bench.json", errors);
    // Load errors are printed but do not stop the run, so look at the error output before using
    // the timings.
    for (const auto& e : errors) fprintf(stderr, "%s\n", e.c_str());
    registry.registerClasses(runtime.symbols());
    veltrana::SctSelectPop::registerClasses(runtime.symbols());
    veltrana::LogPop::registerClass(runtime.symbols());
    main = rt::make<veltrana::Main>();
    // -1 stays in any step the route does not reach. The loop below starts at step 1 with loop[1],
    // giving 424, 426, 423, 424 and so on.
    main->sequenceArray.fill(-1);
    main->sequenceArray[0] = 400;
    const int loop[] = {423, 424, 426};
    for (int step = 1; step < 120; ++step) main->sequenceArray[static_cast<std::size_t>(step)] = loop[step % 3];
    main->sequenceNo = 119;
    main->chapterNo = 4;
    owner.section = registry.create(424, main.get(), nullptr);
    // Page numbers count from 0, so 39 is the last of the 40 pages BenchNovel<424> makes.
    owner.section->nowPageNo = 39;
  }

  // Static because the constructor's initializer list calls it to build the runtime, before any
  // member exists.
  static rt::RuntimeConfig config() {
    rt::RuntimeConfig c;
    c.clock = std::make_unique<rt::VirtualClock>();
    c.saveDir = "/tmp/veltrana-retry-bench-" + std::to_string(::getpid());
    return c;
  }

  // The symbol must be one whose class the constructor has registered, and it must create a Pop:
  // the cast gives null for another type, and the result is used at once.
  template <class Pop>
  std::shared_ptr<Pop> make(const char* symbol) {
    auto pop = std::dynamic_pointer_cast<Pop>(runtime.symbols().create(symbol));
    runtime.stage().addChild(pop);
    pop->useSections(registry);
    pop->_start(owner, *main, shell);
    return pop;
  }

  // Members are destroyed in reverse order, so the owner's section goes before the Main it was
  // given as a raw pointer, and the runtime goes last.
  rt::Runtime runtime;
  veltrana::SectionRegistry registry;
  std::shared_ptr<veltrana::Main> main;
  NoOwner owner;
  veltrana::GameShell shell;
};

// Building the bench and starting the list stay outside the timed loop, which opens the same list
// again and again with no close between.
void BM_OpenRetryListOn120Steps(benchmark::State& state) {
  Bench bench;
  auto list = bench.make<veltrana::SctSelectPop>("SctSelectPop");
  for (auto _ : state) list->_open();
  state.counters["rows"] = static_cast<double>(list->scrollObjNum);
}
BENCHMARK(BM_OpenRetryListOn120Steps)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenBacklogOver15Steps(benchmark::State& state) {
  Bench bench;
  auto log = bench.make<veltrana::LogPop>("LogPop");
  for (auto _ : state) {
    log->_open();
    // Closing the log between two openings is not what is measured, so the timer stands still for
    // it.
    state.PauseTiming();
    log->_remove();
    state.ResumeTiming();
  }
  state.counters["pages"] = static_cast<double>(log->logTextArray.size());
}
BENCHMARK(BM_OpenBacklogOver15Steps)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
