#include "frontend/headless/PlaySession.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "runtime/net/Http.h"
#include "runtime/net/WebViews.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/StoreFiles.h"
#include "runtime/system/System.h"

namespace frontend {

namespace {

std::string makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veltrana-play-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// On one line: the message stands inside the parentheses of a failed `start`.
bool loadLibrary(rt::Library& library, const std::string& from, std::string& error) {
  std::vector<std::string> errors;
  const bool ok = std::filesystem::is_directory(from) ? library.loadFolder(from, errors) : library.loadFile(from, errors);
  for (const auto& e : errors) error += (error.empty() ? "" : "; ") + e;
  return ok;
}

namespace fs = std::filesystem;

// A save folder holds one NAME.json per save object; nothing else of a saved game's folder belongs in one.
bool isSaveFile(const fs::directory_entry& entry) {
  std::error_code ec;
  const fs::path& path = entry.path();
  return entry.is_regular_file(ec) && !entry.is_symlink(ec) && path.extension() == ".json" &&
         rt::LocalStore::validName(path.stem().string());
}

std::optional<std::vector<fs::path>> saveFilesIn(const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  std::vector<fs::path> files;
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec))
    if (isSaveFile(*it)) files.push_back(it->path());
  if (ec) return error = dir + ": " + ec.message(), std::nullopt;
  std::sort(files.begin(), files.end());
  return files;
}

// A folder holds a game once it holds the main save object: without it the game starts anew whatever else
// lies there. With no main save object named, any save file counts.
std::optional<fs::path> gameIn(const std::vector<fs::path>& files, const std::string& mainFile) {
  for (const fs::path& file : files)
    if (mainFile.empty() || file.filename() == mainFile) return file;
  return std::nullopt;
}

bool copySaveFile(const fs::path& file, const fs::path& to, std::string& error) {
  const rt::SaveFileRead read = rt::readSaveFile(file);
  std::string problem = read.outcome == rt::SaveFileRead::Outcome::read ? "" : read.problem;
  if (problem.empty() && rt::writeAtomically(to / file.filename(), read.text, problem)) return true;
  error = "cannot copy " + file.string() + ": " + problem;
  return false;
}

// Into a folder made as the game makes its own, and never over a game already there: a player's own saves
// must not be mixed with, or lost under, the copied one. The main save object goes last, each file whole, so
// that a copy cut short leaves no game behind and the next copy is taken.
bool copySavedGame(const std::string& from, const std::string& to, const std::string& mainObject, std::string& error) {
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) return error = "cannot make the save folder " + to + ": " + ec.message(), false;
  if (fs::equivalent(from, to, ec)) return error = "the saved game " + from + " is the save folder itself", false;
  const std::string mainFile = mainObject.empty() ? "" : mainObject + ".json";
  const auto held = saveFilesIn(to, error);
  if (!held) return error = "cannot read the save folder " + error, false;
  if (const auto game = gameIn(*held, mainFile))
    return error = "the save folder " + to + " already holds a saved game (" + game->filename().string() +
                   "); copy " + from + " into an empty one",
           false;
  auto files = saveFilesIn(from, error);
  if (!files) return error = "cannot read the saved game " + error, false;
  std::stable_partition(files->begin(), files->end(), [&](const fs::path& f) { return f.filename() != mainFile; });
  for (const fs::path& file : *files)
    if (!copySaveFile(file, to, error)) return false;
  return true;
}

}  // namespace

PlaySession::~PlaySession() {
  stop();
  if (!tempDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
  }
}

// Once per session: a restart finds the folder as the last run left it.
bool PlaySession::prepareSaveDir(std::string& error) {
  if (saveDirReady_) return true;
  if (options_.saveDir.empty()) {
    tempDir_ = makeTempDir();
    if (tempDir_.empty()) {
      error = "cannot make a temporary save folder";
      return false;
    }
    options_.saveDir = tempDir_;
  }
  if (!options_.saveFrom.empty() && !copySavedGame(options_.saveFrom, options_.saveDir, options_.mainSaveObject, error)) return false;
  saveDirReady_ = true;
  return true;
}

bool PlaySession::start(std::string& error) {
  stop();
  if (!prepareSaveDir(error)) return false;
  rt::RuntimeConfig config;
  config.saveDir = options_.saveDir;
  config.seed = options_.seed;
  config.appServer = options_.appServer;
  config.pushServer = options_.pushServer;
  config.ios = options_.ios;
  config.frontEnd = "veltrana-play";
  config.openBrowser = false;
  auto clock = std::make_unique<rt::VirtualClock>();
  clock_ = clock.get();
  config.clock = std::move(clock);
  runtime_ = std::make_unique<rt::Runtime>(std::move(config));
  if (!loadLibrary(runtime_->library(), options_.library, error)) {
    stop();
    return false;
  }
  if (options_.registerClasses) options_.registerClasses(runtime_->symbols());
  auto rootObject = runtime_->symbols().create(options_.rootSymbol);
  if (!rootObject) {
    error = "cannot create the root symbol " + options_.rootSymbol;
    stop();
    return false;
  }
  runtime_->stage().addChild(std::move(rootObject));
  if (options_.makeProbe) probe_ = options_.makeProbe(*runtime_);
  return true;
}

void PlaySession::stop() {
  probe_.reset();
  runtime_.reset();
  clock_ = nullptr;
}

double PlaySession::frameMs() const {
  const int fps = runtime_->stage().frameRate();
  return 1000.0 / (fps > 0 ? fps : 30);
}

void PlaySession::settleRequests() {
  while (runtime_->http().inFlight() > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime_->http().poll();
    runtime_->webViews().poll();
  }
}

void PlaySession::step() {
  settleRequests();
  clock_->advance(frameMs());
  if (runtime_->stage().frameRate() > 0)
    runtime_->tick();
  else
    runtime_->pumpEvents();
  if (options_.frameDone) options_.frameDone(*runtime_);
}

long PlaySession::framesIn(double seconds) const {
  const int fps = runtime_->stage().frameRate();
  return std::lround(seconds * (fps > 0 ? fps : 30));
}

void PlaySession::moveClock(double ms) {
  clock_->advance(ms);
  runtime_->pumpEvents();
}

void PlaySession::background() { runtime_->system().deactivate(); }
void PlaySession::foreground() { runtime_->system().activate(); }

rt::DisplayObject* PlaySession::root() const {
  return runtime_ ? runtime_->stage().getChildAt(0) : nullptr;
}

rt::DisplayObject* PlaySession::resolve(std::string_view path, std::string& error) const {
  rt::DisplayObject* at = nullptr;
  std::string walked;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t dot = path.find('.', start);
    std::string_view part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // An empty name would find whichever child has no name.
    if (part.empty()) {
      error = "empty name in \"" + std::string(path) + "\"";
      return nullptr;
    }
    if (!at) {
      at = probe_ ? probe_->pathRoot(part) : nullptr;
      if (!at) {
        auto* top = dynamic_cast<rt::DisplayObjectContainer*>(root());
        at = top ? top->getChildByName(part) : nullptr;
      }
    } else {
      auto* container = dynamic_cast<rt::DisplayObjectContainer*>(at);
      at = container ? container->getChildByName(part) : nullptr;
    }
    if (!walked.empty()) walked += '.';
    walked += part;
    if (!at) {
      error = "no object " + walked;
      return nullptr;
    }
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return at;
}

}  // namespace frontend
