/*
 * Counts a room's time down towards a fixed end set by _open(). play_loop() acts only while cntFlg
 * is 1 and the opening run has reached COUNT_FRAME; it then tells the scene when the room is
 * solved or the time has run out. _start() must have supplied that scene before counting begins.
 */
#include "core/TimeLimitBoard.h"

#include "common/MyUtil.h"
#include "core/GameScene.h"
#include "core/Section.h"
#include "runtime/Runtime.h"
#include "runtime/text/TextField.h"

namespace veltrana {

namespace {
// A steady count, so a change of the system time neither adds nor takes away time.
double now() { return rt::Runtime::current().clock().sinceStart(); }
}  // namespace

TimeLimitBoard::TimeLimitBoard() : PopClip("TimeLimitBoard", Closed::InPlace) {
  holdOnFirstFrame(true);
  addFrameScript(COUNT_FRAME, [this] {
    stop();
    stat = 2;
  });
  addFrameScript(END_FRAME, [this] {
    stop();
    stat = 0;
    visible = false;
  });
}

void TimeLimitBoard::_start(GameScene* scene) { scene_ = scene; }

void TimeLimitBoard::_open(double limitMilliSec, Section* section) {
  section_ = section ? section->self() : nullptr;
  timeLimitMilliSec = limitMilliSec;
  startMilliSec = now();
  // stopCnt() does not move this end: a limit of 60000 opened at 1000 ends at 61000 even if
  // counting was paused.
  endMilliSec = startMilliSec + limitMilliSec;
  showTime(limitMilliSec);
  countMilliSec = limitMilliSec;
  gotoAndPlay("OPEN");
  stat = 1;
}

void TimeLimitBoard::_close() {
  gotoAndPlay("CLOSE");
  stat = 3;
}

void TimeLimitBoard::play_loop() {
  if (cntFlg != 1 || stat != 2) return;
  // The lock keeps the room alive for this whole call, even if its own hook gets it replaced.
  const auto held = section_.lock();
  auto* room = dynamic_cast<Section*>(held.get());
  if (!room) return;
  countMilliSec = endMilliSec - now();
  if (countMilliSec > 0) {
    showTime(countMilliSec);
    room->timeLimitCounting();
    if (room->checkTLReleased()) {
      scene_->stopTimeLimitBoard();
      scene_->openClearPop();
    }
    return;
  }
  showTime(0);
  scene_->timeup();
  scene_->closeTimeLimitBoard();
}

void TimeLimitBoard::showTime(double milliSec) {
  if (auto* text = textPart("_in.time_text")) text->setText(MyUtil::TimeGetMilliSecString(milliSec, 2));
}

}  // namespace veltrana
