#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frontend/sdl/ChunkCache.h"
#include "frontend/sdl/MixerLibrary.h"
#include "runtime/sound/AudioBackend.h"

namespace frontend {

// Voices on SDL2_mixer channels: effects and music alike (music is a voice with many plays). A voice plays its
// synthesised placeholder from the start offset on, as often as asked. Its volume times the master volume is the
// channel volume up to 1; beyond 1 an effect on the channel amplifies with clipping. Without an audio device it
// says so once and stays silent.
class MixerAudioBackend : public rt::AudioBackend {
 public:
  static constexpr int kChannels = 32;
  // Opening the device may take long (probing devices, reaching a sound server): Later leaves it to
  // openDevice() or the first sound, whichever comes first.
  enum class Opening { Now, Later };

  explicit MixerAudioBackend(Opening opening = Opening::Now);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void start(const rt::VoiceStart& voice) override;
  void stop(rt::VoiceId id) override;
  void setVolume(rt::VoiceId id, double volume) override;
  void setMasterVolume(double volume) override;

  // Opens the device unless that was tried already.
  void openDevice();
  bool open() const { return cache_ != nullptr; }
  // The mixer channel a voice plays on, while it plays there.
  std::optional<int> channelOf(rt::VoiceId id) const;

 private:
  struct Voice {
    int channel = -1;
    double volume = 1;
    const Mix_Chunk* chunk = nullptr;
  };
  bool tryOpen(std::string& why);
  void applyVolume(const Voice& voice);
  void reportOnce(bool& reported, const std::string& message);
  bool chunkPlaying(const Mix_Chunk* chunk) const;

  const MixerLibrary* mix_ = nullptr;  // once the device opened
  std::unique_ptr<ChunkCache> cache_;
  std::unique_ptr<std::atomic<float>[]> gains_;  // per channel, read by the amplifying effect
  std::map<rt::VoiceId, Voice> voices_;
  std::map<int, rt::VoiceId> channelVoice_;
  double master_ = 1;
  bool busyReported_ = false;
  bool tried_ = false;
};

}  // namespace frontend
