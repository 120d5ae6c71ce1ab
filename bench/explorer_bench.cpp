// The route explorer over the whole registered story: every road from a new game, headless (target: under
// 60 s for the whole story).
#include <benchmark/benchmark.h>

#include "explorer/RouteExplorer.h"

namespace {

void BM_ExploreEveryRoad(benchmark::State& state) {
  explorer::ExplorerReport report;
  for (auto _ : state) {
    report = explorer::explore();
    benchmark::DoNotOptimize(report.steps);
  }
  state.counters["sections"] = static_cast<double>(report.reached.size());
  state.counters["roads"] = static_cast<double>(report.roads.size());
  state.counters["steps"] = report.steps;
  state.counters["failures"] = static_cast<double>(report.failures.size());
  state.SetLabel(report.summary());
}
BENCHMARK(BM_ExploreEveryRoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
