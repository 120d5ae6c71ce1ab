/*
 * Links the rows of the home page to the talk pages and switches their unread marks. The
 * constructor looks the rows up once by name; the other methods reach them through row() and skip
 * a null. _start() adds the tap listeners and _remove() takes them off again.
 */
#include "phone/LanePageHome.h"

#include <string>

#include "phone/Smapho.h"
#include "runtime/display/Event.h"

namespace veltrana {

LanePageHome::LanePageHome() : rt::MovieClip("LanePageHome") {
  for (int i = 0; i < ROW_NUM; ++i) rows_[static_cast<std::size_t>(i)] = getChild<rt::MovieClip>("list" + std::to_string(i));
}

// Null for a number outside 0 to ROW_NUM - 1, so callers may pass any number.
rt::MovieClip* LanePageHome::row(int charaNo) const {
  return charaNo >= 0 && charaNo < ROW_NUM ? rows_[static_cast<std::size_t>(charaNo)] : nullptr;
}

rt::DisplayObject* LanePageHome::midokuMark(int charaNo) const {
  rt::MovieClip* r = row(charaNo);
  return r ? r->getChildByName("midoku_mark") : nullptr;
}

// A row opens her talk page whether or not she has written.
void LanePageHome::_start(Smapho* smapho) {
  smapho_ = smapho;
  _clear();
  for (int i = 0; i < ROW_NUM; ++i) {
    // The last argument names the listener's owner, by which _remove() finds it again. The row
    // number is captured by value, while smapho_ is read at the time of the tap.
    if (rt::MovieClip* r = row(i))
      r->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, i](rt::Event&) { if (smapho_) smapho_->openTalkPage(i); }, this);
  }
}

void LanePageHome::_remove() {
  for (int i = 0; i < ROW_NUM; ++i)
    if (rt::MovieClip* r = row(i)) r->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
}

void LanePageHome::setMidoku(int charaNo) { showMidoku(charaNo, true); }
void LanePageHome::delMidoku(int charaNo) { showMidoku(charaNo, false); }

void LanePageHome::_clear() {
  for (int i = 0; i < ROW_NUM; ++i) showMidoku(i, false);
}

// Frames count from 1, so row 0 shows frame 1 and row 1 shows frame 2.
void LanePageHome::_reload() {
  for (int i = 0; i < ROW_NUM; ++i)
    if (rt::MovieClip* r = row(i)) r->gotoAndStop(i + 1);
}

void LanePageHome::showMidoku(int charaNo, bool on) {
  if (rt::DisplayObject* mark = midokuMark(charaNo)) mark->visible = on;
}

}  // namespace veltrana
