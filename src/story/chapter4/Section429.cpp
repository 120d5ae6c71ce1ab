/*
 * Closes the chapter with a short run of pages: a LIME message from the girlfriend, then his
 * decision to stay the night, which Section500 picks up the next morning.
 */
#include "story/chapter4/Section429.h"

#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section429::Section429(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(429, main, gameScene, 9, startNo) {
  SectionKit kit(*this);
  kit.chapterEnd();
  kit.page().sleep(0.5).bgm(9);
  // Talk 9 after the base index; Section500 goes on with 10 and 11.
  kit.page().lime(LimePro::TALK_INDEX_IMA + 9);
  kit.page().say(NARRATION, "是女朋友发来的LIME。");
  kit.page().say(NARRATION, "实在是太累了。\n这天晚上，我就在瑟兰娜的房间里住了下来。");
  kit.page();
}

}  // namespace veltrana
