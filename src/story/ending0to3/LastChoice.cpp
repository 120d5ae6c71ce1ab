/*
 * Builds two pages, the question and its fade, and overrides toNext so that the second leads back
 * to the first.
 */
#include "story/ending0to3/LastChoice.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/ending0to3/EndingRule.h"

namespace veltrana {

LastChoice::LastChoice(int sctNo, Main* main, PlayScreen* gameScene, const SentakuTexts& choices, int startNo)
    : StoryNovel(sctNo, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().frame(2).say(speaker::NARRATION, ending::TODAY_I_WILL).choices(choices);
  kit.page().frame(2).fade();
}

bool LastChoice::toNext() {
  if (!onLastPage()) return StoryNovel::toNext();
  // Page 0 is the one holding the choices.
  loadPage(0);
  return true;
}

}  // namespace veltrana
