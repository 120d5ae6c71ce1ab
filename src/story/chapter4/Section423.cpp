/*
 * Asks where to search and maps the answer to a section.
 */
#include "story/chapter4/Section423.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section423::Section423(Main* main, PlayScreen* gameScene, int startNo) : Day4Novel(423, main, gameScene, 16, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(16);
  kit.page().say(NARRATION, "该去哪里找她呢？").choices({"公园", "她住的公寓楼周围", "商店街", ""});
  kit.page().fade();
}

// Matched by position: the second option leads to 425. The empty fourth option has no entry.
int Section423::getNextSectionNo() { return pickOrAskAgain({424, 425, 426}); }

}  // namespace veltrana
