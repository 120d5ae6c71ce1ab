/*
 * Turns touches into vertical steps for the first object, from whose position relocate derives the
 * others. A drag moves the column at once; after the release play_loop carries it on, as a glide
 * or as a return to a bound. While a return runs, new presses are ignored.
 */
#include "screens/YScroll.h"

#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Event.h"

namespace veltrana {

namespace {
// Must list the same types as _start, or _remove would leave a listener attached.
constexpr const char* kTouchTypes[] = {rt::MouseEvent::MOUSE_MOVE, rt::MouseEvent::MOUSE_DOWN,
                                       rt::MouseEvent::ROLL_OUT, rt::MouseEvent::MOUSE_UP};
}

YScroll::YScroll(std::vector<rt::DisplayObject*> objList, rt::DisplayObject* parentMC, int MAX_Y, int MIN_Y,
                 rt::DisplayObject* tapMC)
    : objList_(std::move(objList)), MAX_Y_(MAX_Y), MIN_Y_(MIN_Y), tapMC_(tapMC ? tapMC : parentMC) {
  objStdYArray_.reserve(objList_.size());
  for (const auto* o : objList_) objStdYArray_.push_back(static_cast<int>(o->y));
}

void YScroll::_start() {
  tapMC_->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &YScroll::onMove);
  tapMC_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &YScroll::onDown);
  tapMC_->addEventListener(rt::MouseEvent::ROLL_OUT, this, &YScroll::onRollOut);
  tapMC_->addEventListener(rt::MouseEvent::MOUSE_UP, this, &YScroll::onUp);
}

void YScroll::_remove() {
  for (const char* type : kTouchTypes) tapMC_->removeEventListener(type, this);
}

// Zeroing movementY also makes a plain tap halt a running glide, since glide refuses to move after
// a step under a pixel.
void YScroll::onDown(rt::MouseEvent& e) {
  if (lockFlg == 1 || mouseDownFlg == 1 || zeroFlg != 0) return;
  movementY = 0;
  click_Y_ = def_click_Y_ = e.stageY;
  mouseDownFlg = 1;
}

void YScroll::onMove(rt::MouseEvent& e) {
  if (lockFlg == 1) return;
  if (mouseDownFlg == 1) {
    // A press turns into a drag from 11 pixels on: 10.9 truncates to 10 and still counts as a tap.
    if (std::trunc(std::abs(e.stageY - def_click_Y_)) <= DRAG_START) return;
    mouseDownFlg = 3;
  }
  if (mouseDownFlg == 3) applyStep(e.stageY);
}

// Whatever moved since the last step still counts, threshold or not.
void YScroll::onRollOut(rt::MouseEvent& e) {
  if (lockFlg == 1 || mouseDownFlg == 0) return;
  mouseDownFlg = 0;
  applyStep(e.stageY);
}

void YScroll::onUp() { mouseDownFlg = 0; }

// Up is positive: from 300 to 289 gives a step of 11, and the column's y falls by 11.
void YScroll::applyStep(double pointerY) {
  movementY = click_Y_ - pointerY;
  click_Y_ = def_click_Y_ = pointerY;
  loopMovementY = movementY;
  moveBy(movementY);
}

void YScroll::moveBy(double step) {
  if (objList_.empty()) return;
  objList_.front()->y -= step;
  relocate();
}

// With standard positions 100 and 250 and the first object at 80, the shift is 20 and the second
// goes to 230.
void YScroll::relocate() {
  const double shift = objStdYArray_.front() - objList_.front()->y;
  for (std::size_t i = 1; i < objList_.size(); ++i) objList_[i]->y = objStdYArray_[i] - shift;
}

void YScroll::play_loop() {
  if (lockFlg == 1 || objList_.empty()) return;
  const double y = objList_.front()->y;
  // Checked before the glide, so that a glide running past a bound turns into a return.
  if (mouseDownFlg == 0 && zeroFlg == 0) startReturn(y);
  if (loopMovementY == 0 || mouseDownFlg != 0) return;
  if (zeroFlg == 0 && !glide()) return;
  endReturnNearBound(y);
  moveBy(loopMovementY);
  if (zeroFlg == 3) {
    loopMovementY = 0;
    zeroFlg = 0;
  }
}

// The speed of a return is fixed once: an eighth of the overshoot.
void YScroll::startReturn(double y) {
  if (y > MAX_Y_) {
    loopMovementY = (y - MAX_Y_) / RETURN_STEPS;
    zeroFlg = 1;
  } else if (y < MIN_Y_) {
    loopMovementY = (y - MIN_Y_) / RETURN_STEPS;
    zeroFlg = 2;
  }
}

// A release after a last step under a pixel leaves the column where it is.
bool YScroll::glide() {
  loopMovementY *= GLIDE;
  if (std::trunc(movementY) == 0) {
    movementY = 0;
    return false;
  }
  if (loopMovementY > -GLIDE_STOP && loopMovementY < GLIDE_STOP) loopMovementY = 0;
  return true;
}

// Replaces the last step by the exact distance left, so the column lands on the bound: 2.5 beyond
// it moves 2.5. State 3 lets play_loop make that step before it frees the column.
void YScroll::endReturnNearBound(double y) {
  if (zeroFlg == 1 && y < MAX_Y_ + RETURN_SNAP) {
    loopMovementY = y - MAX_Y_;
    zeroFlg = 3;
  } else if (zeroFlg == 2 && y > MIN_Y_ - RETURN_SNAP) {
    loopMovementY = y - MIN_Y_;
    zeroFlg = 3;
  }
}

void YScroll::setBottom() {
  if (objList_.empty()) return;
  loopMovementY = 0;
  movementY = 0;
  objList_.front()->y = objStdYArray_.front() - (MAX_Y_ - MIN_Y_);
  relocate();
}

void YScroll::_lock() { lockFlg = 1; }

// Clears the press and the speed as well, so nothing from before the lock resumes; a column out of
// bounds returns on the next play_loop.
void YScroll::_unlock() {
  lockFlg = 0;
  mouseDownFlg = 0;
  loopMovementY = 0;
  movementY = 0;
  zeroFlg = 0;
}

}  // namespace veltrana
