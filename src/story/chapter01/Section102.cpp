/*
 * Scripts the outcome of blaming a former girlfriend. Her questions come faster from page to page
 * until he admits that the two never broke up, and she leaves for good. The pages play in the
 * order they are added, so a line moved past the confession would give it away early.
 */
#include "story/chapter01/Section102.h"

#include "story/chapter01/CuteThingsHint.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section102::Section102(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(102, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  // The hint says that she cannot resist cute things, which points back to the kitten among the
  // choices in Section101.
  kit.badEnd(CUTE_THINGS_HINT);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "其实……以前的女朋友一直缠着我。");
  kit.page().say(IMA, "前女友？");
  kit.page().say(ME, "她突然跑来找我，我只好从阳台逃出去了。");
  kit.page().frame(2).bgm(0).say(IMA, "……从阳台逃走？为什么要逃？");
  kit.page().frame(2).say(IMA, "既然已经分手了，直接拒绝她不就好了吗？");
  kit.page().frame(2).say(IMA, "还是说，有什么不能让我知道的？");
  kit.page().frame(2).say(ME, "没、没有！只是她这个人很难缠……");
  kit.page().frame(2).say(IMA, "那你们是什么时候分手的？");
  kit.page().frame(2).say(IMA, "是谁提出来的？她为什么还来找你？");
  kit.page().frame(3).say(IMA, "你看着我的眼睛回答。");
  kit.page().frame(3).say(NARRATION, "她的问题一个接一个，根本不给我喘息的机会。");
  kit.page().frame(3).say(NARRATION, "我编的话漏洞越来越多。");
  kit.page().frame(3).say(ME, "……对不起。其实我们还没有分手。");
  kit.page().frame(3).say(NARRATION, "话一出口，我就知道一切都完了。");
  kit.page().frame(3).say(NARRATION, "屋子里安静得可怕。");
  kit.page().frame(3).say(ME, "我本来是打算好好跟她分手的……");
  kit.page().frame(4).say(IMA, "也就是说，你同时在和两个人交往？");
  kit.page().frame(5).say(IMA, "我跟你说过吧？我最讨厌脚踏两条船的人。");
  kit.page().frame(5).say(ME, "等一下，听我解释！");
  kit.page().frame(6).say(IMA, "不用了。我什么都不想听。");
  kit.page().frame(6).say(NARRATION, "她拿起包，头也不回地走向门口。");
  kit.page().frame(6).say(IMA, "再见。以后别再联系我了。");
  // The track changes together with the closing door, so the last two pages play after she has
  // gone.
  kit.page().frame(7).bgm(1).say(NARRATION, "关门声在屋子里回响了很久。");
  kit.page().frame(7).say(NARRATION, "就这样，她离开了我，再也没有回来。");
}

}  // namespace veltrana
