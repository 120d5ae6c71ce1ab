#include "runtime/sound/RecordingAudioBackend.h"

namespace rt {

void RecordingAudioBackend::start(const VoiceStart& voice) {
  starts_.push_back(voice);
  live_[voice.id] = LiveVoice{voice.id, voice.name, voice.volume};
}

void RecordingAudioBackend::stop(VoiceId id) {
  stops_.push_back(id);
  live_.erase(id);
}

void RecordingAudioBackend::setVolume(VoiceId id, double volume) {
  changes_.push_back({id, volume});
  if (auto it = live_.find(id); it != live_.end()) it->second.volume = volume;
}

std::vector<VoiceStart> RecordingAudioBackend::startedSince(std::size_t first) const {
  if (first >= starts_.size()) return {};
  return {starts_.begin() + static_cast<std::ptrdiff_t>(first), starts_.end()};
}

std::optional<double> RecordingAudioBackend::volume(VoiceId id) const {
  if (auto it = live_.find(id); it != live_.end()) return it->second.volume;
  return std::nullopt;
}

std::vector<RecordingAudioBackend::LiveVoice> RecordingAudioBackend::liveVoices() const {
  std::vector<LiveVoice> out;
  for (const auto& [id, voice] : live_) out.push_back(voice);  // ids rise with every start
  return out;
}

}  // namespace rt
