/*
 * Runs from the rabbit head to the birthday quiz, then branches on the answer. The options come
 * from zerl::birthdayQuiz() and the branch tests zerl::BIRTHDAY_PICK, so question and check share
 * one source. The choices sit on the last page, the one the jump to the next section is tied to.
 */
#include "story/chapter2/Section216.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"

namespace veltrana {

using namespace speaker;

Section216::Section216(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(216, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(4);
  kit.page().frame(2).se(Main::clothSound, Main::soundTransform250).say(NARRATION, "我掏出那个兔子头，一把套在了自己头上。");
  kit.page().frame(3).say(ZERL, "诶？你在干什么呀？怎么戴着个兔子头……");
  kit.page().frame(3).say(NARRATION, "不好，她的声音太大了。");
  kit.page().frame(4).say(NARRATION, "店门开了。女朋友从里面走了出来。");
  kit.page().frame(5).say(ZERL, "喂，你到底——");
  kit.page().frame(5).say(NARRATION, "没时间解释了。");
  kit.page().frame(6).se(Main::hugSound, Main::soundTransform200).say(NARRATION, "我一把搂过瑟兰娜，捂住了她的嘴。");
  kit.page().frame(6).say(ZERL, "唔……！");
  kit.page().frame(7).say(IMA, "好可爱的兔子……是在做宣传吗？");
  kit.page().frame(8).bgm(0);
  kit.page().frame(8).say(NARRATION, "女朋友看了我们一眼，笑着走远了。");
  kit.page().frame(9).say(NARRATION, "她没有认出我。");
  kit.page().frame(9).say(NARRATION, "我长长地松了一口气，摘下了兔子头。");
  kit.page().frame(10).say(ZERL, "真是的！突然干什么嘛！");
  kit.page().frame(11).bgm(12).say(ZERL, "不过……被你抱住的感觉，还不坏呢。");
  kit.page().frame(11).say(ME, "抱、抱歉。就是……突然想逗逗你……");
  kit.page().frame(12).say(ZERL, "算啦。那么，第二个问题！");
  kit.page().frame(12).say(ME, "还有啊……");
  kit.page().frame(13).say(ZERL, "很简单的哦。下个月有个特别的日子。");
  kit.page().frame(13).say(ZERL, "是什么日子呢？");
  // The four options are July dates built from the days 8, 12, 24 and 28; index 2 becomes "7月24日".
  kit.page().frame(13).say(NARRATION, "下个月……是她的生日。是几号来着？").choices(zerl::birthdayQuiz());
}

// sentakuNo is the index of the pick: 2, the 24th, leads to 218. Any other value, whether a wrong
// day or no pick, leads to 217.
int Section216::getNextSectionNo() { return atLastPage(sentakuNo == zerl::BIRTHDAY_PICK ? 218 : 217); }

}  // namespace veltrana
