/*
 * Shows one line and a fade, then leads on to run 1400 without offering a choice or reading a
 * meter.
 */
#include "story/ending0to3/Section601.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/ending0to3/EndingRule.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int RUN_OF_ENDING_7 = 1400;
}

Section601::Section601(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(601, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().frame(2).say(NARRATION, ending::TODAY_I_WILL);
  kit.page().frame(2).fade();
}

// The fade is the last page, so a page added after it would put off the jump.
int Section601::getNextSectionNo() { return atLastPage(RUN_OF_ENDING_7); }

}  // namespace veltrana
