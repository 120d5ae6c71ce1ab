#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace rt {
class Runtime;
}

namespace frontend {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The stage at 640 x 960 through SDL's software renderer. Needs no window and no display.
class Screenshot {
 public:
  // An RGBA32 picture of the stage as it stands; null, with one line on stderr, when it cannot be made.
  static SurfacePtr capture(rt::Runtime& runtime);
  // The same as a PNG file; false, with one line on stderr, when it cannot be made or written.
  static bool save(rt::Runtime& runtime, const std::string& path);
};

}  // namespace frontend
