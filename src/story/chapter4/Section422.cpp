/*
 * Queues a short, linear passage from the home into the rain, with no choice to make.
 */
#include "story/chapter4/Section422.h"

#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section422::Section422(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(422, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().fade().lime(LimePro::TALK_INDEX_IMA + 8);
  // Music 16 starts with this frame; sections 423 to 427 open with the same number.
  kit.page().frame(2).bgm(16).say(NARRATION, "玄关放着一把雨伞。\n是瑟兰娜的，先借用一下吧。");
  kit.page().frame(2).say(NARRATION, "外面的雨比刚才更大了。");
  kit.page().frame(2).say(NARRATION, "瑟兰娜最讨厌淋雨弄湿衣服了。");
  kit.page().frame(2).say(NARRATION, "她现在说不定已经淋透了……\n得赶紧找到她。");
  kit.page().frame(2).fade();
}

}  // namespace veltrana
