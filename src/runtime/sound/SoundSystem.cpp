/*
 * Keeps the list of playing channels in step with the voices of the backend. play() cleans the
 * request, lists the channel and starts its voice; stop(), stopAll() and poll() all end a channel
 * through finish(), which undoes both and clears the channel's pointer back to the system. Time
 * alone ends nothing here: a sound that has run out stays listed until poll() is called.
 */
#include "runtime/sound/SoundSystem.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Event.h"
#include "runtime/sound/RecordingAudioBackend.h"

namespace rt {

SoundSystem::SoundSystem(std::unique_ptr<AudioBackend> backend, const Clock& clock)
    : backend_(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()), clock_(clock) {}

// A channel the game still holds can outlive the system, so its raw pointer has to be cleared
// first.
SoundSystem::~SoundSystem() { stopAll(); }

double SoundSystem::audible(double volume) { return std::isfinite(volume) ? std::max(0.0, volume) : 0.0; }

double SoundSystem::lengthMs(const SoundDef& def) {
  return std::isfinite(def.seconds) && def.seconds > 0 ? def.seconds * 1000 : 0.0;
}

std::shared_ptr<SoundChannel> SoundSystem::play(const SoundDef& def, const std::string& name, double offsetMs, int loops,
                                                SoundTransform transform) {
  VoiceTiming timing;
  timing.startMs = clock_.sinceStart();
  timing.offsetMs = std::isfinite(offsetMs) ? std::max(0.0, offsetMs) : 0.0;
  timing.lengthMs = lengthMs(def);
  timing.plays = std::max(1, loops);
  const VoiceStart voice{nextVoice_++, def, name, timing.startMs, timing.offsetMs, timing.plays, audible(transform.volume)};
  auto channel = std::make_shared<SoundChannel>(this, voice.id, timing, transform);
  playing_.push_back(channel);
  backend_->start(voice);
  return channel;
}

void SoundSystem::setMasterVolume(double volume) {
  master_ = audible(volume);
  backend_->setMasterVolume(master_);
}

void SoundSystem::stopAll() {
  // finish() erases from playing_, so the loop runs over a copy.
  const auto all = playing_;
  for (const auto& channel : all) finish(*channel, clock_.sinceStart());
}

void SoundSystem::poll() {
  const double now = clock_.sinceStart();
  // Collected first because finish() changes playing_. These references also keep a channel alive
  // while its own listeners run.
  std::vector<std::shared_ptr<SoundChannel>> done;
  for (const auto& channel : playing_)
    if (channel->timing().endMs() <= now) done.push_back(channel);
  // All are over before any listener runs, so a listener that plays or stops sounds sees the true state.
  for (const auto& channel : done) finish(*channel, channel->timing().endMs());
  for (const auto& channel : done) {
    Event complete(Event::SOUND_COMPLETE);
    channel->dispatchEvent(complete);
  }
}

void SoundSystem::stop(SoundChannel& channel) { finish(channel, clock_.sinceStart()); }

void SoundSystem::finish(SoundChannel& channel, double atMs) {
  auto keep = channel.weak_from_this().lock();  // the playing list may hold the last reference
  std::erase_if(playing_, [&](const auto& c) { return c.get() == &channel; });
  backend_->stop(channel.voice());
  channel.ended(atMs);
}

}  // namespace rt
