/*
 * Carries an event's type together with the state of its dispatch. Dispatchers write the target
 * fields as friends and read the stop flags between calls, while handlers raise those flags
 * through the public methods. MouseEvent adds positions that the sender fills in before
 * dispatching.
 */
#pragma once

#include <string>

namespace rt {

class EventDispatcher;

class Event {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* EXITING = "exiting";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* SCROLL = "scroll";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // Other listeners on the current object still run; the walk to the ancestors ends after them.
  void stopPropagation() { propagationStopped_ = true; }
  // Raises both flags: one ends the listener loop on the current object, the other keeps the event
  // from reaching its ancestors.
  void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
  // Stops no listener; it makes dispatchEvent return false, so the sender can skip its own
  // follow-up.
  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

 private:
  friend class EventDispatcher;
  friend class DisplayObject;
  friend class FrameListeners;
  std::string type_;
  bool bubbles_;
  // Raw pointers that do not keep the objects alive. While an event bubbles, target_ stays put and
  // currentTarget_ moves to each object whose listeners run.
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool propagationStopped_ = false;
  bool immediateStopped_ = false;
  bool defaultPrevented_ = false;
};

// Touches arrive as mouse events, in stage and target-local coordinates.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* ROLL_OUT = "rollOut";

  MouseEvent(std::string type, bool bubbles, double atX, double atY)
      : Event(std::move(type), bubbles), stageX(atX), stageY(atY) {}

  double stageX;
  double stageY;
  // Relative to the target, and not recomputed while bubbling, so an ancestor's handler still
  // reads the target's coordinates.
  double localX = 0;
  double localY = 0;
};

}  // namespace rt
