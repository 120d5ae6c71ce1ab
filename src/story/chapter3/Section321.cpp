/*
 * Queues a linear bad end for the third excuse of 319, whose target list puts 321 after 322. The
 * music turns twice, to 0 when she suspects her curry and to 9 when she hears of another dish.
 */
#include "story/chapter3/Section321.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section321::Section321(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(321, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(ME, "我突然……有点想吐。");
  kit.page().frame(2).bgm(0).say(IMA, "诶？是不是我的咖喱有问题？");
  kit.page().frame(3).say(NARRATION, "她的脸一下子白了。");
  kit.page().frame(4).say(IMA, "对不起！是不是没热透？\n还是已经放坏了……");
  kit.page().frame(4).say(NARRATION, "不好，她误会了。");
  kit.page().frame(4).say(ME, "不是你的咖喱！是冰箱里别的菜！");
  kit.page().frame(5).bgm(9).say(IMA, "别的菜？");
  kit.page().frame(5).say(IMA, "是你自己做的吗？");
  kit.page().frame(5).say(ME, "不，是瑟……");
  kit.page().frame(5).say(IMA, "瑟？");
  kit.page().frame(5).say(ME, "是、是我妈上次送来的……");
  kit.page().frame(5).say(NARRATION, "差一点就说出了瑟兰娜的名字。");
  kit.page().frame(6).say(IMA, "……你是怕我难过，\n才故意这么说的吧。");
  kit.page().frame(7).say(IMA, "这种时候，我更希望你跟我说实话。\n今天我还是先回去了。");
  // She leaves quietly: the plain door sounds at soundTransform100, where 320 uses the second pair
  // at soundTransform200.
  kit.page().frame(8).se(Main::doorOpenSound, Main::soundTransform100).say(NARRATION, "她勉强笑了笑，走出了家门。");
  kit.page().frame(8).fade().se(Main::doorCloseSound, Main::soundTransform100);
  kit.page().frame(9);
  kit.page().frame(9).say(NARRATION, "从那以后，我们见面的次数越来越少，\n最后就这样断了联系。");
}

}  // namespace veltrana
