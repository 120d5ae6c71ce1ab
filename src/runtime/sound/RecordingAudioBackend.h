#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/sound/AudioBackend.h"

namespace rt {

// Plays nothing and remembers what was asked of it: the backend of tests and the headless player. A long
// headless play starts sounds without end, so each record keeps its latest kKept entries at least and drops older
// ones in batches.
class RecordingAudioBackend : public AudioBackend {
 public:
  static constexpr std::size_t kKept = 1024;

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

  // The starts kept, oldest first.
  const std::vector<VoiceStart>& starts() const { return starts_; }
  // Starts so far, dropped ones included.
  std::size_t startCount() const { return startsDropped_ + starts_.size(); }
  // Starts from number `first` (counted as startCount counts) on, of those kept: keep startCount() to ask later
  // what started since.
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
  std::size_t startsDropped_ = 0;
  std::vector<VolumeChange> changes_;
  std::vector<VoiceId> stops_;
  std::map<VoiceId, LiveVoice> live_;
  double master_ = 1;
};

}  // namespace rt
