/*
 * Registers each effect as it is constructed and creates its library sound later, through
 * makeAll() or at the first play().
 */
#include "core/SoundEffect.h"

namespace veltrana {

SoundEffect::SoundEffect(std::string librarySound) : name_(std::move(librarySound)) { registry().push_back(this); }

std::vector<SoundEffect*>& SoundEffect::registry() {
  // Built on first use, so effects constructed as statics in any source file find it ready.
  static std::vector<SoundEffect*> effects;
  return effects;
}

const std::vector<SoundEffect*>& SoundEffect::all() { return registry(); }

void SoundEffect::makeAll() {
  for (SoundEffect* effect : registry()) effect->make();
}

void SoundEffect::make() { sound_.emplace(name_); }

std::shared_ptr<rt::SoundChannel> SoundEffect::play(const rt::SoundTransform& level, double offsetMs) {
  if (!sound_) make();
  return sound_->play(offsetMs, 0, level);
}

}  // namespace veltrana
