/*
 * Steps a popup's opacity once per play_loop call, with stat choosing the direction and cnt
 * counting the steps.
 */
#include "screens/FadePop.h"

namespace veltrana {

FadePop::FadePop(std::string_view symbol, double openingAlpha) : PopClip(symbol), openingAlpha_(openingAlpha) {}

bool FadePop::beginOpen() {
  if (stat != 0) return false;
  showAtOrigin();
  cnt = 0;
  alpha = openingAlpha_;
  return true;
}

void FadePop::play_loop() {
  if (stat == 1) fadeIn();
  else if (stat == 3) fadeOut();
}

void FadePop::fadeIn() {
  if (cnt < FADE_FRAMES) {
    ++cnt;
    alpha += FADE_STEP;
    return;
  }
  stat = 2;
  // Set outright, since the sum depends on the opening alpha: from 0.1, ten steps reach about 1.1.
  alpha = 1;
  cnt = 0;
  fullyOpened();
}

void FadePop::fadeOut() {
  if (cnt < FADE_FRAMES) {
    ++cnt;
    alpha -= FADE_STEP;
    return;
  }
  park();
  alpha = 0;
  cnt = 0;
}

void FadePop::_close() {
  stat = 3;
  cnt = 0;
  closing();
}

void FadePop::_remove() {
  closing();
  park();
  alpha = 0;
  cnt = 0;
  dropListeners();
}

}  // namespace veltrana
