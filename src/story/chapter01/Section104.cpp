/*
 * Scripts the one explanation of the three that works: he claims to have jumped from the balcony
 * to save a kitten. She believes him, and his guilt turns into the resolve to leave the other
 * woman. No bad end is set, and the choice of the next section is left to the base class.
 */
#include "story/chapter01/Section104.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section104::Section104(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(104, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "我在阳台上看到一只小猫，正要往马路上跑。");
  kit.page().say(ME, "偏偏这时候有辆车开过来……");
  kit.page().say(IMA, "小猫！？");
  kit.page().say(ME, "来不及下楼了，我就直接从阳台跳了下去。");
  kit.page().frame(2).say(IMA, "从阳台跳下去！？你没受伤吧？");
  kit.page().frame(2).say(ME, "没事没事，小猫也没事。");
  kit.page().frame(2).say(ME, "后来我帮它找妈妈，找了好久才回来。");
  // Her silence and the next two pages suggest that the lie has failed, until track 2 comes in
  // with her relief.
  kit.page().frame(3).bgm(0).say(NARRATION, "她睁大眼睛听着，一句话也没说。");
  kit.page().frame(3).say(IMA, "……你真是的。");
  kit.page().frame(3).say(NARRATION, "糟了，编得太离谱了吗……");
  kit.page().frame(4).bgm(2).say(IMA, "为了一只小猫，连命都不要了。");
  kit.page().frame(5).say(IMA, "不过，我就喜欢你这份温柔。");
  kit.page().frame(6).say(NARRATION, "她红着脸，轻轻靠在了我的胸口。");
  kit.page().frame(6).say(IMA, "下次可不许再做这么危险的事了哦。");
  kit.page().frame(7).say(ME, "嗯，我答应你。");
  kit.page().frame(7).say(NARRATION, "她这么相信我，我却一直在骗她。");
  kit.page().frame(7).say(NARRATION, "心里一阵刺痛。");
  kit.page().frame(8).say(NARRATION, "不能再这样下去了。");
  kit.page().frame(8).say(NARRATION, "和瑟兰娜的关系，必须尽快做个了断。");
  kit.page().frame(9).say(NARRATION, "为了她，我一定要和瑟兰娜分手。");
}

}  // namespace veltrana
