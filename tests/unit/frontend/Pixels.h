#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace frontend::picture {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

// A pixel of an RGBA32 surface; black outside it.
inline Rgb pixelAt(const SDL_Surface& s, int x, int y) {
  if (x < 0 || y < 0 || x >= s.w || y >= s.h) return {};
  const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// The brightest value of one channel (0 red, 1 green, 2 blue) over a rectangle.
inline int brightest(const SDL_Surface& s, int channel, SDL_Rect r) {
  int best = 0;
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, s.h); ++y)
    for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, s.w); ++x)
      best = std::max(best, static_cast<int>(static_cast<const Uint8*>(s.pixels)[y * s.pitch + x * 4 + channel]));
  return best;
}

}  // namespace frontend::picture
