/*
 * Keeps textures by key and decides when they go. Every find and put stamps an entry with the
 * current frame number, and endFrame compares those stamps, first against the age limit and then
 * against each other, before it moves the number on. Returned pointers lead into the map, so they
 * hold until their entry is replaced or dropped.
 */
#include "frontend/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace frontend {

namespace {
constexpr std::size_t kBytesPerPixel = 4;
// Shared by all caches, so serials differ between them too; the first is 1, which leaves 0 for a
// texture never stored.
std::uint64_t lastSerial = 0;
}

TextureCache::TextureCache(std::size_t budgetBytes, std::uint64_t maxAgeFrames)
    : budget_(budgetBytes), maxAge_(maxAgeFrames) {}

TextureCache::~TextureCache() { clear(); }

const CachedTexture* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second.texture;
}

const CachedTexture* TextureCache::put(const std::string& key, CachedTexture entry) {
  if (!entry.texture) return nullptr;
  // Without this, emplace would keep the old entry and the new texture would leak.
  if (auto old = entries_.find(key); old != entries_.end()) erase(old);
  const std::size_t bytes = static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * kBytesPerPixel;
  bytes_ += bytes;
  entry.serial = ++lastSerial;
  return &entries_.emplace(key, Entry{entry, bytes, frame_}).first->second.texture;
}

void TextureCache::endFrame() {
  // The numbers are unsigned, so the test keeps the subtraction from wrapping. With an age of 300,
  // an entry last used in frame 1 goes at the end of frame 302.
  if (frame_ > maxAge_) dropOlderThan(frame_ - maxAge_);
  dropOldestWhileOverBudget();
  ++frame_;
}

void TextureCache::clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
  entries_.clear();
  bytes_ = 0;
}

void TextureCache::erase(std::unordered_map<std::string, Entry>::iterator it) {
  SDL_DestroyTexture(it->second.texture.texture);
  bytes_ -= it->second.bytes;
  entries_.erase(it);
}

void TextureCache::dropOlderThan(std::uint64_t frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken first, because erasing invalidates the current iterator.
    auto next = std::next(it);
    if (it->second.lastUsed < frame) erase(it);
    it = next;
  }
}

void TextureCache::dropOldestWhileOverBudget() {
  if (bytes_ <= budget_) return;
  // Entries stamped in this frame are left out, so the cache can stay over budget.
  std::vector<std::unordered_map<std::string, Entry>::iterator> byAge;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.lastUsed < frame_) byAge.push_back(it);
  std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : byAge) {
    if (bytes_ <= budget_) break;
    erase(it);
  }
}

}  // namespace frontend
