/*
 * Builds a light scene some time after the break-up, with one track and plain dialogue from start
 * to end. He and 瑟兰娜 stroll through town, then part when she goes to meet someone she does not
 * name.
 */
#include "story/ending4to7/Section1301.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section1301::Section1301(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1301, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(NARRATION, "和女朋友分手之后，\n我继续和瑟兰娜交往着。");
  kit.page().frame(2).say(ZERL, "呐～呐～呐～");
  kit.page().frame(2).say(ME, "怎么了？");
  kit.page().frame(3).say(ZERL, "嘿嘿，没什么～");
  kit.page().frame(3).say(ME, "……那你叫我干嘛啊。");
  kit.page().frame(3).say(NARRATION, "今天已经不知道是第几次被她这样捉弄了。");
  kit.page().frame(4).say(NARRATION, "放学后，我们漫无目的地在市中心闲逛。");
  kit.page().frame(4).say(NARRATION, "脚踏两条船的事，瑟兰娜始终不知道。\n我们俩倒也相处得很融洽。");
  kit.page().frame(4).say(NARRATION, "瑟兰娜还是和以前一样，\n又任性，又黏人。");
  kit.page().frame(4).say(NARRATION, "可最近，我竟然开始觉得她这样也挺可爱的。");
  kit.page().frame(5).say(ZERL, "今天就在这里分开吧～");
  kit.page().frame(5).say(ME, "我送你回家吧。");
  kit.page().frame(6).say(ZERL, "哎呀，你真温柔～\n不过不用啦。");
  kit.page().frame(7).say(ZERL, "我等一下还要去见一个人哦。");
  kit.page().frame(7).say(ME, "是吗。那明天见。");
  // The direction is the clue: she is not going home, and neither her lines nor his thoughts say
  // whom she meets.
  kit.page().frame(8).say(NARRATION, "瑟兰娜朝着和她家相反的方向走远了。");
  kit.page().frame(9).say(ME, "她要去见谁呢……");
  kit.page().frame(9).say(NARRATION, "不过，她能多交几个朋友，\n也是件好事。");
  // The fade leaves the track running, as no bgm(0) is set here.
  kit.page().frame(9).fade();
}

}  // namespace veltrana
