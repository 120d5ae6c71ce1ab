#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/sound/AudioBackend.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/time/Clock.h"

namespace rt {

// The playing channels of one run, timed by the runtime clock, heard through a backend.
class SoundSystem {
 public:
  // A null backend means the recording one.
  SoundSystem(std::unique_ptr<AudioBackend> backend, const Clock& clock);
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // loops as the game gives them: 0 or 1 plays once, N plays N times, each from offsetMs.
  std::shared_ptr<SoundChannel> play(const SoundDef& def, const std::string& name, double offsetMs, int loops,
                                     SoundTransform transform);
  void setMasterVolume(double volume);
  double masterVolume() const { return master_; }
  void stopAll();
  // Ends the channels whose time is up and tells their listeners, in the order they started.
  void poll();

  AudioBackend& backend() { return *backend_; }
  const Clock& clock() const { return clock_; }
  std::size_t playingCount() const { return playing_.size(); }

  // What a backend may be given as a volume: finite and not below 0.
  static double audible(double volume);
  // Milliseconds of one play from the start; 0 for a definition without a usable length.
  static double lengthMs(const SoundDef& def);

 private:
  friend class SoundChannel;
  void stop(SoundChannel& channel);
  // Takes the channel off the playing list and off the backend; it ended at `atMs`.
  void finish(SoundChannel& channel, double atMs);

  std::unique_ptr<AudioBackend> backend_;
  const Clock& clock_;
  std::vector<std::shared_ptr<SoundChannel>> playing_;
  VoiceId nextVoice_ = 1;
  double master_ = 1;
};

}  // namespace rt
