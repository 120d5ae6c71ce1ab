// One frame tick over a play-screen-sized tree: 500 display objects, 50 of them playing clips.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/display/MovieClip.h"

namespace {

// Spinner has 24 frames to play and a script that changes its alpha; Still has neither, so it
// stands for the idle part of the tree.
constexpr const char* kLibrary = R"({"symbols": {
  "Spinner": {"frames": 24, "art": [{"box": [0, 0, 20, 20], "fill": "#FF8800"}], "scripts": {"12": [["alpha", 0.5]]}},
  "Still": {"art": [{"box": [0, 0, 10, 10], "fill": "#224488"}]}
}})";

void BM_TickOf500ObjectsWith50PlayingClips(benchmark::State& state) {
  rt::RuntimeConfig config;
  auto clock = std::make_unique<rt::VirtualClock>();
  // The config takes over the clock, so this raw pointer is kept to move time on; it is good only
  // while the runtime lives.
  auto* virtualClock = clock.get();
  config.clock = std::move(clock);
  config.saveDir = "/tmp/veltrana-bench";
  rt::Runtime runtime(std::move(config));
  std::vector<std::string> errors;
  runtime.library().loadText(kLibrary, "bench.json", errors);
  auto root = rt::make<rt::MovieClip>();
  runtime.stage().addChild(root);
  // Counts the root, then ten objects a group (a layer, a Spinner and eight Stills): 1 + 50 * 10 =
  // 501.
  int objects = 1;
  for (int group = 0; group < 50; ++group) {
    auto layer = rt::make<rt::Sprite>();
    root->addChild(layer);
    layer->addChild(runtime.symbols().create("Spinner"));
    objects += 2;
    for (int i = 0; i < 8; ++i, ++objects) layer->addChild(runtime.symbols().create("Still"));
  }
  state.counters["objects"] = objects;
  for (auto _ : state) {
    // Time moves on by one frame at 30 frames a second without any waiting.
    virtualClock->advance(1000.0 / 30);
    runtime.tick();
  }
}
BENCHMARK(BM_TickOf500ObjectsWith50PlayingClips);

}  // namespace
