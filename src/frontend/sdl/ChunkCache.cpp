/*
 * Turns sound definitions into chunks the mixer can play and keeps them by name and number of
 * samples skipped. On a miss, get has render synthesise and convert the sound, then wraps the
 * bytes in a chunk that points at them, so each entry must hold both together. Nothing is evicted
 * in get; the budget is only enforced when trim is called.
 */
#include "frontend/sdl/ChunkCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/sound/Synthesize.h"

namespace frontend {

ChunkCache::ChunkCache(MixFormat format, const MixerLibrary& mixer, std::size_t budgetBytes)
    : format_(format), mix_(mixer), budget_(budgetBytes) {}

ChunkCache::~ChunkCache() { clear(); }

void ChunkCache::clear() {
  // Chunks are freed while the buffers they point into still exist.
  for (auto& [key, entry] : entries_) mix_.freeChunk(entry.chunk);
  entries_.clear();
  bytes_ = 0;
}

// Mono samples of the sound from `skipSamples` on, converted to the mixer's format.
std::vector<Uint8> ChunkCache::render(const rt::SoundDef& def, std::size_t skipSamples) const {
  const std::vector<Sint16> mono = rt::synthesize(def, format_.frequency);
  if (skipSamples >= mono.size()) return {};
  const std::size_t inBytes = (mono.size() - skipSamples) * sizeof(Sint16);
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, format_.frequency, format_.format,
                                      static_cast<Uint8>(format_.channels), format_.frequency);
  if (built < 0) return {};
  // SDL converts in place, so the buffer needs room for the largest intermediate size, not just
  // the input.
  std::vector<Uint8> pcm(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(pcm.data(), mono.data() + skipSamples, inBytes);
  // Zero means the formats already match and there is nothing to convert.
  if (built == 0) return pcm;
  cvt.buf = pcm.data();
  cvt.len = static_cast<int>(inBytes);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
  return pcm;
}

Mix_Chunk* ChunkCache::get(const std::string& name, const rt::SoundDef& def, double offsetMs) {
  // At 44100 Hz, 250 ms skips 11025 samples; a negative or non-finite offset starts at 0.
  const double skip = std::isfinite(offsetMs) && offsetMs > 0 ? std::floor(offsetMs * format_.frequency / 1000) : 0;
  const auto key = std::make_pair(name, static_cast<std::size_t>(std::min(skip, 1e12)));
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.chunk;
  }
  Entry entry{render(def, key.second), nullptr, ++uses_};
  // Empty results are not stored, so the same request is rendered again next time.
  if (entry.pcm.empty()) return nullptr;
  entry.chunk = mix_.quickLoadRaw(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
  if (!entry.chunk) return nullptr;
  bytes_ += entry.pcm.size();
  // Moving the entry hands over the vector's heap buffer, so the chunk's pointer stays valid.
  return entries_.emplace(key, std::move(entry)).first->second.chunk;
}

void ChunkCache::trim(const std::function<bool(const Mix_Chunk*)>& playing) {
  if (bytes_ <= budget_) return;
  std::vector<decltype(entries_)::iterator> byAge;
  // Chunks still playing are passed over, even if that leaves the cache over budget.
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (!playing(it->second.chunk)) byAge.push_back(it);
  std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
  for (auto it : byAge) {
    if (bytes_ <= budget_) break;
    bytes_ -= it->second.pcm.size();
    mix_.freeChunk(it->second.chunk);
    entries_.erase(it);
  }
}

}  // namespace frontend
