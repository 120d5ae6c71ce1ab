#include "story/ending0to3/Section602.h"

#include "story/ending0to3/EndingRule.h"

namespace veltrana {

using namespace ending;

namespace {
// The runs by pick, when her meter is high, else when the other's is, else when neither is.
constexpr int RUN_ZERL_SUSPECTS = 1100, RUN_ZERL_IMA_SUSPECTS = 800, RUN_ZERL_CALM = 1300;
constexpr int RUN_IMA_SUSPECTS = 1000, RUN_IMA_ZERL_SUSPECTS = 900, RUN_IMA_CALM = 1200;
}  // namespace

Section602::Section602(Main* main, PlayScreen* gameScene, int startNo)
    : LastChoice(602, main, gameScene, {CHOICE_ZERL, CHOICE_IMA, "", ""}, startNo) {}

// The meters are read at full black of the fade, after the pick.
int Section602::getNextSectionNo() {
  if (!onLastPage()) return -1;
  const bool z = high(zerlGiwaku());
  const bool i = high(imaGiwaku());
  switch (sentakuNo) {
    case PICK_ZERL: return z ? RUN_ZERL_SUSPECTS : i ? RUN_ZERL_IMA_SUSPECTS : RUN_ZERL_CALM;
    case PICK_IMA: return i ? RUN_IMA_SUSPECTS : z ? RUN_IMA_ZERL_SUSPECTS : RUN_IMA_CALM;
    default: return -1;
  }
}

}  // namespace veltrana
