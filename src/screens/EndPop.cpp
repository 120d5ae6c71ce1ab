/*
 * Shows one ending's title and subtitle, then reveals its controls once the animation stops. _open
 * hides the title button and the share panel, and endAnime brings the panel back, with the title
 * button only when the play mode is 0.
 */
#include "screens/EndPop.h"

#include "core/EndPro.h"
#include "core/GameShell.h"
#include "runtime/text/TextField.h"
#include "screens/PopupScene.h"

namespace veltrana {

namespace {
constexpr const char* kPanel = "sns_panel.";
}

EndPop::EndPop() : ResultPop("EndPop", "END ", "IMG_END") {
  holdOnFirstFrame(true);
  addFrameScript(END_ANIME_FRAME, [this] {
    stop();
    endAnime();
  });
}

void EndPop::_start(PopupScene& scene, Main& main, GameShell& shell) {
  keep(scene, main, shell);
  onTap("title_btn", static_cast<ResultPop*>(this), &ResultPop::_title_btn);
  listenShareButtons(kPanel);
  // On a screen taller than the stage both move toward the bottom edge.
  if (auto* b = part("title_btn")) b->y -= shell.stdY() / 2.0;
  if (auto* p = part("sns_panel")) p->y -= shell.stdY() / 3.0;
}

void EndPop::_open(int no) {
  endNo = no;
  showAtOrigin();
  setShown("title_btn", false);
  setShown("sns_panel", false);
  // Frames count from 1, so ending 0 takes frame 1 and ending 7 frame 8.
  if (auto* logo = clipPart("title1_logo")) logo->gotoAndStop(endNo + 1);
  if (auto* t = textPart("title2_logo.title_text2")) t->setText(EndPro::getTitle2(endNo));
  gotoAndPlay(2);
}

void EndPop::endAnime() {
  stat = 2;
  setShown("title_btn", scene_->getPlayMode() == 0);
  setShown("sns_panel", true);
}

void EndPop::_close() { park(); }

void EndPop::_remove() {
  stop();
  _close();
  dropTaps("title_btn");
  dropShareButtons(kPanel);
}

}  // namespace veltrana
