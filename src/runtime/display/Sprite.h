#pragma once

#include "runtime/display/Art.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// A container with placeholder art of its own.
class Sprite : public DisplayObjectContainer {
 public:
  // Art drawn by code, under the children.
  Shown<Art> graphics;

  // Art that stands for the current picture (clips add their frame's art); front ends draw this.
  virtual const Art* frameArt() const { return nullptr; }

  Rect contentBounds() const override;
  bool hitContent(Point local) const override;
};

}  // namespace rt
