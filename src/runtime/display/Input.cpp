/*
 * Turns queued touches into mouse events. Each touch is hit-tested on its own, so it sees what
 * handlers of earlier touches changed; objects the pointer left hear ROLL_OUT before the new
 * target hears the touch.
 */
#include "runtime/display/Input.h"

#include <algorithm>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"

namespace rt {

void Input::dispatch(Stage& stage) {
  auto batch = std::move(queue_);
  // A moved-from deque has no promised content, so it is emptied before handlers can queue more.
  queue_.clear();
  for (const auto& touch : batch) deliver(stage, touch);
}

void Input::deliver(Stage& stage, const Touch& touch) {
  pointer_ = touch.at;
  DisplayObject* target = stage.hitTarget(touch.at);
  std::vector<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* o = target; o; o = o->parent()) {
    // These strong references also keep the target alive while roll-out handlers run.
    if (auto held = o->weak_from_this().lock()) chain.push_back(std::static_pointer_cast<DisplayObject>(held));
  }
  rollOutLeft(chain);
  static constexpr const char* types[] = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP};
  // The array order must match Kind: Down is 0, Move 1 and Up 2.
  MouseEvent event(types[static_cast<int>(touch.kind)], true, touch.at.x, touch.at.y);
  Point local = target->globalToLocal(touch.at);
  event.localX = local.x;
  event.localY = local.y;
  target->dispatchEvent(event);
}

// Objects the pointer was over and has left hear ROLL_OUT, innermost first.
void Input::rollOutLeft(const std::vector<std::shared_ptr<DisplayObject>>& now) {
  std::vector<std::shared_ptr<DisplayObject>> left;
  for (const auto& weak : under_) {
    auto o = weak.lock();
    if (o && std::find(now.begin(), now.end(), o) == now.end()) left.push_back(o);
  }
  // Updated before any handler runs, and from then on the loop uses only the local list.
  under_.assign(now.begin(), now.end());
  for (const auto& o : left) {
    // Does not bubble, so an ancestor still under the pointer is not told that it was left.
    MouseEvent out(MouseEvent::ROLL_OUT, false, pointer_.x, pointer_.y);
    Point local = o->globalToLocal(pointer_);
    out.localX = local.x;
    out.localY = local.y;
    o->dispatchEvent(out);
  }
}

}  // namespace rt
