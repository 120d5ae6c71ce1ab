#pragma once

#include <vector>

#include "runtime/display/EventDispatcher.h"

namespace rt {
class DisplayObject;
class MouseEvent;
}  // namespace rt

namespace veltrana {

// Drags a column of display objects up and down: they follow the finger one to one, glide on with a decaying
// speed after the release and spring back to the nearest bound when moved beyond it. Only the first object is
// moved; the others keep their distance to it. Make it with std::make_shared, so that its listeners can drop
// it; the owner calls play_loop every frame.
class YScroll : public rt::EventDispatcher {
 public:
  // The objects' current y become their standard positions; tapMC none listens on parentMC.
  YScroll(std::vector<rt::DisplayObject*> objList, rt::DisplayObject* parentMC, int MAX_Y, int MIN_Y,
          rt::DisplayObject* tapMC = nullptr);

  void _start();
  void _remove();
  void play_loop();
  // Scrolled to the end of the content.
  void setBottom();
  void _lock();
  void _unlock();

  int mouseDownFlg = 0;   // 0 released, 1 pressed, 3 dragging
  int zeroFlg = 0;        // 0 free, 1 back to MAX_Y, 2 back to MIN_Y, 3 onto the bound this frame
  double loopMovementY = 0;
  double movementY = 0;
  int lockFlg = 0;

 private:
  static constexpr int DRAG_START = 10;
  static constexpr double GLIDE = 0.95;
  static constexpr double GLIDE_STOP = 0.1;
  static constexpr int RETURN_STEPS = 8;
  static constexpr int RETURN_SNAP = 5;

  void onDown(rt::MouseEvent& e);
  void onMove(rt::MouseEvent& e);
  void onRollOut(rt::MouseEvent& e);
  void onUp();
  // Moves the column up by `step` pixels to the pointer at stage y `pointerY`.
  void applyStep(double pointerY);
  void moveBy(double step);
  void relocate();
  void startReturn(double y);
  // False when the glide has nothing left to move this frame.
  bool glide();
  void endReturnNearBound(double y);

  std::vector<rt::DisplayObject*> objList_;
  std::vector<int> objStdYArray_;
  int MAX_Y_;
  int MIN_Y_;
  rt::DisplayObject* tapMC_;
  double click_Y_ = 0;
  double def_click_Y_ = 0;
};

}  // namespace veltrana
