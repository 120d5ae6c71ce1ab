#pragma once

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// The top of the display list: the application's root clip is its child. Listeners on the stage hear
// every bubbling event last.
class Stage : public DisplayObjectContainer {
 public:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 960;

  int stageWidth() const { return WIDTH; }
  int stageHeight() const { return HEIGHT; }
  int frameRate() const { return frameRate_; }
  void setFrameRate(int fps) { frameRate_ = fps < 0 ? 0 : fps; }

  // The topmost object under a stage point that takes touches, or the stage itself.
  DisplayObject* hitTarget(Point stagePoint);

 private:
  int frameRate_ = 24;
};

}  // namespace rt
