/*
 * Plays a date that starts well and turns into a public quarrel. He arranges it on the phone
 * overlay, waits in the café, scolds her for being late and then leads her outside. The overlay is
 * opened once and closed once, before he leaves home. The track changes with the place: 2 at home,
 * 17 in the café and 0 on the way there and again outside.
 */
#include "story/ending4to7/Section1200.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
// The contact number shared by the talk view and the message pages below.
constexpr int ZERL_PHONE = LimePro::CHARA_NO_ZERL;
}

Section1200::Section1200(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1200, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().phoneOpen();
  kit.page().phoneTalk(ZERL_PHONE).say(NARRATION, "我打开LIME，\n给瑟兰娜发了条消息。");
  kit.page().phoneMsg(ZERL_PHONE, "今天能出来见个面吗？", true);
  // Her replies pass false and come with the message sound; his own messages pass true and are
  // silent. His remark about the speed shares the page with the reply.
  kit.page()
      .frame(2)
      .phoneMsg(ZERL_PHONE, "当然可以！几点？在哪儿？", false)
      .se(Main::limeSound, Main::soundTransform100)
      .say(NARRATION, "……回得也太快了吧。");
  kit.page().frame(3).phoneMsg(ZERL_PHONE, "回这么快，你一直盯着手机吗？", true);
  kit.page()
      .frame(4)
      .phoneMsg(ZERL_PHONE, "才没有呢！碰巧而已～那就说定啦♪", false)
      .se(Main::limeSound, Main::soundTransform100);
  kit.page().frame(5).phoneMsg(ZERL_PHONE, "下午两点，车站前那家咖啡店见。", true);
  // Returns to her talk view and closes the overlay on the same page, so the pages after it are
  // plain story again.
  kit.page().frame(6).phoneTalk(ZERL_PHONE).phoneClose().say(NARRATION, "说实话，能见到她，\n我还是有点高兴的。");
  kit.page().frame(6).say(NARRATION, "我换好衣服，出了门。");
  kit.page().frame(6).fade().bgm(0);
  kit.page().frame(7);
  kit.page().frame(7).fade();
  kit.page().frame(8).se(Main::bellSound, Main::soundTransform30).bgm(17).say(NARRATION, "走进咖啡店，\n瑟兰娜还没有到。");
  kit.page().frame(8).say(NARRATION, "我点了杯咖啡，等着她。");
  // The second bell is her arrival. It has a page to itself, so it is heard before her running
  // steps.
  kit.page().frame(8).se(Main::bellSound, Main::soundTransform30);
  kit.page().frame(8).se(Main::dashSound, Main::soundTransform100).say(NARRATION, "她一路小跑着进了店。");
  kit.page().frame(9).say(ZERL, "久等啦～\n对不起对不起！");
  // Twenty minutes late means about twenty past two, since his message set the meeting for two
  // o'clock; change one and the other must follow.
  kit.page().frame(10).say(ME, "你迟到了二十分钟。\n是打扮花了太久吧？");
  kit.page().frame(10).say(ZERL, "嘿嘿，被你发现啦？\n你看，今天有什么不一样？");
  kit.page().frame(10).say(NARRATION, "……看不出哪里不一样。");
  kit.page().frame(11).say(ME, "呃……换了口红？");
  kit.page().frame(12).say(ZERL, "才不是！\n人家特地去做了头发耶！");
  kit.page().frame(12).say(NARRATION, "头发……？\n不是和平时一样吗？");
  kit.page().frame(12).say(NARRATION, "为了这种事迟到，\n还好意思得意。");
  kit.page().frame(13).say(ME, "比起头发，\n守时要重要得多吧。");
  kit.page().frame(13).say(ME, "约好的时间就该遵守。");
  kit.page().frame(14).say(ZERL, "什么嘛！\n人家好不容易才打扮一次！");
  kit.page().frame(14).say(ZERL, "你这是在教训我吗！？");
  kit.page().frame(14).say(ME, "你那是什么态度。");
  kit.page().frame(15).say(ZERL, "你这个人，\n怎么这么斤斤计较啊！");
  kit.page().frame(15).say(ME, "小声点，这里是咖啡店。");
  kit.page().frame(16).say(NARRATION, "早知道这样，\n就该约在家里见面。");
  kit.page().frame(16).say(NARRATION, "我有点后悔了。");
  kit.page().frame(17).say(ZERL, "我就是要大声说！\n明明是你的错！");
  kit.page().frame(17).say(NARRATION, "周围的客人都在看着我们。");
  kit.page().frame(17).say(NARRATION, "……太丢人了。");
  kit.page().frame(18).say(ZERL, "你根本就一点都不在乎我！");
  kit.page().frame(19).say(NARRATION, "我拉着她，走出了咖啡店。");
  // The third bell marks both of them leaving, heard under the fade.
  kit.page().frame(19).fade().se(Main::bellSound, Main::soundTransform30);
  kit.page().frame(20).bgm(0).say(ME, "你干什么啊，\n在店里那么大吵大闹的。");
  kit.page().frame(21).say(ZERL, "还不是因为你！");
  kit.page().frame(21).say(ZERL, "你一点都不懂女孩子的心情！");
  kit.page().frame(21).say(NARRATION, "……真拿她没办法。");
  kit.page().frame(22).say(ME, "换个地方再说吧。");
  kit.page().frame(22).fade();
  // The talk he wanted to have elsewhere is not written out: frames 23 and 24 are each shown and
  // then faded without a word.
  kit.page().frame(23);
  kit.page().frame(23).fade();
  kit.page().frame(24);
  kit.page().frame(24).fade();
}

}  // namespace veltrana
