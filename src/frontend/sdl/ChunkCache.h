#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/sdl/MixerLibrary.h"
#include "runtime/library/SymbolDef.h"

namespace frontend {

// The format the mixer plays in.
struct MixFormat {
  int frequency = 44100;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
};

// Placeholder sounds synthesised into mixer chunks, one per sound and start offset, so a sound played again is
// not synthesised again. The least recently played go once the cache is over budget, unless still playing.
class ChunkCache {
 public:
  static constexpr std::size_t kDefaultBudget = 64u << 20;

  ChunkCache(MixFormat format, const MixerLibrary& mixer, std::size_t budgetBytes = kDefaultBudget);
  ~ChunkCache();
  ChunkCache(const ChunkCache&) = delete;
  ChunkCache& operator=(const ChunkCache&) = delete;

  // The sound from `offsetMs` on; nullptr when nothing is left to play there.
  Mix_Chunk* get(const std::string& name, const rt::SoundDef& def, double offsetMs);
  // Frees what is over budget; `playing` tells which chunks must stay.
  void trim(const std::function<bool(const Mix_Chunk*)>& playing);
  std::size_t bytes() const { return bytes_; }
  void clear();

 private:
  struct Entry {
    std::vector<Uint8> pcm;  // the chunk plays from here
    Mix_Chunk* chunk = nullptr;
    std::uint64_t lastUse = 0;
  };
  std::vector<Uint8> render(const rt::SoundDef& def, std::size_t skipSamples) const;

  MixFormat format_;
  const MixerLibrary& mix_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t uses_ = 0;
  std::map<std::pair<std::string, std::size_t>, Entry> entries_;
};

}  // namespace frontend
