/*
 * Draws a captioned card and gives popups an open and a closed state, a tap handler and a one-shot
 * delay counted in frames. _start stores the scene and begins closed; _remove closes the card and
 * drops both listeners.
 */
#include "screens/standin/StandinPop.h"

#include "runtime/display/Event.h"

namespace veltrana::standin {

StandinPop::StandinPop(std::string caption, double width, double height) {
  rt::ArtItem card;
  card.rect = {0, 0, width, height};
  card.fill = 0x202838;
  card.fillAlpha = 0.85;
  card.line = 0xFFFFFF;
  card.caption = std::move(caption);
  card.captionSize = 22;
  graphics.push_back(std::move(card));
}

void StandinPop::_start(GameScene* s, Main* m) {
  scene = s;
  main = m;
  hide();
}

void StandinPop::_remove() {
  hide();
  removeEventListener(frameListener_);
  removeEventListener(tapListener_);
  frameListener_ = tapListener_ = 0;
}

std::optional<double> StandinPop::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

void StandinPop::show() {
  stat = 2;
  visible = true;
}

void StandinPop::hide() {
  stat = 0;
  visible = false;
}

void StandinPop::onTap(std::function<void()> handler) {
  tapListener_ = addEventListener(rt::MouseEvent::MOUSE_DOWN, [handler = std::move(handler)](rt::Event&) { handler(); }, this);
}

// A second call before the first has run replaces both its count and its callback. The one frame
// listener is reused until _remove.
void StandinPop::after(int frames, std::function<void()> then) {
  wait_ = frames;
  then_ = std::move(then);
  if (!frameListener_) frameListener_ = addEventListener(rt::Event::ENTER_FRAME, this, &StandinPop::countDown);
}

void StandinPop::countDown() {
  if (!then_ || --wait_ > 0) return;
  // Emptied before the call, so that the callback can itself call after() without its new callback
  // being lost.
  auto then = std::exchange(then_, nullptr);
  then();
}

}  // namespace veltrana::standin
