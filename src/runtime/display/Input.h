#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "runtime/display/Geom.h"

namespace rt {

class DisplayObject;
class Stage;

// Touches queued by a front end, dispatched in the next frame's input step.
class Input {
 public:
  enum class Kind { Down, Move, Up };

  void touchDown(Point stagePoint) { queue_.push_back({Kind::Down, stagePoint}); }
  void touchMove(Point stagePoint) { queue_.push_back({Kind::Move, stagePoint}); }
  void touchUp(Point stagePoint) { queue_.push_back({Kind::Up, stagePoint}); }
  bool pending() const { return !queue_.empty(); }
  Point pointer() const { return pointer_; }

  // Dispatches every queued touch in order; touches queued meanwhile wait for the next call.
  void dispatch(Stage& stage);

 private:
  struct Touch {
    Kind kind;
    Point at;
  };
  void deliver(Stage& stage, const Touch& touch);
  void rollOutLeft(const std::vector<std::shared_ptr<DisplayObject>>& now);

  std::deque<Touch> queue_;
  Point pointer_;
  std::vector<std::weak_ptr<DisplayObject>> under_;  // target and its ancestors at the last touch
};

}  // namespace rt
