/*
 * Offers three answers and turns his pick into a run number at the last page.
 */
#include "story/ending0to3/Section603.h"

#include "story/ending0to3/EndingRule.h"

namespace veltrana {

using namespace ending;

namespace {
constexpr int RUN_ZERL = 1300, RUN_IMA = 1200, RUN_BOTH = 700;
}

Section603::Section603(Main* main, PlayScreen* gameScene, int startNo)
    : LastChoice(603, main, gameScene, {CHOICE_ZERL, CHOICE_IMA, CHOICE_NONE, ""}, startNo) {}

// The runs stand in the order of the choices above, so the third one, CHOICE_NONE, leads to 700.
int Section603::getNextSectionNo() { return pickOnLastPage({RUN_ZERL, RUN_IMA, RUN_BOTH}); }

}  // namespace veltrana
