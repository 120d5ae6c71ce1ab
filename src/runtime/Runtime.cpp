/*
 * Builds the platform services for one run, drives them frame by frame and takes them down in a
 * fixed order. The constructor fills in missing backends, then hands them to the services that use
 * them. Each tick first delivers outside events, then runs the frame listeners, and moves the
 * clips last, so a clip's step already sees what input and timers changed. The list of playing
 * clips is kept between frames and rebuilt only when the display tree's change counter moves.
 */
#include "runtime/Runtime.h"

#include <stdexcept>
#include <vector>

#include "runtime/display/DisplayChanges.h"
#include "runtime/display/FrameListeners.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/Http.h"
#include "runtime/net/HttpWebViewBackend.h"
#include "runtime/net/WebViews.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/store/LocalStore.h"
#include "runtime/system/System.h"
#include "runtime/text/TextField.h"

namespace rt {

namespace {
Runtime* running = nullptr;
}

// Defaulted here and not in the header, where AudioBackend and WebViewBackend are only declared:
// destroying a unique_ptr needs the complete type.
RuntimeConfig::RuntimeConfig() = default;
RuntimeConfig::~RuntimeConfig() = default;
RuntimeConfig::RuntimeConfig(RuntimeConfig&&) noexcept = default;
RuntimeConfig& RuntimeConfig::operator=(RuntimeConfig&&) noexcept = default;

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
  if (running) throw std::logic_error("a second Runtime while one is running");
  // Set before the services are built, so that code they run can already call current().
  running = this;
  // The defaults must be in place before the services below, as SoundSystem is given a reference
  // to the clock.
  if (!config_.clock) config_.clock = std::make_unique<RealClock>();
  if (!config_.audio) config_.audio = std::make_unique<RecordingAudioBackend>();
  if (!config_.webView) config_.webView = std::make_unique<HttpWebViewBackend>();
  random_.seed(config_.seed);
  symbols_.setLibrary(&library_);
  symbols_.setTextFactory([](const TextDef& def) { return std::static_pointer_cast<DisplayObject>(TextField::fromDef(def)); });
  // The audio backend moves out of config_, so config().audio is null from here on, and so is
  // webView further down; the clock stays in config_.
  sound_ = std::make_unique<SoundSystem>(std::move(config_.audio), *config_.clock);
  store_ = std::make_unique<LocalStore>(config_.saveDir);
  http_ = std::make_unique<Http>();
  webViews_ = std::make_unique<WebViews>(std::move(config_.webView));
  system_ = std::make_unique<System>(config_);
  stage_ = make<Stage>();
}

Runtime::~Runtime() {
  // The display tree goes first: its objects may still stop timers, sounds and requests as they die.
  stage_->removeChildren();
  stage_.reset();
  webViews_.reset();
  http_.reset();
  sound_.reset();
  store_.reset();
  system_.reset();
  // Cleared last, so that objects dying above can still reach current().
  running = nullptr;
}

Runtime& Runtime::current() {
  if (!running) throw std::logic_error("no Runtime is running");
  return *running;
}

bool Runtime::exists() { return running != nullptr; }

void Runtime::pumpEvents() {
  // Timers come before network results and input, so a due timer has fired by the time a tap from
  // the same frame is dispatched.
  timers_.fireDue(clock().sinceStart());
  sound_->poll();
  http_->poll();
  webViews_->poll();
  input_.dispatch(*stage_);
}

void Runtime::tick() {
  ++frames_;
  pumpEvents();
  FrameListeners::instance().run();
  advanceClips();
}

// Every clip on the stage moves one frame, parents before children, bottom to top, as the tree stood when the
// step began; a clip taken off the stage by an earlier script in the same step stays where it is.
namespace {

void collectPlaying(DisplayObjectContainer& container, std::vector<std::weak_ptr<MovieClip>>& out) {
  for (const auto& child : container.children()) {
    // A clip with a single frame has nowhere to move and is left out, but its children are still
    // searched, as are those of a stopped clip.
    if (MovieClip* clip = child->asClip(); clip && clip->isPlaying() && clip->totalFrames() > 1)
      out.push_back(std::static_pointer_cast<MovieClip>(child));
    if (auto* c = child->asContainer()) collectPlaying(*c, out);
  }
}

}  // namespace

void Runtime::advanceClips() {
  // The stored count starts out empty, which equals no number, so the first frame builds the list.
  if (playingListedAt_ != DisplayChanges::timelines()) {
    playing_.clear();
    collectPlaying(*stage_, playing_);
    playingListedAt_ = DisplayChanges::timelines();
  }
  clips_.clear();
  // The list holds weak pointers and so keeps no removed clip alive between frames. For the step
  // itself they become strong ones: a script may drop a clip that is still to come, and the loop
  // must not meet a dead object.
  for (const auto& listed : playing_)
    if (auto clip = listed.lock()) clips_.push_back(std::move(clip));
  for (const auto& clip : clips_)
    if (clip->stage()) clip->advance();
  // Lets go of the clips now, not at the next frame, while the vector keeps its storage.
  clips_.clear();
}

void Runtime::playSound(std::string_view className, double volume) {
  Sound(className).play(0, 0, SoundTransform{volume});
}

}  // namespace rt
