/*
 * Plays voices on SDL2_mixer channels. The device is tried at most once, by openDevice() or by the
 * first start(); without it sounds are dropped and only the master volume is remembered. start()
 * takes a chunk from the cache, claims a free channel and records the pair in two maps, voices_ by
 * voice id and channelVoice_ by channel, which stop() clears together. Volume changes reach the
 * audio thread through gains_, one atomic per channel.
 */
#include "frontend/sdl/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>

#include "frontend/sdl/Amplify.h"

namespace frontend {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 1;  // placeholder tones are mono and pan is not mixed
constexpr int kChunkSamples = 1024;

// Runs on the audio thread for every buffer of a channel; `arg` is that channel's gain.
void amplifyEffect(int, void* stream, int len, void* arg) {
  // Relaxed order is enough: the gain is a lone number and no other data is published with it. A
  // gain of 1 or less leaves the buffer as it is, since the channel volume handles that range.
  const float gain = static_cast<std::atomic<float>*>(arg)->load(std::memory_order_relaxed);
  if (gain > 1) amplify(static_cast<Sint16*>(stream), static_cast<std::size_t>(len) / sizeof(Sint16), gain);
}

}  // namespace

MixerAudioBackend::MixerAudioBackend(Opening opening) {
  if (opening == Opening::Now) openDevice();
}

// tried_ is set before the attempt, so a failure is reported once and later sounds don't probe the
// device again.
void MixerAudioBackend::openDevice() {
  if (tried_) return;
  tried_ = true;
  std::string why;
  if (!tryOpen(why)) std::cerr << "audio: no sound device (" << why << "); the game plays silent\n";
}

// cache_ is created last because open() tests it. Every earlier failure therefore leaves the
// backend closed and the destructor idle, which is why a failed openAudio() must give the audio
// subsystem back here.
bool MixerAudioBackend::tryOpen(std::string& why) {
  mix_ = MixerLibrary::get(why);
  if (!mix_) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  if (mix_->openAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkSamples) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  MixFormat format;
  // The cache gets the format the mixer reports, which may differ from the one requested above.
  mix_->querySpec(&format.frequency, &format.format, &format.channels);
  mix_->allocateChannels(kChannels);
  gains_ = std::make_unique<std::atomic<float>[]>(kChannels);
  cache_ = std::make_unique<ChunkCache>(format, *mix_);
  return true;
}

// Channels halt first so that none still reads a chunk when the cache goes, and the cache goes
// while the mixer is still open. gains_ outlives closeAudio(), as the effect reads it until then.
MixerAudioBackend::~MixerAudioBackend() {
  if (!open()) return;
  mix_->haltChannel(-1);
  cache_.reset();
  mix_->closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::reportOnce(bool& reported, const std::string& message) {
  if (reported) return;
  reported = true;
  std::cerr << message << "\n";
}

// A voice that ran out by itself keeps its entry until its channel is taken again, so its chunk
// counts as playing until then.
bool MixerAudioBackend::chunkPlaying(const Mix_Chunk* chunk) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const auto& v) { return v.second.chunk == chunk; });
}

void MixerAudioBackend::start(const rt::VoiceStart& start) {
  openDevice();
  if (!open()) return;
  Mix_Chunk* chunk = cache_->get(start.name, start.def, start.offsetMs);
  // -1 searches all channels and is also the answer when none is free. A missing chunk takes the
  // same way out, but without the busy message.
  const int channel = chunk ? mix_->groupAvailable(-1) : -1;
  if (channel < 0) {
    if (chunk) reportOnce(busyReported_, "audio: every channel is busy; sounds are dropped until one is free");
    return;
  }
  // The channel is free, so a voice still listed for it has ended; its entry must go before the
  // new one takes the channel.
  if (auto old = channelVoice_.find(channel); old != channelVoice_.end()) voices_.erase(old->second);
  Voice& voice = voices_[start.id] = Voice{channel, start.volume, chunk};
  channelVoice_[channel] = start.id;
  // Set before playback, or the first buffer could sound at the previous voice's volume.
  applyVolume(voice);
  // Clearing first keeps a single amplifier on the channel; a second one would apply the gain
  // twice.
  mix_->unregisterAllEffects(channel);
  mix_->registerEffect(channel, amplifyEffect, nullptr, &gains_[channel]);
  // The mixer counts repeats after the first run: 3 plays pass 2, and 0 or less still plays once.
  // The last -1 sets no time limit. On failure stop() takes both map entries back.
  if (mix_->playChannelTimed(channel, chunk, std::clamp(start.plays, 1, INT_MAX) - 1, -1) < 0) stop(start.id);
  // Trimmed only now that the new voice is recorded, so its own chunk counts as in use.
  cache_->trim([this](const Mix_Chunk* c) { return chunkPlaying(c); });
}

void MixerAudioBackend::stop(rt::VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  mix_->haltChannel(it->second.channel);
  channelVoice_.erase(it->second.channel);
  voices_.erase(it);
}

void MixerAudioBackend::setVolume(rt::VoiceId id, double volume) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  applyVolume(it->second);
}

void MixerAudioBackend::setMasterVolume(double volume) {
  master_ = volume;
  for (const auto& [id, voice] : voices_) applyVolume(voice);
}

// Splits the product at 1. Volume 0.5 with master 0.5 gives 32 of 128 and gain 1; volume 0.8 with
// master 2 gives the full 128 and gain 1.6. Negative and non-finite products are silent.
void MixerAudioBackend::applyVolume(const Voice& voice) {
  const double gain = std::isfinite(voice.volume * master_) ? std::max(voice.volume * master_, 0.0) : 0.0;
  mix_->volume(voice.channel, static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME)));
  gains_[voice.channel].store(static_cast<float>(std::max(gain, 1.0)), std::memory_order_relaxed);
}

std::optional<int> MixerAudioBackend::channelOf(rt::VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return std::nullopt;
  return it->second.channel;
}

}  // namespace frontend
