#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/library/SymbolDef.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

class SoundSystem;

// A library sound by class name. A name the library does not hold gives a silent sound (reported once).
class Sound {
 public:
  // Looks the name up in the running runtime's library; plays through the runtime running at play time.
  explicit Sound(std::string_view className);
  // A given symbol played through a given system; a null or non-sound symbol is silent.
  Sound(const SymbolDef* symbol, SoundSystem& system);

  const std::string& name() const { return name_; }
  // Milliseconds of one play from the start.
  double length() const;
  bool silent() const { return !def_; }
  // loops: 0 or 1 plays once, N plays N times, each from offsetMs. The transform is copied.
  std::shared_ptr<SoundChannel> play(double offsetMs = 0, int loops = 0, SoundTransform transform = {}) const;

 private:
  void take(const SymbolDef* symbol);
  SoundSystem* system() const;

  std::string name_;
  std::optional<SoundDef> def_;
  SoundSystem* system_ = nullptr;  // null: the running runtime's
};

}  // namespace rt
