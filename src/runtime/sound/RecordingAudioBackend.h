#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/sound/AudioBackend.h"

namespace rt {

// Plays nothing and remembers everything: the backend of tests and the headless player.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct VolumeChange {
    VoiceId id;
    double volume;
  };
  struct LiveVoice {
    VoiceId id;
    std::string name;
    double volume;
  };

  void start(const VoiceStart& voice) override;
  void stop(VoiceId id) override;
  void setVolume(VoiceId id, double volume) override;
  void setMasterVolume(double volume) override { master_ = volume; }

  const std::vector<VoiceStart>& starts() const { return starts_; }
  // Starts from index `first` on: keep starts().size() to ask later what started since.
  std::vector<VoiceStart> startedSince(std::size_t first) const;
  const std::vector<VolumeChange>& volumeChanges() const { return changes_; }
  const std::vector<VoiceId>& stops() const { return stops_; }
  // The current volume of a voice still playing.
  std::optional<double> volume(VoiceId id) const;
  // Voices still playing, in the order they started.
  std::vector<LiveVoice> liveVoices() const;
  double masterVolume() const { return master_; }

 private:
  std::vector<VoiceStart> starts_;
  std::vector<VolumeChange> changes_;
  std::vector<VoiceId> stops_;
  std::map<VoiceId, LiveVoice> live_;
  double master_ = 1;
};

}  // namespace rt
