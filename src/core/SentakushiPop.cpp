/*
 * Runs the answer buttons through two linked states: stat follows the clip's opening and closing
 * runs through frame scripts, while sentakuStat follows the sliding buttons, which play_loop()
 * moves one step per call. A tap counts only once the slide has ended; it stores the pick and asks
 * the scene to close the popup. The script of END_FRAME then resets everything and hands the pick
 * to the scene. _start() has to come first, since it supplies the scene and the tap listeners.
 */
#include "core/SentakushiPop.h"

#include <algorithm>
#include <utility>
#include <string>

#include "core/GameScene.h"
#include "core/Main.h"
#include "core/NamedChild.h"
#include "core/Sentakushi.h"
#include "runtime/display/Event.h"

namespace veltrana {

SentakushiPop::SentakushiPop() : rt::MovieClip("SentakushiPop") {
  for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i)
    sentaku[static_cast<std::size_t>(i)] =
        namedChild<Sentakushi>(*this, "SentakushiPop", "sentakushi" + std::to_string(i));
  addFrameScript(1, [this] { atRest(); });
  addFrameScript(2, [this] { visible = true; });
  addFrameScript(OPEN_FRAME, [this] { atOpen(); });
  addFrameScript(FADE_FRAME, [this] { atFade(); });
  addFrameScript(END_FRAME, [this] { atEnd(); });
  x = PARKED_X;
  clearAll();
}

void SentakushiPop::_start(GameScene* scene) {
  scene_ = scene;
  for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i)
    listeners_[static_cast<std::size_t>(i)] = sentaku[static_cast<std::size_t>(i)]->addEventListener(
        rt::MouseEvent::MOUSE_DOWN, [this, i](rt::Event&) { _tap(i); }, this);
}

void SentakushiPop::_remove() {
  for (int i = 0; i < SENTAKUSHI_NUM_MAX; ++i)
    sentaku[static_cast<std::size_t>(i)]->removeEventListener(std::exchange(listeners_[static_cast<std::size_t>(i)], 0));
}

void SentakushiPop::_open(std::span<const std::string> texts) {
  clearAll();
  sentakuNum = 0;
  const std::size_t n = std::min(texts.size(), sentaku.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (texts[i].empty()) continue;
    sentaku[i]->setText(texts[i]);
    sentaku[i]->x = WAIT_X;
    ++sentakuNum;
  }
  stat = 1;
  x = y = 0;
  gotoAndPlay("OPEN");
  sentakuStat = 1;
  count = 0;
  picked_ = false;
}

void SentakushiPop::_close() {
  if (stat != 2) return;
  stat = 3;
  gotoAndPlay("CLOSE");
}

void SentakushiPop::play_loop() {
  if (stat == 0) return;
  if (sentakuStat == 1)
    slideIn();
  else if (sentakuStat == 3)
    slideOut();
  for (Sentakushi* choice : sentaku) choice->play_loop();
}

// Choice i begins 10 × i frames after the first and lands exactly on its resting x.
void SentakushiPop::slideIn() {
  bool moved = false;
  for (int i = 0; i < sentakuNum; ++i) {
    Sentakushi& choice = *sentaku[static_cast<std::size_t>(i)];
    if (count <= STAGGER * i) continue;
    if (choice.x < SENTAKUSHI_STD_X) {
      // From -900 in steps of 150 the seventh step would reach 150, so it is capped at 80.
      choice.x = std::min(choice.x + SPEED, SENTAKUSHI_STD_X);
      moved = true;
    } else {
      choice.x = SENTAKUSHI_STD_X;
    }
  }
  ++count;
  // Between two choices there are frames in which nothing moves: the first makes its last step at
  // count 7 and the second starts at 11. The count test keeps such a gap from ending the slide;
  // with two choices it ends when count reaches 21.
  if (count > STAGGER * sentakuNum && !moved) sentakuStat = 2;
}

void SentakushiPop::slideOut() {
  for (int i = 0; i < sentakuNum; ++i)
    if (i != sentakuNo) sentaku[static_cast<std::size_t>(i)]->x += SPEED;
  // Slot 0 stands for the moving ones: from 80 it passes 840 on the sixth step, at 980. If it is
  // the pick it stays put, and atEnd() ends the state instead.
  if (sentaku[0]->x > OUT_X) sentakuStat = 0;
}

void SentakushiPop::_tap(int i) {
  if (sentakuStat != 2 || i >= sentakuNum) return;
  sentakuNo = i;
  picked_ = true;
  sentakuStat = 3;
  sentaku[static_cast<std::size_t>(i)]->select();
  Main::sentakuSound.play(Main::soundTransform100);
  if (scene_) scene_->closeSentakushiPop();
}

void SentakushiPop::clearAll() {
  for (Sentakushi* choice : sentaku) choice->clearText();
}

void SentakushiPop::atRest() {
  stop();
  visible = false;
}

void SentakushiPop::atOpen() {
  stop();
  stat = 2;
}

void SentakushiPop::atFade() {
  if (picked_) sentaku[static_cast<std::size_t>(sentakuNo)]->setFadeOut();
}

// The pick reaches the section before the story is asked to move on.
void SentakushiPop::atEnd() {
  stop();
  stat = 0;
  sentakuStat = 0;
  visible = false;
  x = PARKED_X;
  clearAll();
  // The popup is fully reset and picked_ cleared before the scene is called, so a popup opened
  // again from within toNext() would not be wiped afterwards.
  if (!std::exchange(picked_, false) || !scene_) return;
  scene_->setSentakuNo(sentakuNo);
  scene_->toNext();
}

std::optional<double> SentakushiPop::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

}  // namespace veltrana
