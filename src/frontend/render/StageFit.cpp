/*
 * Fits the stage into a target and maps points back: for 640 x 960 on 1920 x 1080 the scale is
 * 1.125, the stage 720 wide and x 600.
 */
#include "frontend/render/StageFit.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"

namespace frontend {

StageFit StageFit::fit(int targetWidth, int targetHeight) {
  // At least 1, so the scale stays above zero and toStage can divide by it.
  const double w = std::max(targetWidth, 1), h = std::max(targetHeight, 1);
  const double scale = std::min(w / rt::Stage::WIDTH, h / rt::Stage::HEIGHT);
  return {scale, std::floor((w - rt::Stage::WIDTH * scale) / 2), std::floor((h - rt::Stage::HEIGHT * scale) / 2)};
}

rt::Point StageFit::toStage(double px, double py) const { return {(px - x) / scale, (py - y) / scale}; }

SDL_Rect StageFit::area() const {
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(std::lround(rt::Stage::WIDTH * scale)),
          static_cast<int>(std::lround(rt::Stage::HEIGHT * scale))};
}

}  // namespace frontend
