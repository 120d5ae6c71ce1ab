// The window program from its start to its first presented frame, on a private Xvfb: the game runs with the
// developer switches --quit-after-frames 1 and --frame-report on a save folder a first run has made. The time
// is from just before the program is started to the moment it says it presented (steady clock), so how long
// it takes to end after that is not counted; the whole run to its end shows as the counter to_exit_ms. The
// folder is kept in memory (/dev/shm) where there is one: the game writes its main save object at every
// start, and the time a busy disk takes to sync it is not the program's. The benchmark stays connected to the
// X server throughout, as a desktop's window manager and panels are: an X server whose last client leaves
// starts itself over (its keyboard map compiled anew, tens of milliseconds), and the next client to connect
// would wait for that. Before each run it waits until the server has done with the last one.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Programs.h"
#include "support/XvfbServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The steady-clock milliseconds of the first presented frame from a frame report; negative when there is none.
double firstPresentedMs(const fs::path& report) {
  std::ifstream in(report);
  const std::string key = "first presented at ";
  for (std::string line; std::getline(in, line);)
    if (auto at = line.find(key); at != std::string::npos) return std::stod(line.substr(at + key.size()));
  return -1;
}

// Another client of the X server for as long as it lives.
class ServerClient {
 public:
  ServerClient() : display_(XOpenDisplay(nullptr)) {}
  ~ServerClient() {
    if (display_) XCloseDisplay(display_);
  }
  ServerClient(const ServerClient&) = delete;
  ServerClient& operator=(const ServerClient&) = delete;

  bool connected() const { return display_ != nullptr; }
  // Returns once the server has answered a round trip, so everything asked of it before is done.
  void sync() { XSync(display_, False); }

 private:
  Display* display_;
};

double steadyMs(Clock::time_point t) { return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count(); }

void WindowToFirstPresentedFrame(benchmark::State& state) {
  const std::string binary = frontend::xvfb::findXvfb();
  if (binary.empty()) return state.SkipWithError("Xvfb is not installed");
  frontend::xvfb::Server server(binary);
  if (server.display().empty()) return state.SkipWithError("Xvfb did not start");
  setenv("DISPLAY", server.display().c_str(), 1);
  ServerClient desktop;
  if (!desktop.connected()) return state.SkipWithError("cannot connect to Xvfb");
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path dir = base / ("window-start-bench-" + std::to_string(::getpid()));
  const fs::path report = dir.string() + ".report";
  const std::string game = bench::builtProgram("veltrana");
  auto run = [&] {
    return bench::runQuietly({game, "--save-dir", dir.string(), "--scale", "1", "--quit-after-frames", "1", "--frame-report"},
                             report.string());
  };
  double toExitMs = 0;
  bool presenting = run() == 0;  // makes the saves
  for (auto _ : state) {
    if (!presenting) break;
    desktop.sync();
    const Clock::time_point started = Clock::now();
    const int status = run();
    const Clock::time_point ended = Clock::now();
    const double presented = firstPresentedMs(report);
    presenting = status == 0 && presented >= 0;
    state.SetIterationTime((presented - steadyMs(started)) / 1000);
    toExitMs += steadyMs(ended) - steadyMs(started);
  }
  fs::remove_all(dir);
  fs::remove(report);
  if (!presenting) return state.SkipWithError("the game did not present a frame");
  state.counters["to_exit_ms"] = benchmark::Counter(toExitMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(WindowToFirstPresentedFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
