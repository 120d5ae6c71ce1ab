/*
 * Acts for one voice through its sound system until ended() clears the system pointer. After that
 * stop() does nothing, a new transform is only remembered, and position() is worked out from the
 * stored end time.
 */
#include "runtime/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/sound/SoundSystem.h"

namespace rt {

SoundChannel::SoundChannel(SoundSystem* system, VoiceId voice, VoiceTiming timing, SoundTransform transform)
    : system_(system), voice_(voice), timing_(timing), transform_(transform), endedAtMs_(timing.startMs) {}

void SoundChannel::stop() {
  if (system_) system_->stop(*this);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  transform_ = transform;
  if (system_) system_->backend().setVolume(voice_, SoundSystem::audible(transform.volume));
}

double SoundChannel::position() const {
  const double now = system_ ? system_->clock().sinceStart() : endedAtMs_;
  const double elapsed = std::max(0.0, now - timing_.startMs);
  const double play = timing_.playMs();
  // With offset 200, length 1000 and 2 plays, playMs() is 800: 900 ms in gives 200 + 100 = 300.
  if (play <= 0 || elapsed >= play * timing_.plays) return timing_.offsetMs + play;
  return timing_.offsetMs + std::fmod(elapsed, play);
}

void SoundChannel::ended(double atMs) {
  system_ = nullptr;
  endedAtMs_ = atMs;
}

}  // namespace rt
