/*
 * Plays nothing: it logs starts, stops and volume changes and keeps the current state of the
 * voices still live. The logs are trimmed as they grow, while the live voices are kept apart and
 * are not affected by that.
 */
#include "runtime/sound/RecordingAudioBackend.h"

#include <utility>

namespace rt {

namespace {

// Appends to a record, first dropping its older half once it holds twice kKept entries; how many it dropped.
template <typename T>
std::size_t record(std::vector<T>& entries, T entry) {
  std::size_t dropped = 0;
  if (entries.size() >= 2 * RecordingAudioBackend::kKept) {
    // At twice kKept entries the oldest kKept go in one erase, so the cost of shifting is spread
    // over many appends.
    dropped = entries.size() - RecordingAudioBackend::kKept;
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(dropped));
  }
  entries.push_back(std::move(entry));
  return dropped;
}

}  // namespace

void RecordingAudioBackend::start(const VoiceStart& voice) {
  startsDropped_ += record(starts_, voice);
  live_[voice.id] = LiveVoice{voice.id, voice.name, voice.volume};
}

void RecordingAudioBackend::stop(VoiceId id) {
  record(stops_, id);
  live_.erase(id);
}

void RecordingAudioBackend::setVolume(VoiceId id, double volume) {
  record(changes_, {id, volume});
  if (auto it = live_.find(id); it != live_.end()) it->second.volume = volume;
}

std::vector<VoiceStart> RecordingAudioBackend::startedSince(std::size_t first) const {
  if (first >= startCount()) return {};
  // `first` counts from the very first start, dropped ones included: with 100 dropped, 130 becomes
  // position 30, while 40 becomes 0 and yields only what is left.
  const std::size_t from = first > startsDropped_ ? first - startsDropped_ : 0;
  return {starts_.begin() + static_cast<std::ptrdiff_t>(from), starts_.end()};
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
