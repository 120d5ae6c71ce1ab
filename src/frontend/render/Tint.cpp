/*
 * Colour arithmetic for drawing: nestTint builds the transform on the way down the display tree,
 * and tint applies it to a packed RGB colour.
 */
#include "frontend/render/Tint.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

Uint8 channel(double value) {
  // Clamping would let NaN through, and rounding it has no defined result.
  if (!std::isfinite(value)) return 0;
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

SDL_Color tint(rt::Color color, double alpha, const rt::ColorTransform& t) {
  const double r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
  return {channel(r * t.redMultiplier + t.redOffset), channel(g * t.greenMultiplier + t.greenOffset),
          channel(b * t.blueMultiplier + t.blueOffset), channel(alpha * 255 * t.alphaMultiplier + t.alphaOffset)};
}

rt::ColorTransform nestTint(const rt::ColorTransform& parent, const rt::DisplayObject& object) {
  rt::ColorTransform own = object.colorTransform;
  // Alpha scales the transform's whole result: multiplier 1 and offset 100 at alpha 0.5 become 0.5
  // and 50.
  own.alphaMultiplier *= object.alpha;
  own.alphaOffset *= object.alpha;
  return parent.concat(own);
}

bool fullyTransparent(const rt::ColorTransform& t) {
  // Written as negations so that NaN counts as transparent.
  return !(t.alphaMultiplier > 0) && !(t.alphaOffset > 0);
}

}  // namespace frontend
