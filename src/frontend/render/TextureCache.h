#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace frontend {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  int baseline = 0;  // text: pixels from the top to the baseline
  std::uint64_t serial = 0;  // set when stored: no two textures of a run share one
};

// Textures of one renderer by key. Entries not used for a while go at the end of a frame, and the least
// recently used go first whenever the cache holds more than its budget, so memory stays bounded however much
// text the game shows over time.
class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudget = 48u << 20;
  static constexpr std::uint64_t kDefaultMaxAge = 300;  // frames

  explicit TextureCache(std::size_t budgetBytes = kDefaultBudget, std::uint64_t maxAgeFrames = kDefaultMaxAge);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry, marked as used in this frame; nullptr when absent.
  const CachedTexture* find(const std::string& key);
  // Takes ownership of the texture (a null texture is not stored).
  const CachedTexture* put(const std::string& key, CachedTexture entry);
  // Ends a frame: drops entries too old, then the oldest while over budget (never those of this frame).
  void endFrame();
  void clear();

  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    CachedTexture texture;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  void dropOlderThan(std::uint64_t frame);
  void dropOldestWhileOverBudget();
  void erase(std::unordered_map<std::string, Entry>::iterator it);

  std::size_t budget_;
  std::uint64_t maxAge_;
  std::uint64_t frame_ = 1;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace frontend
