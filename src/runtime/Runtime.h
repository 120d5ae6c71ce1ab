#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Input.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/library/SymbolRegistry.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Random.h"
#include "runtime/time/Timers.h"

namespace rt {

class AudioBackend;
class SoundSystem;
class LocalStore;
class Http;
class WebViewBackend;
class WebViews;
class System;
class MovieClip;

struct RuntimeConfig {
  RuntimeConfig();
  ~RuntimeConfig();
  RuntimeConfig(RuntimeConfig&&) noexcept;
  RuntimeConfig& operator=(RuntimeConfig&&) noexcept;

  std::string saveDir;          // folder of the local store
  std::uint64_t seed = 1;       // of the one random source
  std::string appServer;        // HOST[:PORT]; empty: no traffic to it
  std::string pushServer;       // HOST[:PORT]; empty: no traffic to it
  bool ios = false;             // report iOS as the system (push registration tests)
  std::string frontEnd = "headless";
  int screenWidth = 640;        // the display the stage is fitted into
  int screenHeight = 960;
  std::unique_ptr<Clock> clock;            // default: the real clock
  std::unique_ptr<AudioBackend> audio;     // default: the recording null backend
  std::unique_ptr<WebViewBackend> webView; // default: pages fetched over HTTP
  bool openBrowser = true;      // false: record addresses without starting a browser
};

// Everything the platform offers the game, for one run of the application. One exists at a time;
// game code reaches it through Runtime::current().
class Runtime {
 public:
  explicit Runtime(RuntimeConfig config);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool exists();

  const RuntimeConfig& config() const { return config_; }
  Stage& stage() { return *stage_; }
  Input& input() { return input_; }
  Clock& clock() { return *config_.clock; }
  Timers& timers() { return timers_; }
  Random& random() { return random_; }
  Library& library() { return library_; }
  SymbolRegistry& symbols() { return symbols_; }
  SoundSystem& sound() { return *sound_; }
  LocalStore& store() { return *store_; }
  Http& http() { return *http_; }
  WebViews& webViews() { return *webViews_; }
  System& system() { return *system_; }

  // Plays a library sound once (authored frame actions).
  void playSound(std::string_view className, double volume);

  // One frame: due timers and finished requests, queued input, frame listeners, then every playing clip.
  void tick();
  // Events without a frame (frame rate 0 in the background): timers, requests and input only.
  void pumpEvents();
  std::uint64_t frameCount() const { return frames_; }

 private:
  void advanceClips();

  RuntimeConfig config_;
  std::shared_ptr<Stage> stage_;
  Input input_;
  Timers timers_;
  Random random_;
  Library library_;
  SymbolRegistry symbols_;
  std::unique_ptr<SoundSystem> sound_;
  std::unique_ptr<LocalStore> store_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<WebViews> webViews_;
  std::unique_ptr<System> system_;
  std::uint64_t frames_ = 0;
  // The stage's playing clips in step order, kept while the tree has the shape it had when they were listed.
  std::vector<std::weak_ptr<MovieClip>> playing_;
  std::optional<std::uint64_t> playingListedAt_;
  std::vector<std::shared_ptr<MovieClip>> clips_;  // reused by every frame's clip step
};

}  // namespace rt
