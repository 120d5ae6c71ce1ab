#include "core/Bg.h"

#include "core/Room.h"
#include "core/Section.h"

namespace veltrana {

Bg::Bg(std::string_view symbol) : rt::MovieClip(symbol) {
  // Views rest on their first frame; an animated popup plays from frame 2 and comes back here.
  addFrameScript(1, [this] { stop(); });
  for (int i = numChildren() - 1; i >= 0 && !room; --i) room = dynamic_cast<Room*>(getChildAt(i));
}

// After the timeline has placed it, so that the placement does not show it again.
void Bg::constructed() {
  rt::MovieClip::constructed();
  visible = false;
}

void Bg::setBgNo(int n) { bgNo = rightBgNo = leftBgNo = n; }

bool Bg::_open() {
  if (stat != STAT_CLOSED && stat != STAT_CLOSING) return false;
  x = y = 0;
  visible = true;
  alpha = 0;
  stat = STAT_OPENING;
  return true;
}

bool Bg::_close() {
  if (stat != STAT_OPEN) return false;
  stat = STAT_CLOSING;
  alpha = 1;
  return true;
}

void Bg::play_loop() {
  if (stat == STAT_OPENING) {
    alpha += FADE_STEP;
    if (alpha >= 1) {
      alpha = 1;
      stat = STAT_OPEN;
    }
  } else if (stat == STAT_CLOSING) {
    alpha -= FADE_STEP;
    if (alpha <= 0) {
      alpha = 0;
      stat = STAT_CLOSED;
      x = PARKED_X;
      visible = false;
    }
  }
}

Section* Bg::section() const { return dynamic_cast<Section*>(parent()); }

std::optional<double> Bg::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

}  // namespace veltrana
