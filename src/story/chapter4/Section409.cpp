/*
 * Plays the end of the bath for the case where he kept the phone with him, and closes on a
 * question with three ways on. The constructor moves from the bathroom to the room, lets the music
 * stop at her denial and puts the answers on the last page. getNextSectionNo hands the matching
 * sections to the shared pick.
 */
#include "story/chapter4/Section409.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section409::Section409(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(409, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "门外传来“啧”的一声。");
  kit.page().say(ZERL, "……衣服我找到了，放在门口了哦～");
  kit.page().say(NARRATION, "她的声音和平时一样开朗。");
  kit.page().say(NARRATION, "可不知为什么，\n浴室里的空气忽然变得阴森森的。");
  kit.page().say(ME, "……还是赶紧出去吧。");
  kit.page().frame(2).se(Main::dashSound, Main::soundTransform100);
  kit.page().frame(2);
  kit.page().frame(2).se(Main::bathSound2, Main::soundTransform100).say(NARRATION, "我抓紧手机，从浴缸里站了起来。");
  kit.page().frame(2).fade();
  kit.page().frame(3).bgm(7);
  kit.page().frame(4).say(ZERL, "怎么样？衣服还合身吧？");
  kit.page().frame(4).say(ME, "这件T恤上印的……是魔法少女？");
  kit.page().frame(4).say(ZERL, "很可爱吧～那可是限定款哦！");
  kit.page().frame(5).say(ZERL, "嘿嘿，你穿着超级合适！");
  kit.page().frame(6).say(ZERL, "看来我的眼光还不错嘛～");
  kit.page().frame(6).say(ME, "……对了，瑟兰娜。\n我洗澡的时候，你是不是在找什么？");
  kit.page().frame(6).bgm(0).say(ZERL, "……没有啊。");
  kit.page().frame(6).say(ME, "……是吗。");
  kit.page().frame(7).say(ZERL, "…………");
  kit.page()
      .frame(7)
      .say(ME, "那个……")
      .choices({"发生什么事了吗？", "是我的错觉吧", "你是在找我的手机吗？", ""});
}

// The list follows the order of the answers: the first leads to 412, the second to 410, the third
// to 411. Each of these opens with the answer just given. Sorting the numbers would break that
// match; 410 and 411 are bad ends.
int Section409::getNextSectionNo() { return pickOnLastPage({412, 410, 411}); }

}  // namespace veltrana
