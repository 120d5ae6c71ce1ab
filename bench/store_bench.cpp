#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/store/LocalStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSnapshots = 167;  // one per story section, all opened at start-up

std::string snapshotName(int i) { return "snapshot" + std::to_string(i); }

// A folder of snapshots as the game leaves them: a few numbers, a six-number array and a flags object.
fs::path writeSnapshots() {
  const fs::path dir = fs::temp_directory_path() / ("store-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  rt::LocalStore store(dir.string());
  for (int i = 0; i < kSnapshots; ++i) {
    rt::SharedObject& so = *store.getLocal(snapshotName(i));
    for (const char* key : {"chapter", "section", "step", "mode", "exp", "page", "time", "count", "route"})
      so.set(key, i % 7);
    so.set("title", "第" + std::to_string(i) + "節");
    so.set("meters", std::vector<double>{20, 0, 3, 1, 0, i * 1.0});
    nlohmann::json flags = nlohmann::json::object();
    for (int f = 0; f < 20; ++f) flags["flag" + std::to_string(f)] = (i + f) % 3;
    so.set("flags", flags);
    so.flush();
  }
  return dir;
}

void OpenEverySnapshot(benchmark::State& state) {
  const fs::path dir = writeSnapshots();
  for (auto _ : state) {
    rt::LocalStore store(dir.string());
    for (int i = 0; i < kSnapshots; ++i) benchmark::DoNotOptimize(store.getLocal(snapshotName(i))->number("chapter"));
  }
  fs::remove_all(dir);
}
BENCHMARK(OpenEverySnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
