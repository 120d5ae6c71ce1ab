/*
 * Queues a short linear scene without a branch or a bad end. It moves from the room to the kitchen
 * on a fade page, and the music goes to 0 on the page after it.
 */
#include "story/chapter3/Section314.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section314::Section314(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(314, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(13);
  kit.page().say(ME, "那我去拿点凉的东西给你吃吧。");
  kit.page().frame(2).say(IMA, "好呀！我正想吃点冰的。");
  kit.page().frame(3).say(ME, "你等着，我马上回来。");
  kit.page().frame(4).say(NARRATION, "我站起身，走向厨房。");
  kit.page().frame(4).say(NARRATION, "冰箱里应该还有点甜点吧。");
  kit.page().frame(4).fade();
  kit.page().frame(5).bgm(0).say(NARRATION, "对了，冰箱里有果冻。\n瑟兰娜老是缠着我要甜食，\n我就买了一堆备着。");
}

}  // namespace veltrana
