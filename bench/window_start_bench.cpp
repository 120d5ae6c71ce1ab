// The window program from its start to its first presented frame, process and all, on a private Xvfb: the game
// runs with the developer switch --quit-after-frames 1 on a save folder a first run has made. The folder is kept
// in memory (/dev/shm) where there is one: the game writes its main save object at every start, and the time a
// busy disk takes to sync it is not the program's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Programs.h"
#include "support/XvfbServer.h"

namespace {

namespace fs = std::filesystem;

void WindowToFirstPresentedFrame(benchmark::State& state) {
  const std::string binary = frontend::xvfb::findXvfb();
  if (binary.empty()) return state.SkipWithError("Xvfb is not installed");
  frontend::xvfb::Server server(binary);
  if (server.display().empty()) return state.SkipWithError("Xvfb did not start");
  setenv("DISPLAY", server.display().c_str(), 1);
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path dir = base / ("window-start-bench-" + std::to_string(::getpid()));
  const std::string game = bench::builtProgram("veltrana");
  auto run = [&] { return bench::runQuietly({game, "--save-dir", dir.string(), "--scale", "1", "--quit-after-frames", "1"}); };
  if (run() != 0) return state.SkipWithError("the game did not present a frame");  // makes the saves
  for (auto _ : state)
    if (run() != 0) state.SkipWithError("the game did not present a frame");
  fs::remove_all(dir);
}
BENCHMARK(WindowToFirstPresentedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
