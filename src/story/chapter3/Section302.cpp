/*
 * Lets the visitor in, plays her gift of curry and branches on his reply. _start clears the
 * intercom flag that 301 set to 6, and getNextSectionNo turns the pick into 303 or 304.
 */
#include "story/chapter3/Section302.h"

#include "core/FlagManager.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/Chapter3Facts.h"

namespace veltrana {

using namespace speaker;

Section302::Section302(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(302, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(IMA, "打扰啦！这个，给你。");
  kit.page().lime(LimePro::TALK_INDEX_ZERL + 2).say(ME, "这是……咖喱？好香啊。");
  kit.page().frame(2).say(IMA, "昨天晚上做多了，一个人吃不完……");
  kit.page().frame(2).say(ME, "你亲手做的？太厉害了吧！");
  kit.page().frame(3).say(IMA, "也、也没有那么厉害啦……");
  kit.page().frame(4).say(NARRATION, "她红着脸，把锅往我怀里一塞。");
  kit.page().frame(5);
  kit.page().frame(6).say(NARRATION, "她低着头，手指绞在了一起。");
  kit.page().frame(6).say(IMA, "那个……我是不是有点太主动了？");
  kit.page()
      .frame(7)
      .say(IMA, "突然带着亲手做的菜上门，\n会不会让你觉得有负担？")
      .choices({"怎么会是负担呢！", "太开心了，我们一起吃吧！", "", ""});
}

// She is in: the intercom is quiet again.
void Section302::_start() {
  StoryNovel::_start();
  flagManager->setObjStat(fact::INTERPHONE, 0);
}

// Reassurance goes too far; without a pick they eat together.
int Section302::getNextSectionNo() {
  // -1 stands for no jump yet, so sentakuNo is read only on the last page, the one that carries
  // the choices. Pick 0 gives 303; pick 1, like any other value, gives 304.
  if (!onLastPage()) return -1;
  return sentakuNo == 0 ? 303 : 304;
}

}  // namespace veltrana
