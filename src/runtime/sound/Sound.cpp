/*
 * Resolves a sound definition once, at construction, and hands it to a sound system on each play.
 * Both constructors go through take(), which copies the definition or leaves it empty. An empty
 * one makes length() 0 and play() answer a channel that is already over, so callers need no null
 * check.
 */
#include "runtime/sound/Sound.h"

#include <iostream>
#include <set>

#include "runtime/Runtime.h"
#include "runtime/sound/SoundSystem.h"

namespace rt {

namespace {
// Each problem is told once: an authored clip may ask for the same missing sound on every loop.
void reportOnce(const std::string& message) {
  static std::set<std::string> told;
  if (told.insert(message).second) std::cerr << message << '\n';
}
}  // namespace

Sound::Sound(std::string_view className) : name_(className) {
  take(Runtime::exists() ? Runtime::current().library().find(className) : nullptr);
}

Sound::Sound(const SymbolDef* symbol, SoundSystem& system) : name_(symbol ? symbol->name : ""), system_(&system) {
  take(symbol);
}

void Sound::take(const SymbolDef* symbol) {
  if (symbol && symbol->base == "Sound" && symbol->sound) {
    def_ = symbol->sound;
    return;
  }
  const std::string problem = symbol ? "is not a sound" : "is not in the library";
  reportOnce("sound: \"" + name_ + "\" " + problem + "; it stays silent");
}

SoundSystem* Sound::system() const {
  if (system_) return system_;
  return Runtime::exists() ? &Runtime::current().sound() : nullptr;
}

double Sound::length() const { return def_ ? SoundSystem::lengthMs(*def_) : 0.0; }

std::shared_ptr<SoundChannel> Sound::play(double offsetMs, int loops, SoundTransform transform) const {
  SoundSystem* target = system();
  // The null system makes playing() false from the start, and the default timing has no length, so
  // position() answers 0.
  if (!def_ || !target) return std::make_shared<SoundChannel>(nullptr, 0, VoiceTiming{}, transform);
  return target->play(*def_, name_, offsetMs, loops, transform);
}

}  // namespace rt
