// Start-up of the whole headless application, process and all, up to the first frame of the title, on a
// save folder holding the main save object and one snapshot for each of the 166 story sections.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Programs.h"

namespace {

namespace fs = std::filesystem;

constexpr std::pair<int, int> kSectionRuns[] = {{0, 18},     {100, 111},   {200, 218},   {300, 322},  {330, 331},
                                                {400, 429},  {440, 442},   {500, 521},   {600, 603},  {700, 703},
                                                {800, 802},  {900, 905},   {1000, 1002}, {1100, 1102}, {1200, 1202},
                                                {1300, 1306}, {1400, 1402}};

void writeObject(const fs::path& dir, const std::string& name, const nlohmann::json& data) {
  std::ofstream(dir / (name + ".json")) << data.dump();
}

// A player well into the story: every section entered once, a long route.
fs::path writeSaveFolder() {
  const fs::path dir = fs::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<int> route(125, -1);
  int step = 0;
  nlohmann::json flags = nlohmann::json::array();
  for (const auto& [first, last] : kSectionRuns)
    for (int n = first; n <= last; ++n) {
      if (step < 125) route[static_cast<std::size_t>(step++)] = n;
      writeObject(dir, "veltranasec" + std::to_string(n),
                  {{"initFlg", 1}, {"chapterNo", n < 600 ? n / 100 : 6}, {"sectionNo", n}, {"modeFlg", 0}, {"exp", 0},
                   {"giwakuArray", {20, 0}}, {"itemArray", {0, 0, 0, 0, 0, 0}}});
    }
  writeObject(dir, "veltrana", {{"initFlg", 1}, {"gameStartFlg", 1}, {"sequenceNo", 124}, {"sequenceArray", route},
                                {"badEndClearFlg", std::vector<int>(39, 1)}, {"endClearFlg", std::vector<int>(8, 1)}});
  return dir;
}

void StartUpToFirstTitleFrame(benchmark::State& state) {
  const fs::path dir = writeSaveFolder();
  const fs::path script = dir / "first-frame.play";
  std::ofstream(script) << "start\nframes 1\nexpect exists title\n";
  const std::string player = bench::builtProgram("veltrana-play");
  for (auto _ : state)
    if (bench::runQuietly({player, "--save-dir", dir.string(), script.string()}) != 0) state.SkipWithError("the player did not start the title");
  fs::remove_all(dir);
}
BENCHMARK(StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
