#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geom.h"

namespace frontend {

// Where an object's own coordinates land on the target: the display tree only scales and moves, so a scale
// and an offset per axis say it all.
struct Affine {
  double sx = 1;
  double sy = 1;
  double tx = 0;
  double ty = 0;

  rt::Point apply(rt::Point p) const { return {tx + p.x * sx, ty + p.y * sy}; }

  // A rectangle on whole target pixels, corners sorted so that a mirrored object still has a positive size.
  // Each edge is rounded on its own, so boxes that touch still touch on the target.
  SDL_Rect snap(const rt::Rect& r) const {
    const rt::Point a = apply({r.x, r.y});
    const rt::Point b = apply({r.right(), r.bottom()});
    const int left = pixel(std::min(a.x, b.x)), top = pixel(std::min(a.y, b.y));
    return {left, top, pixel(std::max(a.x, b.x)) - left, pixel(std::max(a.y, b.y)) - top};
  }

  // The mapping of a child's coordinates: its position and scale first, then this one.
  Affine child(const rt::DisplayObject& o) const { return {sx * o.scaleX, sy * o.scaleY, tx + o.x * sx, ty + o.y * sy}; }

  bool degenerate() const { return !(std::abs(sx) > 0) || !(std::abs(sy) > 0) || !std::isfinite(sx * sy); }

 private:
  // Far beyond any target, yet safe to turn into an int and to subtract.
  static constexpr double kFar = 1 << 24;
  static int pixel(double v) { return static_cast<int>(std::floor(std::clamp(std::isnan(v) ? 0.0 : v, -kFar, kFar) + 0.5)); }
};

}  // namespace frontend
