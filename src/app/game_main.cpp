// veltrana: the game in a window, with sound, saving into the player's data folder.
#include <SDL.h>

#include <chrono>
#include <exception>
#include <future>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameClasses.h"
#include "frontend/sdl/GameLoop.h"
#include "frontend/sdl/GameOptions.h"
#include "frontend/sdl/MixerAudioBackend.h"
#include "frontend/sdl/Window.h"
#include "runtime/Runtime.h"

namespace {

constexpr const char* kRootSymbol = "Main";

rt::RuntimeConfig configFor(const frontend::GameOptions& options, const frontend::Window& window,
                            frontend::MixerAudioBackend*& audio) {
  rt::RuntimeConfig config;
  config.saveDir = options.saveDir.empty() ? frontend::GameOptions::defaultSaveDir() : options.saveDir;
  config.appServer = options.appServer;
  config.pushServer = options.pushServer;
  config.frontEnd = "veltrana";
  window.size(config.screenWidth, config.screenHeight);
  auto mixer = std::make_unique<frontend::MixerAudioBackend>(frontend::MixerAudioBackend::Opening::Later);
  audio = mixer.get();
  config.audio = std::move(mixer);
  return config;
}

struct LoadedLibrary {
  rt::Library library;
  std::string error;
};

LoadedLibrary loadLibrary() {
  LoadedLibrary loaded;
  std::vector<std::string> errors;
  if (!loaded.library.loadFolder(VELTRANA_ASSETS "/library", errors))
    for (const auto& e : errors) loaded.error += e + "\n";
  return loaded;
}

// Takes the library, registers the game's classes and puts the application's root clip on the stage.
bool startApplication(rt::Runtime& runtime, LoadedLibrary loaded, std::string& error) {
  if (!loaded.error.empty()) {
    error = std::move(loaded.error);
    return false;
  }
  runtime.library() = std::move(loaded.library);
  registerGameClasses(runtime.symbols());
  auto root = runtime.symbols().create(kRootSymbol);
  if (!root) {
    error = std::string("cannot create the application's root clip ") + kRootSymbol + "\n";
    return false;
  }
  runtime.stage().addChild(std::move(root));
  return true;
}

// What --frame-report prints on exit. The steady clock's time of the first picture lets a start-up benchmark
// time the program to it without counting its ending.
void report(const rt::Runtime& runtime, const frontend::GameLoop& loop) {
  const auto first = std::chrono::duration<double, std::milli>(loop.firstDrawnAt().time_since_epoch());
  std::cerr << "veltrana: " << runtime.frameCount() << " frames ran, " << loop.framesDrawn()
            << " presented, the last in frame " << loop.lastDrawnFrame() << "\n"
            << "veltrana: first presented at " << std::fixed << std::setprecision(3) << first.count()
            << " ms on the steady clock\n";
}

int play(const frontend::GameOptions& options) {
  std::string error;
  if (!frontend::Window::startVideo(error)) {
    std::cerr << "veltrana: " << error << "\n";
    return 1;
  }
  // The library is plain data, read while the window opens and the runtime starts.
  std::future<LoadedLibrary> library = std::async(std::launch::async, loadLibrary);
  auto window = frontend::Window::open({options.scale, options.fullscreen, "Veltrana"}, error);
  if (!window) {
    std::cerr << "veltrana: " << error << "\n";
    return 1;
  }
  frontend::MixerAudioBackend* audio = nullptr;
  rt::Runtime runtime(configFor(options, *window, audio));
  if (!startApplication(runtime, library.get(), error)) {
    std::cerr << "veltrana: " << error;
    return 1;
  }
  frontend::GameLoop loop(runtime, *window);
  // The first picture needs no sound: the title's music starts frames later (or the first sound opens it).
  loop.afterFirstFrame([audio] { audio->openDevice(); });
  loop.run(static_cast<std::uint64_t>(options.quitAfterFrames));
  if (options.frameReport) report(runtime, loop);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  frontend::GameOptions options;
  std::string error;
  if (!frontend::GameOptions::parse({argv + 1, argv + argc}, options, error)) {
    std::cerr << "veltrana: " << error << "\n" << frontend::GameOptions::usage();
    return 2;
  }
  if (options.help) {
    std::cout << frontend::GameOptions::usage();
    return 0;
  }
  if (options.version) {
    std::cout << frontend::GameOptions::versionText();
    return 0;
  }
  int status = 1;
  try {
    status = play(options);
  } catch (const std::exception& e) {
    std::cerr << "veltrana: " << e.what() << "\n";
  }
  SDL_Quit();
  return status;
}
