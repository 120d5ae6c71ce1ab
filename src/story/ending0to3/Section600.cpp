/*
 * Plays a wordless wait and one line of narration, then picks one of three sections by how
 * strongly each woman suspects him.
 */
#include "story/ending0to3/Section600.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/ending0to3/EndingRule.h"

namespace veltrana {

using namespace speaker;
using namespace ending;

Section600::Section600(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(600, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().frame(2).sleep(7);
  kit.page().frame(2);
  kit.page().frame(2).say(NARRATION, "想了整整一夜，\n我终于有了答案。");
}

// Read when his tap leaves the last page, not before.
int Section600::getNextSectionNo() {
  // Until the last page is reached the answer is -1, and the meters are not touched.
  if (!onLastPage()) return -1;
  const int z = zerlGiwaku();
  const int i = imaGiwaku();
  if (high(z) && high(i)) return RUN_BOTH_SUSPECT;
  if (low(z) && low(i)) return RUN_CHOOSE_ANY;
  // One high and one low meter ends up here, as does any other pair that is neither both high nor
  // both low.
  return RUN_CHOOSE_ONE;
}

}  // namespace veltrana
