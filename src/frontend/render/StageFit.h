#pragma once

#include <SDL.h>

#include "runtime/display/Geom.h"

namespace frontend {

// Where the stage sits on a target: the largest uniform scale at which the whole stage fits, centred, with
// bands on the two sides that are left over.
struct StageFit {
  double scale = 1;
  double x = 0;  // target pixels of the stage's top-left corner
  double y = 0;

  static StageFit fit(int targetWidth, int targetHeight);
  bool operator==(const StageFit&) const = default;

  // A target pixel in stage coordinates (points in the bands lie outside 0..640 x 0..960).
  rt::Point toStage(double px, double py) const;
  // The stage's rectangle on the target, on whole pixels.
  SDL_Rect area() const;
};

}  // namespace frontend
