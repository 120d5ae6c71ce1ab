/*
 * Plays the short walk to the shopping street after he gives in. It offers no choice and closes
 * with a fade.
 */
#include "story/chapter2/Section210.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section210::Section210(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(210, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(NARRATION, "算了，先顺着她吧。");
  kit.page().say(NARRATION, "分手的事，等逛完街再找机会说。");
  // His condition, a talk after the shopping, keeps the parting open for later sections, so her
  // answer on frame 3 refers back to this line.
  kit.page().say(ME, "好吧，陪你去逛街。\n不过逛完以后，我有话要跟你说。");
  kit.page().frame(2).say(ZERL, "真的吗？太好了！");
  kit.page().frame(3).say(ZERL, "有话要说？嗯，好呀～");
  kit.page().frame(3).say(NARRATION, "她完全没放在心上。");
  kit.page().frame(3).say(NARRATION, "她一把挽住了我的胳膊。");
  kit.page().frame(4).say(ZERL, "那我们出发吧！去商店街！");
  kit.page().frame(4).say(ME, "好好，别拉那么用力。");
  kit.page().frame(4).say(NARRATION, "我就这样被她拖着，朝商店街走去。");
  kit.page().frame(4).fade();
}

}  // namespace veltrana
