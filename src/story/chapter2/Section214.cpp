/*
 * Scripts two pages on track 4 that rule out covering his face; the last page hands over to 215,
 * where hiding fails too.
 */
#include "story/chapter2/Section214.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section214::Section214(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(214, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(NARRATION, "想把脸挡住，可身边什么能用的东西都没有……");
}

int Section214::getNextSectionNo() { return atLastPage(215); }

}  // namespace veltrana
