/*
 * Builds the scene in the messy room and ends it with a choice, whose two options lead to sections
 * 202 and 205.
 */
#include "story/chapter2/Section201.h"

#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section201::Section201(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(201, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(ZERL, "来啦来啦！快进来吧～");
  kit.page().say(NARRATION, "一进门，我就愣住了。\n屋里乱得几乎没地方下脚。");
  kit.page().frame(2).lime(LimePro::TALK_INDEX_IMA + 1).say(NARRATION, "口袋里的手机震了一下。\n好像是女朋友发来的LIME。");
  kit.page().frame(3).say(ZERL, "怎么啦？别站着呀，随便坐。");
  kit.page().frame(4).say(ME, "随便坐……你让我坐哪儿啊？");
  kit.page().frame(4).say(ZERL, "哎呀，乱一点住着才舒服嘛。\n你还是这么爱操心。");
  kit.page().frame(5).say(NARRATION, "女朋友来我家时，连用过的杯子都会顺手洗好。");
  kit.page().frame(5).say(NARRATION, "……不行，这件事还是得说出来。");
  // The choice has to stay on the last page, because the pick counts only there. Its options stand
  // in the order of the list in getNextSectionNo: 0 leads to 202, 1 to 205.
  kit.page().frame(5).say(ME, "我说，瑟兰娜……").choices({"房间太脏了，稍微收拾一下吧", "你为什么不收拾房间呢？", "", ""});
}

int Section201::getNextSectionNo() { return pickOnLastPage({202, 205}); }

}  // namespace veltrana
