/*
 * Brings both women to his door one after the other and lets his old lie come apart between them.
 * The current girlfriend is inside before 瑟兰娜 rings, so the two meet in his room. Fades part the
 * doorway scenes, and once the women talk to each other the frame changes with nearly every line.
 * It stops just before he confesses, which Section702 tells as already done.
 */
#include "story/ending0to3/Section701.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section701::Section701(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(701, main, gameScene, 20, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(20).se(Main::chimeSound, Main::soundTransform100);
  kit.page().say(NARRATION, "门铃响了。\n……先来的会是哪一个？");
  kit.page().fade();
  kit.page().frame(2).say(IMA, "我来了！你没事吧？\n我是一路跑过来的……");
  kit.page().frame(2).say(ME, "谢谢你来。我这就给你开门。");
  kit.page().frame(2).fade();
  kit.page().frame(3).se(Main::doorOpenSound, Main::soundTransform100).say(ME, "来，快进来吧。");
  kit.page().frame(4).say(IMA, "脸色看起来还好……\n不管了，你快去床上躺着！");
  kit.page().frame(5).say(ME, "我不用躺。\n你在我身边就好。");
  // The second bell sounds under her startled line; the narration on the next page then explains
  // it.
  kit.page().frame(6).se(Main::chimeSound, Main::soundTransform100).say(IMA, "呀！你、你干什么呀，\n突然抱过来……");
  kit.page().frame(6).say(NARRATION, "门铃又响了。\n……另一个人到了。");
  kit.page().frame(6).fade();
  kit.page().frame(7).say(ZERL, "哟～醉鬼先生，\n酒醒了没有呀？");
  kit.page().frame(7).say(ME, "我没喝醉。……你先进来吧。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(IMA, "刚才来的是谁呀？");
  kit.page().frame(8).say(ME, "你马上就知道了。");
  kit.page().frame(8).fade();
  kit.page().frame(9).se(Main::doorOpenSound, Main::soundTransform100).say(ZERL, "打扰啦～\n……嗯？玄关怎么有别人的鞋子？");
  kit.page().frame(10).say(IMA, "啊，是你呀！\n原来是妹妹来了。");
  kit.page().frame(10).say(ZERL, "……妹妹？");
  // Her speaker name is IMA, but 瑟兰娜 addresses her by the handle from CafeFacts.
  kit.page().frame(11).say(ZERL, std::string(cafe::HANDLE_IMA) + "，你怎么会在这里？");
  kit.page().frame(12).say(IMA, "我担心他发烧，就过来看看。\n你是来照顾哥哥的吧？");
  kit.page().frame(13).say(ZERL, "哥哥？\n开什么玩笑，他是我男朋友！");
  kit.page().frame(14).say(IMA, "……男朋友？\n可他说过，你是他妹妹……");
  kit.page().frame(15).se(Main::shockSound, Main::soundTransform100).say(ME, "不是的！\n她不是我妹妹！");
  kit.page().frame(15).say(NARRATION, "不能再让她们说下去了。\n这一次，由我来开口。");
  kit.page().frame(15).say(ME, "今天叫你们两个来，\n是有件事要告诉你们。");
  // Leaves bgm at 0, the number Section702 also opens with.
  kit.page().frame(15).fade().bgm(0);
}

}  // namespace veltrana
