// Reading a section snapshot that holds 100,000 story flags: opening the file and loading the flags.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/FlagManager.h"
#include "runtime/store/LocalStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFlags = 100000;

// Names and states go into two parallel arrays, so a flag's name and its state share an index:
// FLAG_4 sits at index 4 with state 4 % 3 = 1. The process id in the folder's name keeps runs side
// by side apart.
fs::path writeSnapshot() {
  const fs::path dir = fs::temp_directory_path() / ("flags-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  nlohmann::json keys = nlohmann::json::array();
  nlohmann::json stats = nlohmann::json::array();
  for (int i = 0; i < kFlags; ++i) {
    keys.push_back("FLAG_" + std::to_string(i));
    stats.push_back(i % 3);
  }
  rt::LocalStore store(dir.string());
  rt::SharedObject& so = *store.getLocal("snapshot");
  so.set("dicKeyArray", keys);
  so.set("dicStatArray", stats);
  so.flush();
  return dir;
}

void LoadOneHundredThousandFlags(benchmark::State& state) {
  const fs::path dir = writeSnapshot();
  auto& flags = veltrana::FlagManager::getInstance();
  for (auto _ : state) {
    // A new store for each iteration, so no object opened by an earlier one is reused.
    rt::LocalStore store(dir.string());
    benchmark::DoNotOptimize(flags.loadFlag(*store.getLocal("snapshot")));
  }
  // Without this check a load that failed would pass for a fast one.
  if (flags.dicKeyArray().size() != kFlags) state.SkipWithError("the flags did not load");
  fs::remove_all(dir);
}
BENCHMARK(LoadOneHundredThousandFlags)->Unit(benchmark::kMillisecond);

}  // namespace
