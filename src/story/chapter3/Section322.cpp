/*
 * Queues the ending of the chapter as one line of pages in two halves, the jelly together and the
 * night on the balcony, parted by fades. Starting the section also clears a story flag.
 */
#include "story/chapter3/Section322.h"

#include "core/FlagManager.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

Section322::Section322(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(322, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.chapterEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "里面太乱了，衣服堆成了山，\n不好意思让你看到。");
  kit.page().frame(2).say(IMA, "什么嘛，原来是这样。");
  kit.page().frame(2).say(ME, "男人一个人住，就是这样啦。");
  kit.page().frame(3).say(IMA, "那下次我来帮你洗衣服吧？");
  kit.page().frame(3).say(ME, "那怎么好意思。");
  kit.page().frame(4).say(IMA, "作为交换，果冻要分我大的那个哦。");
  kit.page().frame(5).say(ME, "好好好，大的给你。");
  kit.page().frame(6).say(IMA, "嘿嘿，说定了！");
  kit.page().frame(6).fade();
  kit.page().frame(7).bgm(2).say(NARRATION, "我们并排坐着，一起吃了果冻。");
  kit.page().frame(8).say(NARRATION, "甜甜的味道，让心里也暖洋洋的。");
  kit.page().frame(8).fade();
  kit.page().frame(9);
  kit.page().frame(9).fade().bgm(0);
  kit.page().frame(10).say(NARRATION, "那天晚上送走她以后，\n我一个人在阳台上抽烟。");
  kit.page().frame(10).say(ME, "今天总算平安无事地过去了。");
  kit.page().frame(11);
  kit.page().frame(11).fade();
  kit.page().frame(12);
  kit.page().frame(12).fade();
  // The frame comes first without text, so the street is seen before the narration names the
  // figure.
  kit.page().frame(13);
  kit.page().frame(13).say(NARRATION, "远处的路灯下，站着一个人影。\n看上去……像是瑟兰娜。");
  kit.page().frame(13).say(ME, "……不会吧。\n她现在不是应该在酒店里吗……");
  kit.page().frame(13);
}

// He stepped out onto the balcony barefoot.
void Section322::_start() {
  StoryNovel::_start();
  // Done at start and not in the constructor, so that building the section leaves the flag as it
  // was.
  flagManager->setObjStat(storyflag::SRIPPA.key, 0);
}

}  // namespace veltrana
