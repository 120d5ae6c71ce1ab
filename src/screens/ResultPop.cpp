/*
 * Turns an end number into share text and a picture name, and passes button touches on to the
 * scene. One table of button names and handlers drives listening, dropping and showing, so the
 * three cover the same buttons. keep has to run before a touch arrives, as the handlers use its
 * references.
 */
#include "screens/ResultPop.h"

#include <utility>

#include "core/GameShell.h"
#include "core/Main.h"
#include "runtime/Runtime.h"
#include "screens/PopupScene.h"

namespace veltrana {

namespace {
const std::pair<const char*, void (ResultPop::*)()> kShareButtons[] = {
    {"review_btn", &ResultPop::_review_btn}, {"tw_btn", &ResultPop::_tw_btn}, {"line_btn", &ResultPop::_line_btn}};
}

ResultPop::ResultPop(std::string_view symbol, std::string_view shareWord, std::string_view picturePrefix)
    : PopClip(symbol), shareWord_(shareWord), picturePrefix_(picturePrefix) {}

std::string ResultPop::twoDigits(int n) {
  const std::string digits = std::to_string(n);
  return n >= 0 && n < 10 ? "0" + digits : digits;
}

std::string ResultPop::shareText(std::string_view word, int no) {
  // Numbers count from 0 inside and from 1 outside: no 4 gives the word with "05" and a line
  // break, while pictureName gives the prefix with a plain "5".
  return std::string(word) + twoDigits(no + 1) + "\n";
}

std::string ResultPop::pictureName(std::string_view picturePrefix, int no) {
  return std::string(picturePrefix) + std::to_string(no + 1);
}

void ResultPop::keep(PopupScene& scene, Main& main, GameShell& shell) {
  scene_ = &scene;
  main_ = &main;
  shell_ = &shell;
}

void ResultPop::listenShareButtons(const std::string& holder) {
  // The holder is joined on as it is, so "_in." and "tw_btn" make "_in.tw_btn".
  for (const auto& [button, handler] : kShareButtons) onTap(holder + button, this, handler);
}

void ResultPop::dropShareButtons(const std::string& holder) {
  for (const auto& [button, handler] : kShareButtons) dropTaps(holder + button);
}

void ResultPop::_review_btn() { scene_->_review(); }

void ResultPop::_tw_btn() {
  const std::string picture = pictureName(picturePrefix_, shownNo());
  // Without such a picture in the library both share arguments go out empty, the text included.
  if (!rt::Runtime::current().symbols().exists(picture)) {
    scene_->openTw("", "");
    return;
  }
  scene_->openTw(shareText(shareWord_, shownNo()), picture);
}

void ResultPop::_line_btn() { scene_->_line(""); }

void ResultPop::showShareButtons(const std::string& holder, bool shown) {
  for (const auto& [button, handler] : kShareButtons) setShown(holder + button, shown);
}

void ResultPop::_title_btn() {
  if (stat != 2) return;
  Main::sentakuSound.play(Main::soundTransform100);
  beforeTitle();
  shell_->toTitle();
  // Leaves the open state, so a second touch stops at the check above.
  stat = 0;
}

}  // namespace veltrana
