#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/sound/Sound.h"

namespace veltrana {

// One shared sound effect, named by its library sound. The effects are declared once, as static fields of
// Main, long before any library is loaded; makeAll() looks every one up when the application starts.
class SoundEffect {
 public:
  explicit SoundEffect(std::string librarySound);
  SoundEffect(const SoundEffect&) = delete;
  SoundEffect& operator=(const SoundEffect&) = delete;

  static void makeAll();
  // Every effect declared, in the order of declaration.
  static const std::vector<SoundEffect*>& all();

  const std::string& name() const { return name_; }
  // Once, from offsetMs into the sound, at the level's volume as it is now; later changes of the level do not
  // reach it.
  std::shared_ptr<rt::SoundChannel> play(const rt::SoundTransform& level, double offsetMs = 0);

 private:
  static std::vector<SoundEffect*>& registry();
  void make();

  std::string name_;
  std::optional<rt::Sound> sound_;
};

}  // namespace veltrana
