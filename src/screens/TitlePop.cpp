/*
 * Shares the start, sounds and listener cleanup of the title's small popups. _start stores the
 * scene and Main before it calls the subclass's wire, which records each button through tap, and
 * dropListeners later releases the recorded names.
 */
#include "screens/TitlePop.h"

#include "core/Main.h"

namespace veltrana {

TitlePop::TitlePop(std::string_view symbol, bool infoOnOpen) : FadePop(symbol, FADE_STEP), infoOnOpen_(infoOnOpen) {}

void TitlePop::_start(TitleScene& scene, Main& main) {
  scene_ = &scene;
  main_ = &main;
  park();
  alpha = 0;
  wire();
}

void TitlePop::_open() { beginOpen(); }

void TitlePop::fullyOpened() {
  if (infoOnOpen_) Main::infoSound.play(Main::soundTransform150);
}

void TitlePop::dropListeners() {
  for (const std::string& button : buttons_) dropTaps(button);
  // Emptied so that another _start does not list the buttons twice.
  buttons_.clear();
}

void TitlePop::clickSound() { Main::clickSound.play(Main::clickSoundTransform); }

void TitlePop::closeSound() { Main::popCloseSound.play(Main::soundTransform150); }

}  // namespace veltrana
