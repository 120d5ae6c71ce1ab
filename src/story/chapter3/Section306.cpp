/*
 * Moves the talk from the meal to how they met, so that the closing fade can lead into the
 * flashback of 307. Two messages arrive on the way, and _start sets the pen stand flag.
 */
#include "story/chapter3/Section306.h"

#include "core/FlagManager.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

Section306::Section306(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(306, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().lime(LimePro::TALK_INDEX_ZERL + 4);
  kit.page().say(ME, "啊——吃得好饱。你做的咖喱真好吃。");
  kit.page().frame(2).say(IMA, "太好了。你一口气吃了三盘呢。");
  kit.page().frame(3).say(IMA, "你要是喜欢，以后我还给你做。");
  kit.page().frame(3).say(ME, "有这么会做饭的女朋友，\n真想马上就把你娶回家。");
  kit.page().frame(4).say(IMA, "……真的吗？你是认真的吗？");
  kit.page().frame(4).lime(LimePro::TALK_INDEX_ZERL + 5).say(NARRATION, "她的眼神认真得让我吓了一跳。");
  kit.page().frame(4).say(NARRATION, "本来只是随口开个玩笑而已……");
  kit.page().frame(5).say(ME, "当、当然是认真的。");
  // "半个月" has to agree with the first line of 307, which dates the group date by the same span.
  kit.page().frame(6).say(IMA, "嘿嘿。说起来，我们认识才半个月呢。");
  kit.page().frame(6).say(ME, "是啊。第一次见面，是在那次联谊上吧。");
  kit.page().frame(6).fade();
}

// The pen stand has been tidied since the night of the intercom.
void Section306::_start() {
  StoryNovel::_start();
  flagManager->setObjStat(storyflag::PENSTAND.key, 2);
}

}  // namespace veltrana
