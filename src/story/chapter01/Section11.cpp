/*
 * Sets up a three-way choice of excuse on its last page and turns the pick into the number of the
 * next section.
 */
#include "story/chapter01/Section11.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section11::Section11(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(11, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(NARRATION, "要是她现在上楼，一切就全完了。");
  kit.page().say(NARRATION, "得找个借口让她别上楼，再带她离开这里。");
  kit.page()
      .say(NARRATION, "用什么借口好呢？")
      .choices({"家里太乱了", "家门口有虫子", "爸妈来看我了", ""});
}

// The numbers follow the order of the labels: the messy room leads to 12, the insect to 13, the
// parents to 14.
int Section11::getNextSectionNo() { return pickOnLastPage({12, 13, 14}); }

}  // namespace veltrana
